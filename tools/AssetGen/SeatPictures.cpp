// Avatars drawn from a few flat shapes, a rounded bar and the draw board's tray.
#include "SeatPictures.h"

#include "FramedBoard.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace AssetGen {
namespace {

// Paints the avatars, the bar, the seat panels and the tray. PaintAvatar picks a Look by index,
// fills a backdrop disc, lets PaintFace add the figure with shirt and hair clipped to a smaller
// circle, and finishes with a gold ring. HairShape builds the hair's outline from the style and
// the centre. PaintTray just supplies measurements to PaintFramedBoard, while the bar and seat
// panels are painted on their own.
enum class Hair {
    Short,
    Long,
    Bun,
    Curly
};

// Colours are kept as 0xRRGGBB numbers and go through Hex when painted; Hex is not constexpr, so a
// table of Colour could not be.
struct Look {
    unsigned backdrop;
    unsigned skin;
    unsigned hair;
    unsigned shirt;
    Hair style;
};

// The row count must match AVATAR_COUNT: an extra row does not compile, and a missing one is
// zero-filled, giving an all-black avatar with short hair.
constexpr std::array<Look, AVATAR_COUNT> looks{{
    {0x2D62C6, 0xF1C7A0, 0x3B2A1E, 0xE08A1E, Hair::Short},
    {0xC62D2D, 0xE3B48C, 0x7A4A21, 0x2E9E5B, Hair::Long},
    {0x2E9E5B, 0xC68E62, 0x1E1A18, 0xF2D04B, Hair::Curly},
    {0x7D3CB5, 0xF5D2B4, 0xD9A441, 0x2D62C6, Hair::Bun},
    {0xE08A1E, 0x8D5A3B, 0x141210, 0xC62D2D, Hair::Short},
    {0x1F8A8A, 0xEAC09B, 0x9C3B1B, 0x7D3CB5, Hair::Long},
}};

// Private to this file; EconomyPictures.cpp has its own GOLD with a different value.
const Colour GOLD = Hex(0xD9B766);

// A half-plane as a distance: negative, so inside, where py is smaller than y, since y grows
// downwards.
Shape Above(float y) {
    return [y](float, float py) { return py - y; };
}

Shape HairShape(Hair style, float c) {
    // The ellipse's top is at c - 40 and the head's at c - 31, so the hair stands 9 pixels above
    // the head. The cut at c - 14 keeps it off the eyes at c - 4.
    const Shape cap = Intersect(Ellipse(c, c - 12.0F, 26.0F, 28.0F), Above(c - 14.0F));
    switch (style) {
    case Hair::Long:
        return Union(cap, RoundedRect(c, c + 2.0F, 27.0F, 26.0F, 12.0F));
    case Hair::Bun:
        return Union(cap, Circle(c, c - 42.0F, 12.0F));
    case Hair::Curly: {
        Shape curls = cap;
        // Five circles of radius 9 set 11 pixels apart, so neighbours overlap. The outer ones sit
        // lower to follow the crown: centres at c - 34, c - 31.5 and c - 29.
        for (int i = -2; i <= 2; ++i) {
            curls =
                Union(curls, Circle(c + 11.0F * static_cast<float>(i), c - 34.0F + 2.5F * std::abs(i), 9.0F));
        }
        return curls;
    }
    case Hair::Short:
        break;
    }
    return cap;
}

// `c` serves as both x and y of the centre, which holds because the avatar's canvas is square.
void PaintFace(Canvas& canvas, const Look& look, float c, const Shape& clip) {
    const Colour skin = Hex(look.skin);
    const Colour hair = Hex(look.hair);
    // The ellipse reaches from c + 24 down to c + 92, and the clip cuts it to the disc.
    const Shape shirt = Intersect(Ellipse(c, c + 58.0F, 44.0F, 34.0F), clip);
    canvas.Fill(shirt, Hex(look.shirt));
    canvas.Bevel(shirt, 4.0F, 0.3F);
    if (look.style == Hair::Long) {
        canvas.Fill(Intersect(RoundedRect(c, c + 2.0F, 27.0F, 26.0F, 12.0F), clip), Scale(hair, 0.85F));
    }
    // The neck spans c + 8 to c + 28: it overlaps the shirt's top, and the head, painted next,
    // hides its upper part.
    canvas.Fill(RoundedRect(c, c + 18.0F, 9.0F, 10.0F, 3.0F), Scale(skin, 0.88F));
    const Shape head = Ellipse(c, c - 6.0F, 21.0F, 25.0F);
    canvas.Fill(head, skin);
    canvas.Bevel(head, 4.0F, 0.25F);
    canvas.Fill(Intersect(HairShape(look.style, c), clip), hair);
    const Colour eye = Hex(0x231A14);
    canvas.Fill(Circle(c - 8.0F, c - 4.0F, 2.6F), eye);
    canvas.Fill(Circle(c + 8.0F, c - 4.0F, 2.6F), eye);
    // The lower half of a thin ring: a smile.
    const Shape smile =
        Intersect(Outline(Circle(c, c + 2.0F, 9.0F), 1.3F), [c](float, float y) { return c + 6.0F - y; });
    canvas.Fill(smile, Hex(0x8A3B2A));
}

} // namespace

