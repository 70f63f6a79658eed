// Sorting a short list by a key, equal keys kept in their order, without std::stable_sort's temporary
// buffer (which libstdc++ 12 takes through an interface newer compilers flag as deprecated).
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace Engine2D {

// Insertion sort: the lists sorted this way (cameras, canvases) hold a handful of entries.
template <class T, class Key>
void StableSortBy(std::vector<T>& items, Key key) {
    for (std::size_t i = 1; i < items.size(); ++i) {
        T item = std::move(items[i]);
        std::size_t j = i;
        for (; j > 0 && key(item) < key(items[j - 1]); --j) {
            items[j] = std::move(items[j - 1]);
        }
        items[j] = std::move(item);
    }
}

} // namespace Engine2D
