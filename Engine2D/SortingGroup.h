// Sorts every sprite beneath its object as one unit against the sprites outside, so a tile's face,
// pips and highlight stay together whatever orders its neighbours use; inside, each keeps its own order.
#pragma once

#include "Engine2D/Component.h"

#include <cstdint>
#include <string>

namespace Engine2D {

class SortingGroup final : public Component {
public:
    const std::string& sortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name) { _sortingLayerName = std::move(name); }
    std::int32_t sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(std::int32_t order) { _sortingOrder = order; }

private:
    std::string _sortingLayerName = "Default";
    std::int32_t _sortingOrder = 0;
};

} // namespace Engine2D
