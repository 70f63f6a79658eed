// A bevelled wooden frame round an inset bed, lit from above: the dialog frame and the draw board's tray.
#pragma once

#include "Canvas.h"

namespace AssetGen {

struct FramedBoard {
    // How far the board sits above the picture's middle, leaving room for its shadow below.
    float lift;
    // Insets from the picture's edges, and corner radii, of the frame and of the bed inside it.
    float frameInsetX, frameInsetY, frameRadius;
    float bedInsetX, bedInsetY, bedRadius;
    float shadowOpacity;
    float frameBevel, bedBevel, bedBevelStrength;
    // Vertical gradients, top colour first, and the line round the bed.
    Colour frameTop, frameBottom;
    Colour bedTop, bedBottom;
    Colour bedLine;
};

Canvas PaintFramedBoard(int width, int height, const FramedBoard& look);

} // namespace AssetGen
