// The named sorting layers of the world, drawn in the order listed ("Default" first unless set).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine2D {

class SpriteSortingLayers {
public:
    static void Set(std::vector<std::string> namesInDrawOrder);
    static const std::vector<std::string>& Names();
    // Position in the draw order; an unknown name logs one warning and sorts as "Default" (or first).
    static std::int32_t IndexOf(std::string_view name);
};

} // namespace Engine2D
