// Ivory tiles with a soft shadow, a bevelled rim, an engraved divider and crisp pips in the classic layouts.
#include "TilePictures.h"

#include <array>
#include <cmath>

namespace AssetGen {
namespace {

// The tile body sits in the middle of the picture with one margin all round: laid tiles touch picture to
// picture, so any other margin would make the gap between two tiles depend on which way each is turned.
// The shadow falls inside that margin.
constexpr float BODY_MARGIN = 8.0F;
constexpr float BODY_CX = TILE_WIDTH / 2.0F;
constexpr float BODY_CY = TILE_HEIGHT / 2.0F;
constexpr float BODY_HALF_W = BODY_CX - BODY_MARGIN;
constexpr float BODY_HALF_H = BODY_CY - BODY_MARGIN;
constexpr float BODY_RADIUS = 11.0F;
constexpr float HALF_OFFSET = BODY_HALF_H / 2.0F; // from the body centre to the centre of each half
constexpr float PIP_SPACING = 22.0F;
constexpr float PIP_RADIUS = 7.2F;

const Colour IVORY = Hex(0xF7F1E1);
const Colour IVORY_SHADE = Hex(0xE4DAC2);
const Colour PIP = Hex(0x1E1B19);

// Pip positions on a 3x3 grid (-1, 0, 1) for each value, as on real tiles.
const std::array<std::vector<Point>, 7> PIP_LAYOUTS = {{
    {},
    {{0, 0}},
    {{-1, -1}, {1, 1}},
    {{-1, -1}, {0, 0}, {1, 1}},
    {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
    {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}},
    {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}},
}};

Shape Body() {
    return RoundedRect(BODY_CX, BODY_CY, BODY_HALF_W, BODY_HALF_H, BODY_RADIUS);
}

void PaintPips(Canvas& canvas, int value, float cx, float cy, float spacing, float radius) {
    for (const Point& grid : PIP_LAYOUTS.at(value)) {
        const float px = cx + grid.x * spacing;
        const float py = cy + grid.y * spacing;
        // A drilled pip: a light lip below, then the dark hollow with a faint gloss at its lower right.
        canvas.Fill(Circle(px + 0.6F, py + 0.9F, radius), Hex(0xFFFFFF, 0.55F));
        canvas.Fill(Circle(px, py, radius), [=](float x, float y, float) {
            const float t =
                std::clamp(std::hypot(x - px + radius * 0.35F, y - py + radius * 0.35F) / radius, 0.0F, 1.0F);
            return Mix(PIP, Hex(0x48423C), t * 0.6F);
        });
    }
}

void PaintTileBody(Canvas& canvas, Colour face, Colour shade) {
    const Shape body = Body();
    canvas.Shadow(body, 1.5F, 3.0F, 4.0F, 0.45F);
    canvas.Fill(body, [=](float, float y, float distance) {
        // A gentle top-to-bottom gradient and a slightly darker rim give the face some depth.
        const float t = std::clamp((y - (BODY_CY - BODY_HALF_H)) / (2.0F * BODY_HALF_H), 0.0F, 1.0F);
        const float rim = std::clamp(1.0F + distance / 6.0F, 0.0F, 1.0F);
        return Mix(Mix(face, shade, t * 0.55F), shade, rim * 0.5F);
    });
    canvas.Bevel(body, 6.0F, 0.55F);
    canvas.Fill(Outline(body, 0.6F), Hex(0x6B6150, 0.55F));
}

void PaintDivider(Canvas& canvas) {
    const float y = BODY_CY;
    canvas.Fill(Capsule({BODY_CX - 30.0F, y + 1.2F}, {BODY_CX + 30.0F, y + 1.2F}, 1.0F), Hex(0xFFFFFF, 0.7F));
    canvas.Fill(Capsule({BODY_CX - 30.0F, y}, {BODY_CX + 30.0F, y}, 1.1F), Hex(0x5A5246, 0.9F));
}

} // namespace

std::pair<int, int> FaceValues(int index) {
    // Faces run from 6-6 down: each larger value h starts a block of h + 1 faces, h-h first, h-0 last.
    for (int high = 6; high >= 0; --high) {
        if (index <= high) {
            return {high, high - index};
        }
        index -= high + 1;
    }
    return {0, 0};
}

Canvas PaintFace(int top, int bottom) {
    Canvas canvas(TILE_WIDTH, TILE_HEIGHT);
    PaintTileBody(canvas, IVORY, IVORY_SHADE);
    PaintDivider(canvas);
    PaintPips(canvas, top, BODY_CX, BODY_CY - HALF_OFFSET, PIP_SPACING, PIP_RADIUS);
    PaintPips(canvas, bottom, BODY_CX, BODY_CY + HALF_OFFSET, PIP_SPACING, PIP_RADIUS);
    return canvas;
}

Canvas PaintBlankFace() {
    Canvas canvas(TILE_WIDTH, TILE_HEIGHT);
    PaintTileBody(canvas, IVORY, IVORY_SHADE);
    PaintDivider(canvas);
    return canvas;
}

Canvas PaintBack() {
    Canvas canvas(TILE_WIDTH, TILE_HEIGHT);
    PaintTileBody(canvas, Hex(0x1F5E4B), Hex(0x123B30));
    const Shape inner = RoundedRect(BODY_CX, BODY_CY, BODY_HALF_W - 9.0F, BODY_HALF_H - 9.0F, 6.0F);
    // A lattice of small diamonds inside a thin gold frame, with a medallion in the middle.
    canvas.Fill(inner, [](float x, float y, float) {
        const float u = std::fmod(std::abs(x - BODY_CX + y), 14.0F) - 7.0F;
        const float v = std::fmod(std::abs(x - BODY_CX - y + 1000.0F), 14.0F) - 7.0F;
        const float line = std::min(std::abs(u), std::abs(v));
        return Hex(0xD9B766, std::clamp(1.2F - line, 0.0F, 1.0F) * 0.35F);
    });
    canvas.Fill(Outline(inner, 1.0F), Hex(0xD9B766, 0.9F));
    canvas.Fill(Circle(BODY_CX, BODY_CY, 17.0F), Hex(0x174A3B));
    canvas.Fill(Outline(Circle(BODY_CX, BODY_CY, 17.0F), 1.3F), Hex(0xD9B766));
    canvas.Fill(Star(BODY_CX, BODY_CY, 11.0F, 4.5F, 4), Hex(0xE8C977));
    return canvas;
}

Canvas PaintDots(int value) {
    Canvas canvas(DOT_SIZE, DOT_SIZE);
    const float centre = DOT_SIZE / 2.0F;
    PaintPips(canvas, value, centre, centre, DOT_SIZE * 0.27F, DOT_SIZE * 0.085F);
    return canvas;
}

} // namespace AssetGen
