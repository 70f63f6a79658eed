// The framed board's painting steps, shared by every picture made of a frame and a bed.
#include "FramedBoard.h"

#include "Shapes.h"

#include <algorithm>

namespace AssetGen {

// Paints a frame and the bed set into it from the measurements in `look`, back to front. Both
// shapes share a centre `lift` pixels above the middle, and both gradients run over the whole
// picture's height.
Canvas PaintFramedBoard(int width, int height, const FramedBoard& look) {
    Canvas canvas(width, height);
    const float cx = static_cast<float>(width) / 2.0F;
    const float halfHeight = static_cast<float>(height) / 2.0F;
    const float cy = halfHeight - look.lift;
    const Shape frame =
        RoundedRect(cx, cy, cx - look.frameInsetX, halfHeight - look.frameInsetY, look.frameRadius);
    const Shape bed = RoundedRect(cx, cy, cx - look.bedInsetX, halfHeight - look.bedInsetY, look.bedRadius);
    const auto gradient = [height](Colour top, Colour bottom) {
        return [=](float, float y, float) {
            return Mix(top, bottom, std::clamp(y / static_cast<float>(height), 0.0F, 1.0F));
        };
    };
    canvas.Shadow(frame, 0.0F, 6.0F, 8.0F, look.shadowOpacity);
    canvas.Fill(frame, gradient(look.frameTop, look.frameBottom));
    canvas.Bevel(frame, look.frameBevel, 0.45F);
    canvas.Fill(bed, gradient(look.bedTop, look.bedBottom));
    // A constant -1000 is a shape without edges, so subtracting the bed leaves everything outside
    // it. Its normal points into the bed, which darkens the frame along the top left and lights
    // the bottom right: the bed looks sunk.
    canvas.Bevel(Subtract([](float, float) { return -1000.0F; }, bed), look.bedBevel, look.bedBevelStrength);
    canvas.Fill(Outline(bed, 1.0F), look.bedLine);
    return canvas;
}

} // namespace AssetGen
