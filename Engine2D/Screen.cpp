// The drawing area's size, set by the window backend.
#include "Engine2D/Screen.h"

#include <algorithm>

namespace Engine2D {

namespace {

struct ScreenSize {
    std::int32_t width = Screen::DefaultWidth;
    std::int32_t height = Screen::DefaultHeight;
};

ScreenSize& Current() {
    static ScreenSize size;
    return size;
}

} // namespace

std::int32_t Screen::width() {
    return Current().width;
}

std::int32_t Screen::height() {
    return Current().height;
}

void Screen::SetSize(std::int32_t width, std::int32_t height) {
    Current() = {std::max(width, 1), std::max(height, 1)};
}

} // namespace Engine2D
