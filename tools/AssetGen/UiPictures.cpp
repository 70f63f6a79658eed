// Round glossy buttons with white symbols, casino chips, gold stars and the frames behind every dialog.
#include "UiPictures.h"

#include "Engine2D/Random.h"
#include "FramedBoard.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace AssetGen {
namespace {

// Draws interface pictures by stacking layers on a fresh canvas, where each later fill lies over
// the earlier ones. Symbols are built as shapes, functions of x and y that are negative inside,
// and are placed relative to a centre passed in by the caller. Most painters follow the same
// order: shadow, body, bevel, then a thin darker outline. The disc, symbol and chip painters draw
// on a canvas they are given, and the others return a new one, so a button is a disc plus a symbol
// and a shop pack is many chips.
constexpr float PI = std::numbers::pi_v<float>;
const Colour WHITE = Hex(0xFFFFFF);
const Colour ON_COLOUR = Hex(0x2E9E5B);
const Colour OFF_COLOUR = Hex(0x8A8F96);

// The cone's narrow edge runs from c - 11 to c + 7, exactly the height of the box (centre c - 2,
// half height 9), and starts 5 pixels inside it so the two join without a gap. Move both together.
Shape Speaker(float c) {
    const Shape box = RoundedRect(c - 22.0F, c - 2.0F, 7.0F, 9.0F, 2.0F);
    const Shape cone = Polygon(
        {{c - 20.0F, c - 11.0F}, {c - 3.0F, c - 26.0F}, {c - 3.0F, c + 22.0F}, {c - 20.0F, c + 7.0F}});
    return Union(box, cone);
}

Shape Waves(float c) {
    // Negative only where x > c + 2, so intersecting with it keeps the right-hand part of each
    // ring. The cut lies 5 pixels beyond the cone's mouth at c - 3, which keeps the arcs separate
    // from the speaker.
    const Shape rightSide = [c](float x, float) { return c + 2.0F - x; };
    const Shape inner = Intersect(Outline(Circle(c - 4.0F, c - 2.0F, 14.0F), 2.6F), rightSide);
    const Shape outer = Intersect(Outline(Circle(c - 4.0F, c - 2.0F, 25.0F), 2.6F), rightSide);
    return Union(inner, outer);
}

Shape Cross(float cx, float cy, float size) {
    return Union(Capsule({cx - size, cy - size}, {cx + size, cy + size}, 3.2F),
                 Capsule({cx - size, cy + size}, {cx + size, cy - size}, 3.2F));
}

// Each stem ends at the height of its head's centre: the left one is centred at c - 6 with half
// height 22, so it reaches c + 16. The beam's ends, c - 8.7 and c + 25.7, are the outer edges of
// the stems, so shifting a stem means shifting the beam too.
Shape Note(float c) {
    const Shape heads =
        Union(Ellipse(c - 14.0F, c + 16.0F, 9.0F, 7.0F), Ellipse(c + 16.0F, c + 10.0F, 9.0F, 7.0F));
    const Shape stems = Union(RoundedRect(c - 6.5F, c - 6.0F, 2.2F, 22.0F, 1.0F),
                              RoundedRect(c + 23.5F, c - 12.0F, 2.2F, 22.0F, 1.0F));
    const Shape beam = Polygon(
        {{c - 8.7F, c - 24.0F}, {c + 25.7F, c - 34.0F}, {c + 25.7F, c - 24.0F}, {c - 8.7F, c - 14.0F}});
    return Union(Union(heads, stems), beam);
}

} // namespace

// A disc that is lighter at the top, with a bevelled rim and a soft shadow.
void PaintGlossyDisc(Canvas& canvas, Colour colour) {
    // The width alone sets the centre on both axes, so the canvas must be square. For 128 pixels,
    // c is 64 and r is 56, and the disc spans 6 to 118 vertically, leaving more room below for the
    // shadow.
    const float c = canvas.Width() / 2.0F;
    const float r = c - 8.0F;
    const Shape disc = Circle(c, c - 2.0F, r);
    canvas.Shadow(disc, 0.0F, 4.0F, 4.0F, 0.4F);
    canvas.Fill(disc, [=](float, float y, float) {
        // Turns y into 0 at the top and 1 at the bottom. The disc sits 2 pixels higher than this
        // range, so its topmost rows come out slightly negative and need the clamp.
        const float t = std::clamp((y - (c - r)) / (2.0F * r), 0.0F, 1.0F);
        return Mix(Scale(colour, 1.18F), Scale(colour, 0.78F), t);
    });
    canvas.Bevel(disc, 7.0F, 0.5F);
    canvas.Fill(Outline(disc, 1.0F), Scale(colour, 0.55F));
}

