// The shell's pictures, painted in the same glossy, bevelled style as the table's.
#include "ShellPictures.h"

#include "Engine2D/Random.h"
#include "UiPictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace AssetGen {
namespace {

// Paints each picture of the shell on a fresh canvas and returns it by value. Layers go on from
// back to front, typically shadow, gradient fill, bevel, outline and then small details, so the
// order of calls decides what covers what. The helpers draw into the caller's canvas, which lets
// the logo hold two tiles and the mode button use the wide face. Sizes come from the header's
// constants, but many insets are fixed pixels, so changing a size means checking those too.
constexpr float PI = std::numbers::pi_v<float>;
const Colour GOLD = Hex(0xD9B766);
const Colour DEEP_GOLD = Hex(0xB0851F);
const Colour EMERALD = Hex(0x1B7A47);
const Colour IVORY = Hex(0xFBF6EA);
const Colour PIP = Hex(0x1E1E1E);

// A constant distance far below zero puts every pixel well inside the shape, so a fill with it
// covers the canvas without an edge.
const Shape EVERYWHERE = [](float, float) { return -1000.0F; };

// Pip centres of a value on a half tile, as fractions of the half's width and height.
std::vector<Point> PipSpots(int value) {
    constexpr float lo = 0.25F;
    constexpr float mid = 0.5F;
    constexpr float hi = 0.75F;
    switch (value) {
    case 1:
        return {{mid, mid}};
    case 2:
        return {{lo, lo}, {hi, hi}};
    case 3:
        return {{lo, lo}, {mid, mid}, {hi, hi}};
    case 4:
        return {{lo, lo}, {hi, lo}, {lo, hi}, {hi, hi}};
    case 5:
        return {{lo, lo}, {hi, lo}, {mid, mid}, {lo, hi}, {hi, hi}};
    case 6:
        return {{lo, lo}, {hi, lo}, {lo, mid}, {hi, mid}, {lo, hi}, {hi, hi}};
    // Zero lands here too and leaves the half blank, as does a value above six.
    default:
        return {};
    }
}

// An upright tile of `width` centred at (cx, cy), `top` pips above the divider and `bottom` below.
void PaintTile(Canvas& canvas, float cx, float cy, float width, int top, int bottom) {
    const float half = width / 2.0F;
    // The half height equals the full width, so the tile is twice as tall as wide and each half is
    // a square.
    const Shape face = RoundedRect(cx, cy, half, width, width * 0.14F);
    canvas.Shadow(face, 2.0F, 4.0F, 4.0F, 0.45F);
    canvas.Fill(face, [=](float, float y, float) {
        return Mix(IVORY, Hex(0xE6DCC5), std::clamp((y - (cy - width)) / (2.0F * width), 0.0F, 1.0F));
    });
    canvas.Bevel(face, width * 0.07F, 0.45F);
    canvas.Fill(Outline(face, 0.9F), Hex(0x6B5B3E));
    canvas.Fill(Capsule({cx - half * 0.7F, cy}, {cx + half * 0.7F, cy}, 1.4F), Hex(0x3A3126));
    const float radius = width * 0.09F;
    // Each half is paired with its own top edge. For the logo's first tile (width 76, centre 120,
    // 152) the upper half starts at y 76, so a spot at 0.25, 0.25 lands at x 82 + 19 = 101 and y
    // 76 + 19 = 95.
    for (const auto& [value, top0] : {std::pair{top, cy - width}, std::pair{bottom, cy}}) {
        for (const Point spot : PipSpots(value)) {
            canvas.Fill(Circle(cx - half + spot.x * width, top0 + spot.y * width, radius), PIP);
        }
    }
}

// A wide, rounded, bevelled face over the whole canvas with a rim of `rim`.
void PaintWideFace(Canvas& canvas, Colour colour, Colour rim) {
    const float w = static_cast<float>(canvas.Width());
    const float h = static_cast<float>(canvas.Height());
    // On a 360 by 100 button the face spans x 7 to 353 and y 7 to 87, which leaves more room below
    // than above. The canvas must be tall enough for half the face to hold the 26 pixel corners.
    const Shape face = RoundedRect(w / 2.0F, h / 2.0F - 3.0F, w / 2.0F - 7.0F, h / 2.0F - 10.0F, 26.0F);
    canvas.Shadow(face, 0.0F, 4.0F, 4.0F, 0.4F);
    canvas.Fill(face, [=](float, float y, float) {
        return Mix(Scale(colour, 1.22F), Scale(colour, 0.78F), std::clamp(y / h, 0.0F, 1.0F));
    });
    canvas.Bevel(face, 8.0F, 0.5F);
    canvas.Fill(Outline(face, 2.0F), rim);
}

// A rectangle of half sizes (hw, hh) centred at (cx, cy), turned by `angle` radians.
Shape TurnedRect(float cx, float cy, float hw, float hh, float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    std::vector<Point> corners;
    // The corners go round the edge in order because Polygon joins neighbours; swapping two would
    // cross the sides. With y growing downwards, a positive angle turns clockwise on screen.
    for (const auto& [x, y] :
         {std::pair{-hw, -hh}, std::pair{hw, -hh}, std::pair{hw, hh}, std::pair{-hw, hh}}) {
        corners.push_back({cx + x * c - y * s, cy + x * s + y * c});
    }
    return Polygon(std::move(corners));
}

} // namespace

