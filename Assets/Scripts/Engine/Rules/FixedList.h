// A list with its capacity inside the object, so rule values copy without touching the heap.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <stdexcept>

namespace Dominoes::Rules {

// Keeps up to N elements in an inline array, with a count marking how many slots at the front are
// live. Adding goes through one room check that throws when the list is full, while reads and
// erase check nothing, so callers must keep indices below the size. Inserting and erasing shift
// elements to keep the order.
template <class T, std::size_t N>
class FixedList {
public:
    using iterator = T*;
    using const_iterator = const T*;

    static constexpr std::size_t Capacity() { return N; }
    std::size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    bool full() const { return _size == N; }
    void clear() { _size = 0; }

    T& operator[](std::size_t i) { return _items[i]; }
    const T& operator[](std::size_t i) const { return _items[i]; }
    T& front() { return _items[0]; }
    const T& front() const { return _items[0]; }
    // Needs a non-empty list: at size 0 the unsigned subtraction wraps to a huge index.
    T& back() { return _items[_size - 1]; }
    const T& back() const { return _items[_size - 1]; }

    T* begin() { return _items.data(); }
    T* end() { return _items.data() + _size; }
    const T* begin() const { return _items.data(); }
    const T* end() const { return _items.data() + _size; }
    std::span<const T> Items() const { return {_items.data(), _size}; }

    void push_back(const T& value) {
        EnsureRoom();
        _items[_size++] = value;
    }

    void push_front(const T& value) { insert(0, value); }

    void insert(std::size_t at, const T& value) {
        EnsureRoom();
        // Shifts from the back so that no element is overwritten before it has moved.
        for (std::size_t i = _size; i > at; --i) {
            _items[i] = _items[i - 1];
        }
        _items[at] = value;
        ++_size;
    }

    void erase(std::size_t at) {
        for (std::size_t i = at + 1; i < _size; ++i) {
            _items[i - 1] = _items[i];
        }
        --_size;
    }

    // Compares live elements only; slots past the size may hold leftovers from erase or clear.
    friend bool operator==(const FixedList& a, const FixedList& b) {
        if (a._size != b._size) {
            return false;
        }
        for (std::size_t i = 0; i < a._size; ++i) {
            if (!(a._items[i] == b._items[i])) {
                return false;
            }
        }
        return true;
    }

private:
    void EnsureRoom() const {
        if (_size == N) {
            throw std::length_error("FixedList is full");
        }
    }

    std::array<T, N> _items{};
    std::size_t _size = 0;
};

} // namespace Dominoes::Rules