// A symbol in white with a faint drop shadow so it reads on any button colour.
void PaintSymbol(Canvas& canvas, const Shape& symbol) {
    canvas.Fill(Translate(symbol, 0.0F, 1.5F), Hex(0x000000, 0.25F));
    canvas.Fill(symbol, WHITE);
}

// Nearly every measure is a fraction of r, so a chip keeps its look at any size. The small
// constants keep the shadow and ring visible on tiny chips: at r = 30 the shadow drops 2.8 pixels.
void PaintChipAt(Canvas& canvas, float cx, float cy, float r, Colour colour) {
    const Shape disc = Circle(cx, cy, r);
    canvas.Shadow(disc, 0.0F, r * 0.06F + 1.0F, r * 0.08F + 1.0F, 0.45F);
    canvas.Fill(disc, colour);
    // Six white edge spots, the mark of a casino chip, then an inner ring and a centre inlay.
    const Shape rim = Subtract(disc, Circle(cx, cy, r * 0.78F));
    canvas.Fill(rim, [=](float x, float y, float) {
        // atan2 gives -PI to PI, and adding PI makes the angle non-negative. Without it fmod would
        // return negative fractions for half of the rim, and that half would get no spots.
        const float angle = std::atan2(y - cy, x - cx) + PI;
        // The fractional part of the position within six 60-degree sectors. The middle half of
        // each sector is a spot, so spots and gaps are both 30 degrees wide. Between spots the
        // transparent colour lets the chip's own colour show.
        const float sector = std::fmod(angle * 6.0F / (2.0F * PI), 1.0F);
        const bool spot = sector > 0.25F && sector < 0.75F;
        return spot ? Hex(0xF6F2EA) : Colour{0, 0, 0, 0};
    });
    canvas.Fill(Outline(Circle(cx, cy, r * 0.62F), r * 0.035F + 0.4F), Hex(0xF6F2EA, 0.9F));
    canvas.Fill(Circle(cx, cy, r * 0.5F), Scale(colour, 1.15F));
    // Comes after the spots and inlay so that its shading covers them as well as the base colour.
    canvas.Bevel(disc, r * 0.16F, 0.45F);
    canvas.Fill(Outline(disc, 0.8F), Scale(colour, 0.5F));
}

Canvas PaintSoundButton(bool on) {
    Canvas canvas(BUTTON_SIZE, BUTTON_SIZE);
    PaintGlossyDisc(canvas, on ? ON_COLOUR : OFF_COLOUR);
    const float c = BUTTON_SIZE / 2.0F;
    // The cross is centred at c - 2, level with the speaker, and its strokes start at c + 8, clear
    // of the cone's mouth at c - 3.
    PaintSymbol(canvas,
                on ? Union(Speaker(c), Waves(c)) : Union(Speaker(c), Cross(c + 17.0F, c - 2.0F, 9.0F)));
    return canvas;
}

Canvas PaintMusicButton(bool on) {
    Canvas canvas(BUTTON_SIZE, BUTTON_SIZE);
    PaintGlossyDisc(canvas, on ? ON_COLOUR : OFF_COLOUR);
    const float c = BUTTON_SIZE / 2.0F;
    // The note reaches further right than left of its centre, so it is shifted 2 pixels left. The
    // strike-through for the off state stays centred on the button itself.
    const Shape note = Note(c - 2.0F);
    PaintSymbol(canvas,
                on ? note : Union(note, Capsule({c - 30.0F, c - 30.0F}, {c + 30.0F, c + 30.0F}, 3.5F)));
    return canvas;
}

Canvas PaintChip() {
    Canvas canvas(ICON_SIZE, ICON_SIZE);
    PaintChipAt(canvas, ICON_SIZE / 2.0F, ICON_SIZE / 2.0F - 2.0F, ICON_SIZE / 2.0F - 6.0F, Hex(0xC62D2D));
    return canvas;
}