Canvas PaintMenuBackdrop() {
    Canvas canvas(BACKDROP_WIDTH, BACKDROP_HEIGHT);
    constexpr float spacing = 30.0F;
    canvas.Fill(EVERYWHERE, [](float x, float y, float) {
        // Light falls from above the game's name; faint pips in staggered rows make the cloth.
        const float dx = (x - BACKDROP_WIDTH / 2.0F) / BACKDROP_WIDTH;
        const float dy = (y - BACKDROP_HEIGHT * 0.3F) / BACKDROP_HEIGHT;
        // The light fades with the square of the distance and reaches zero about 0.62 of the
        // canvas size away from its centre.
        const float light = 1.0F - std::min(1.0F, (dx * dx + dy * dy) * 2.6F);
        const float row = std::round(y / spacing);
        const float shift = std::fmod(row, 2.0F) == 0.0F ? 0.0F : spacing / 2.0F;
        // Offset from the nearest pip, with odd rows shifted by half a spacing. At (44, 31) the
        // row is 1 and the shift 15, so the nearest pip is at (45, 30); the offset (-1, 1) gives
        // 2, below 4, and the pixel is lightened.
        const float px = x - (std::round((x - shift) / spacing) * spacing + shift);
        const float py = y - row * spacing;
        const bool pip = px * px + py * py < 4.0F;
        return Scale(Mix(Hex(0x062C1A), Hex(0x1A6B40), light), pip ? 1.12F : 1.0F);
    });
    return canvas;
}

Canvas PaintLogo() {
    Canvas canvas(LOGO_SIZE, LOGO_SIZE);
    const float c = LOGO_SIZE / 2.0F;
    const Shape rim = Circle(c, c, c - 10.0F);
    canvas.Shadow(rim, 0.0F, 5.0F, 6.0F, 0.45F);
    canvas.Fill(rim, [=](float, float y, float) {
        return Mix(Hex(0xF3D88A), DEEP_GOLD, std::clamp(y / LOGO_SIZE, 0.0F, 1.0F));
    });
    canvas.Bevel(rim, 8.0F, 0.55F);
    // 18 pixels less than the rim's radius, which is the width of the gold ring left showing.
    const Shape inner = Circle(c, c, c - 28.0F);
    canvas.Fill(inner, [=](float x, float y, float) {
        // The gradient's centre sits above the disc's middle, so the green looks lit from the top.
        const float t = std::clamp(std::hypot(x - c, y - c * 0.8F) / c, 0.0F, 1.0F);
        return Mix(Scale(EMERALD, 1.25F), Hex(0x073B22), t);
    });
    canvas.Fill(Outline(inner, 1.5F), Hex(0x5E4310));
    // The tiles are staggered, one 8 pixels up and the other 10 down, with 6 pixels between their
    // sides. Their outer corners stay within about 117 pixels of the centre, inside the green
    // disc's 132; larger tiles or offsets would soon reach the ring.
    PaintTile(canvas, c - 40.0F, c - 8.0F, 76.0F, 6, 6);
    PaintTile(canvas, c + 42.0F, c + 10.0F, 76.0F, 5, 3);
    return canvas;
}

Canvas PaintModeButton(bool locked) {
    Canvas canvas(MODE_BUTTON_WIDTH, MODE_BUTTON_HEIGHT);
    PaintWideFace(canvas, locked ? Hex(0x7A8088) : Hex(0x2E9E5B), locked ? Hex(0x4A4F57) : GOLD);
    return canvas;
}