Canvas PaintAvatar(int avatar) {
    // An index out of range takes the nearest row, so -1 gives the first avatar and at() does not
    // throw.
    const Look& look = looks.at(static_cast<std::size_t>(std::clamp(avatar, 0, AVATAR_COUNT - 1)));
    Canvas canvas(AVATAR_SIZE, AVATAR_SIZE);
    const float c = AVATAR_SIZE / 2.0F;
    const Shape disc = Circle(c, c, c - 6.0F);
    const Colour backdrop = Hex(look.backdrop);
    canvas.Shadow(disc, 0.0F, 3.0F, 3.0F, 0.4F);
    // The lighter end may pass 1, as 0xE0 scaled by 1.2 gives 1.054; saving clamps it.
    canvas.Fill(disc, [=](float, float y, float) {
        return Mix(Scale(backdrop, 1.2F), Scale(backdrop, 0.7F), std::clamp(y / AVATAR_SIZE, 0.0F, 1.0F));
    });
    PaintFace(canvas, look, c, Circle(c, c, c - 9.0F));
    const Shape ring = Outline(Circle(c, c, c - 7.5F), 3.5F);
    // Painted after the face so that it covers the edge where the clip circle, at c - 9, cuts the
    // shirt.
    canvas.Fill(ring, GOLD);
    // Bevels a full circle instead of `ring`, whose inner edge would catch the light too.
    canvas.Bevel(Circle(c, c, c - 4.0F), 3.0F, 0.5F);
    return canvas;
}

Canvas PaintBar() {
    Canvas canvas(BAR_WIDTH, BAR_HEIGHT);
    // The corner radius equals the half height, which makes the ends semicircles.
    const Shape pill = RoundedRect(BAR_WIDTH / 2.0F, BAR_HEIGHT / 2.0F, BAR_WIDTH / 2.0F - 2.0F,
                                   BAR_HEIGHT / 2.0F - 2.0F, BAR_HEIGHT / 2.0F - 2.0F);
    // Lighter along the top so a tinted fill still reads as a rounded bar.
    canvas.Fill(pill, [](float, float y, float) {
        return Mix(Hex(0xFFFFFF), Hex(0xC8C8C8), std::clamp(y / BAR_HEIGHT, 0.0F, 1.0F));
    });
    return canvas;
}

Canvas PaintSeatPanel(bool onTurn) {
    Canvas canvas(SEAT_WIDTH, SEAT_HEIGHT);
    const Shape panel = RoundedRect(SEAT_WIDTH / 2.0F, SEAT_HEIGHT / 2.0F, SEAT_WIDTH / 2.0F - 3.0F,
                                    SEAT_HEIGHT / 2.0F - 3.0F, 16.0F);
    // The turn picture uses the same panel outline, so it lines up when laid over the plain one.
    // The dark halo comes first, with the yellow line on top.
    if (onTurn) {
        canvas.Shadow(Outline(panel, 1.5F), 0.0F, 0.0F, 3.0F, 0.9F);
        canvas.Fill(Outline(panel, 1.6F), Hex(0xFFD54A));
        return canvas;
    }
    // An alpha of 0.86 lets the background through. A shadow here would show through as well,
    // since Shadow also darkens the area beneath the shape.
    canvas.Fill(panel, [](float, float y, float) {
        return Mix(Hex(0x163326, 0.86F), Hex(0x0B1F16, 0.86F), std::clamp(y / SEAT_HEIGHT, 0.0F, 1.0F));
    });
    canvas.Fill(Outline(panel, 0.8F), Hex(0xD9B766, 0.6F));
    return canvas;
}

// The frame shows 9 pixels wide on every side: 12 - 3 across and 15 - 6 down. Designated
// initialisers must keep the order in which FramedBoard declares its fields.
Canvas PaintTray() {
    // A darker felt than the table's, so the board stands out from the line behind it.
    return PaintFramedBoard(TRAY_WIDTH, TRAY_HEIGHT,
                            {.lift = 2.0F,
                             .frameInsetX = 3.0F,
                             .frameInsetY = 6.0F,
                             .frameRadius = 18.0F,
                             .bedInsetX = 12.0F,
                             .bedInsetY = 15.0F,
                             .bedRadius = 10.0F,
                             .shadowOpacity = 0.5F,
                             .frameBevel = 5.0F,
                             .bedBevel = 6.0F,
                             .bedBevelStrength = 0.4F,
                             .frameTop = Hex(0x9A6531),
                             .frameBottom = Hex(0x5E3A17),
                             .bedTop = Hex(0x0E3D25),
                             .bedBottom = Hex(0x082A19),
                             .bedLine = GOLD});
}

} // namespace AssetGen