// Both states share one outline and differ only in colour, so a lit star covers an unlit one
// exactly when drawn in the same place.
Canvas PaintStar(bool lit) {
    Canvas canvas(ICON_SIZE, ICON_SIZE);
    const float c = ICON_SIZE / 2.0F;
    const Shape star = Star(c, c + 3.0F, c - 5.0F, (c - 5.0F) * 0.45F, 5);
    const Colour top = lit ? Hex(0xFFE27A) : Hex(0xB9BEC6);
    const Colour bottom = lit ? Hex(0xF0A51C) : Hex(0x868C95);
    canvas.Shadow(star, 0.0F, 3.0F, 3.0F, 0.35F);
    canvas.Fill(
        star, [=](float, float y, float) { return Mix(top, bottom, std::clamp(y / ICON_SIZE, 0.0F, 1.0F)); });
    canvas.Bevel(star, 5.0F, 0.5F);
    canvas.Fill(Outline(star, 0.9F), lit ? Hex(0xB06A0A) : Hex(0x5E636B));
    return canvas;
}

Canvas PaintShopPack(int picture) {
    Canvas canvas(SHOP_SIZE, SHOP_SIZE);
    // Chips laid in a growing pyramid: rows from the bottom up, fewer chips per row.
    const int chips =
        std::array<int, 5>{3, 4, 6, 8, 10}.at(static_cast<std::size_t>(std::clamp(picture, 1, 5) - 1));
    const std::array<Colour, 4> colours = {Hex(0xC62D2D), Hex(0x2D62C6), Hex(0x2E9E5B), Hex(0x1E1E1E)};
    const float r = 30.0F;
    int drawn = 0;
    for (int row = 0; drawn < chips; ++row) {
        // Rows hold 4, 3, 2 and 1 chips, which is exactly the 10 of the largest pack. The minimum
        // of 1 makes every further row place a chip, so the outer loop would still end if a larger
        // count were added.
        const int inRow = std::max(1, 4 - row);
        for (int i = 0; i < inRow && drawn < chips; ++i, ++drawn) {
            // Centres are 40.5 pixels apart, less than the 60-pixel diameter, so neighbours
            // overlap and later chips lie on top. In the bottom row x runs from 35.25 to 156.75,
            // which keeps the edges inside the 192-pixel canvas.
            const float x = SHOP_SIZE / 2.0F + (i - (inRow - 1) / 2.0F) * (r * 1.35F);
            const float y = SHOP_SIZE - r - 14.0F - row * r * 1.0F;
            PaintChipAt(canvas, x, y, r, colours[static_cast<std::size_t>(drawn) % colours.size()]);
        }
    }
    return canvas;
}

Canvas PaintFelt() {
    Canvas canvas(FELT_WIDTH, FELT_HEIGHT);
    // The fixed seed ties the grain to no clock or outside state.
    Engine2D::Random grain(29);
    std::vector<float> noise(static_cast<std::size_t>(FELT_WIDTH) * FELT_HEIGHT);
    for (float& n : noise) {
        n = grain.Value() - 0.5F;
    }
    // A constant far below zero puts every point deep inside the shape, so the fill covers the
    // whole canvas with no soft edge.
    const Shape everywhere = [](float, float) { return -1000.0F; };
    canvas.Fill(everywhere, [&](float x, float y, float) {
        // A lit centre falling off to darker edges, with a fine woven grain.
        const float dx = (x - FELT_WIDTH / 2.0F) / FELT_WIDTH;
        const float dy = (y - FELT_HEIGHT * 0.45F) / FELT_HEIGHT;
        // Offsets are fractions of the canvas size, so the lit area is an ellipse centred at 45%
        // of the height. The middle of a side edge gives 1 - 0.25 * 2.2 = 0.45, while the bottom
        // corners exceed the limit and are held at 0, the darkest green.
        const float vignette = 1.0F - std::min(1.0F, (dx * dx + dy * dy) * 2.2F);
        // Truncates the sample position to its pixel and reads one noise value per pixel, row by
        // row. The position must lie inside the canvas or the index leaves the buffer.
        const auto index = static_cast<std::size_t>(y) * FELT_WIDTH + static_cast<std::size_t>(x);
        const float weave = noise[index] * 0.06F + std::sin(x * 1.7F) * std::sin(y * 1.7F) * 0.012F;
        return Scale(Mix(Hex(0x0B4A2B), Hex(0x1B7A47), vignette), 1.0F + weave);
    });
    return canvas;
}