Canvas PaintLock() {
    Canvas canvas(LOCK_SIZE, LOCK_SIZE);
    const float c = LOCK_SIZE / 2.0F;
    // The half-plane is negative above y 30, so the intersection keeps the upper part of the ring
    // and drops the part that would run behind the body.
    const Shape shackle =
        Intersect(Outline(Circle(c, 24.0F, 12.0F), 3.6F), [](float, float y) { return y - 30.0F; });
    // Straight legs under the ring's sides, from y 23 to 33. They overlap both the ring and the
    // body, whose top is at 30, so no gap shows between them.
    const Shape legs = Union(RoundedRect(c - 12.0F, 28.0F, 3.6F, 5.0F, 1.0F),
                             RoundedRect(c + 12.0F, 28.0F, 3.6F, 5.0F, 1.0F));
    const Shape body = RoundedRect(c, 44.0F, 19.0F, 14.0F, 4.0F);
    // One joined shape gives the lock a single shadow and one continuous gradient, with no seams
    // where the parts overlap.
    const Shape lock = Union(Union(shackle, legs), body);
    canvas.Shadow(lock, 0.0F, 2.0F, 2.0F, 0.45F);
    canvas.Fill(lock, [](float, float y, float) {
        return Mix(Hex(0xF6DE8E), DEEP_GOLD, std::clamp(y / LOCK_SIZE, 0.0F, 1.0F));
    });
    // Only the body is bevelled. The keyhole follows so that the bevel does not shade it.
    canvas.Bevel(body, 3.0F, 0.5F);
    canvas.Fill(Union(Circle(c, 41.0F, 4.0F), RoundedRect(c, 47.0F, 1.8F, 5.0F, 1.0F)), Hex(0x3A2A08));
    return canvas;
}

Canvas PaintChipBar() {
    Canvas canvas(CHIP_BAR_WIDTH, CHIP_BAR_HEIGHT);
    const float h = CHIP_BAR_HEIGHT / 2.0F;
    // The corner radius equals the half height, which turns both ends into half circles.
    const Shape bar = RoundedRect(CHIP_BAR_WIDTH / 2.0F, h, CHIP_BAR_WIDTH / 2.0F - 6.0F, h - 6.0F, h - 6.0F);
    canvas.Shadow(bar, 0.0F, 3.0F, 3.0F, 0.4F);
    canvas.Fill(bar, Hex(0x10241B, 0.88F));
    canvas.Fill(Outline(bar, 1.4F), GOLD);
    PaintChipAt(canvas, 34.0F, h, 24.0F, Hex(0xC62D2D));
    // Mirrors the chip's 34 pixels from the left edge, so both discs sit equally far from the
    // ends.
    const float px = CHIP_BAR_WIDTH - 34.0F;
    const Shape plusDisc = Circle(px, h, 19.0F);
    canvas.Fill(plusDisc, [=](float, float y, float) {
        return Mix(Hex(0x45C27A), Hex(0x1F7A45), std::clamp((y - h + 19.0F) / 38.0F, 0.0F, 1.0F));
    });
    canvas.Bevel(plusDisc, 4.0F, 0.5F);
    PaintSymbol(canvas, Union(Capsule({px - 9.0F, h}, {px + 9.0F, h}, 3.2F),
                              Capsule({px, h - 9.0F}, {px, h + 9.0F}, 3.2F)));
    return canvas;
}

Canvas PaintSettingButton() {
    Canvas canvas(BUTTON_SIZE, BUTTON_SIZE);
    PaintGlossyDisc(canvas, Hex(0x2D62C6));
    const float c = BUTTON_SIZE / 2.0F;
    // The hub and the teeth share a centre 2 pixels above the middle; the hole below must use the
    // same one.
    Shape gear = Circle(c, c - 2.0F, 22.0F);
    constexpr int teeth = 8;
    for (int i = 0; i < teeth; ++i) {
        const float angle = 2.0F * PI * static_cast<float>(i) / teeth;
        // Each tooth is turned by its own angle, so its half size of 6 runs along the spoke. It
        // reaches from 18 to 30 pixels out and overlaps the 22 pixel hub, which keeps the gear in
        // one piece. Union holds a copy of the old gear, so assigning the result back is not
        // circular.
        gear = Union(gear, TurnedRect(c + std::cos(angle) * 24.0F, c - 2.0F + std::sin(angle) * 24.0F, 6.0F,
                                      7.0F, angle));
    }
    PaintSymbol(canvas, Subtract(gear, Circle(c, c - 2.0F, 9.0F)));
    return canvas;
}

