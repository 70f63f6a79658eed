// The tile pictures: the 28 faces in tile order, a blank face, the back, and the pip pictures per value.
#pragma once

#include "Canvas.h"

#include <utility>

namespace AssetGen {

inline constexpr int TILE_WIDTH = 96;
inline constexpr int TILE_HEIGHT = 192;
inline constexpr int DOT_SIZE = 80;
inline constexpr int BLANK_INDEX = 28;
inline constexpr int BACK_INDEX = 29;

// The (top, bottom) values of face `index` 0..27: the larger value is on top.
std::pair<int, int> FaceValues(int index);

Canvas PaintFace(int top, int bottom);
Canvas PaintBlankFace();
Canvas PaintBack();
Canvas PaintDots(int value);

} // namespace AssetGen