Canvas PaintPanel() {
    Canvas canvas(PANEL_WIDTH, PANEL_HEIGHT);
    // The panel spans 5 to 87 of the 96 rows, leaving 9 below and 5 above, because the shadow
    // falls downwards.
    const Shape panel = RoundedRect(PANEL_WIDTH / 2.0F, PANEL_HEIGHT / 2.0F - 2.0F, PANEL_WIDTH / 2.0F - 6.0F,
                                    PANEL_HEIGHT / 2.0F - 7.0F, 18.0F);
    canvas.Shadow(panel, 0.0F, 3.0F, 4.0F, 0.35F);
    canvas.Fill(panel, Hex(0x10241B, 0.82F));
    canvas.Fill(Outline(panel, 1.2F), Hex(0xD9B766, 0.85F));
    return canvas;
}

// The bed lies 14 pixels inside the frame on both axes (24 - 10 and 27 - 13), which gives a border
// of even width. Change the insets in pairs. Designated initialisers must stay in the order in
// which the fields are declared.
Canvas PaintDialog() {
    return PaintFramedBoard(DIALOG_WIDTH, DIALOG_HEIGHT,
                            {.lift = 3.0F,
                             .frameInsetX = 10.0F,
                             .frameInsetY = 13.0F,
                             .frameRadius = 26.0F,
                             .bedInsetX = 24.0F,
                             .bedInsetY = 27.0F,
                             .bedRadius = 16.0F,
                             .shadowOpacity = 0.45F,
                             .frameBevel = 9.0F,
                             .bedBevel = 5.0F,
                             .bedBevelStrength = 0.35F,
                             .frameTop = Hex(0x8A5A2B),
                             .frameBottom = Hex(0x5E3A17),
                             .bedTop = Hex(0xFBF3E0),
                             .bedBottom = Hex(0xEBDDBF),
                             .bedLine = Hex(0x4A2E12, 0.8F)});
}

// The border is 6 pixels wide on both axes, and the bed's radius is the frame's less that width,
// 22 - 6 = 16, so the corners are concentric.
Canvas PaintCard() {
    return PaintFramedBoard(CARD_SIZE, CARD_SIZE,
                            {.lift = 2.0F,
                             .frameInsetX = 6.0F,
                             .frameInsetY = 7.0F,
                             .frameRadius = 22.0F,
                             .bedInsetX = 12.0F,
                             .bedInsetY = 13.0F,
                             .bedRadius = 16.0F,
                             .shadowOpacity = 0.3F,
                             .frameBevel = 4.0F,
                             .bedBevel = 3.0F,
                             .bedBevelStrength = 0.2F,
                             .frameTop = Hex(0xE2C06A),
                             .frameBottom = Hex(0xA97B2C),
                             .bedTop = Hex(0xFFFBF0),
                             .bedBottom = Hex(0xF4E7C9),
                             .bedLine = Hex(0x8A5A2B, 0.5F)});
}

Canvas PaintWideButton(Colour colour) {
    Canvas canvas(WIDE_BUTTON_WIDTH, WIDE_BUTTON_HEIGHT);
    const Shape button =
        RoundedRect(WIDE_BUTTON_WIDTH / 2.0F, WIDE_BUTTON_HEIGHT / 2.0F - 3.0F,
                    WIDE_BUTTON_WIDTH / 2.0F - 6.0F, WIDE_BUTTON_HEIGHT / 2.0F - 9.0F, 22.0F);
    canvas.Shadow(button, 0.0F, 4.0F, 4.0F, 0.4F);
    canvas.Fill(button, [=](float, float y, float) {
        // The gradient runs over the canvas height, not the button's. The button covers rows 6 to
        // 76 of 88, so it shows the middle part of the range, never the full 1.2 or 0.8.
        return Mix(Scale(colour, 1.2F), Scale(colour, 0.8F), std::clamp(y / WIDE_BUTTON_HEIGHT, 0.0F, 1.0F));
    });
    canvas.Bevel(button, 7.0F, 0.5F);
    canvas.Fill(Outline(button, 1.0F), Scale(colour, 0.5F));
    return canvas;
}

} // namespace AssetGen