Canvas PaintShopButton() {
    Canvas canvas(BUTTON_SIZE, BUTTON_SIZE);
    PaintGlossyDisc(canvas, Hex(0xE08A1E));
    const float c = BUTTON_SIZE / 2.0F;
    // A shopping cart: its handle, the basket narrowing to the bottom, and two wheels.
    const Shape handle = Capsule({c - 30.0F, c - 22.0F}, {c - 20.0F, c - 22.0F}, 3.2F);
    const Shape basket = Polygon(
        {{c - 22.0F, c - 18.0F}, {c + 28.0F, c - 18.0F}, {c + 20.0F, c + 8.0F}, {c - 14.0F, c + 8.0F}});
    // The rail starts at the basket's lower left corner, drops, and then runs under it above the
    // wheels.
    const Shape rails = Union(Capsule({c - 14.0F, c + 8.0F}, {c - 11.0F, c + 15.0F}, 2.6F),
                              Capsule({c - 11.0F, c + 15.0F}, {c + 22.0F, c + 15.0F}, 2.6F));
    const Shape wheels = Union(Circle(c - 8.0F, c + 25.0F, 5.0F), Circle(c + 18.0F, c + 25.0F, 5.0F));
    PaintSymbol(canvas, Union(Union(handle, basket), Union(rails, wheels)));
    return canvas;
}

Canvas PaintPromotion() {
    Canvas canvas(PROMOTION_WIDTH, PROMOTION_HEIGHT);
    const float w = PROMOTION_WIDTH;
    const float h = PROMOTION_HEIGHT;
    const Shape card = RoundedRect(w / 2.0F, h / 2.0F, w / 2.0F - 4.0F, h / 2.0F - 4.0F, 18.0F);
    canvas.Fill(card, [=](float, float y, float) { return Mix(Hex(0x0B1436), Hex(0x4A2169), y / h); });
    // The seed fixes the sequence the stars are drawn from; an extra draw in the loop would move
    // the stars after it.
    Engine2D::Random sky(71);
    for (int i = 0; i < 40; ++i) {
        const float x = 14.0F + sky.Value() * (w - 28.0F);
        const float y = 12.0F + sky.Value() * (h * 0.62F);
        canvas.Fill(Circle(x, y, 0.6F + sky.Value() * 1.4F), Hex(0xFFFFFF, 0.55F + sky.Value() * 0.4F));
    }
    // The value is the ridge's height on the canvas minus y, so it is negative below the ridge.
    // Intersecting with the card keeps the hills inside its rounded corners.
    const Shape hills = Intersect(card, [=](float x, float y) {
        return (h * 0.78F + std::sin(x * 0.021F) * 16.0F + std::sin(x * 0.057F + 1.3F) * 7.0F) - y;
    });
    canvas.Fill(hills, [=](float, float y, float) {
        // No clamp is needed: the ridge stays below 0.6 of the height and the card ends before the
        // bottom, so the fraction stays between 0 and 1.
        return Mix(Hex(0x22154A), Hex(0x120A2A), (y - h * 0.6F) / (h * 0.4F));
    });
    const float sx = w / 2.0F;
    const float sy = h * 0.4F;
    canvas.Fill(Circle(sx, sy, 62.0F), [=](float x, float y, float) {
        const float t = std::clamp(std::hypot(x - sx, y - sy) / 62.0F, 0.0F, 1.0F);
        // The squared fade reaches zero at the rim, so the glow has no visible edge. Halfway out
        // the opacity is 0.35 * 0.25, about 0.09.
        return Hex(0xFFE27A, 0.35F * (1.0F - t) * (1.0F - t));
    });
    // A five-pointed star reaches 44 pixels up but only about 36 down from its centre, so it is
    // lowered by 3 to look centred in the glow.
    const Shape star = Star(sx, sy + 3.0F, 44.0F, 19.0F, 5);
    canvas.Fill(star, [=](float, float y, float) {
        return Mix(Hex(0xFFF1B0), Hex(0xF0A51C), std::clamp((y - sy + 44.0F) / 88.0F, 0.0F, 1.0F));
    });
    canvas.Bevel(star, 5.0F, 0.5F);
    // The frame goes on last so that it covers the edges of the sky and the hills.
    canvas.Fill(Outline(card, 2.0F), GOLD);
    return canvas;
}

} // namespace AssetGen
