// Cards with a gold-framed red back and a cream face, glossy arrows, a dark wooden option button, a green
// tick, a gold coin, a film-play mark and a ribboned gift box, in the look of the other pictures.
#include "EconomyPictures.h"

#include "UiPictures.h"

#include <algorithm>
#include <cmath>

namespace AssetGen {
namespace {

// Paints the cards, arrows, option button, icons and gift box, and lists them for the catalogue. A
// painter creates its canvas, places shapes relative to the centre and layers them from the back:
// shadow, body, then details. Offsets and radii are in pixels and don't scale with the picture, so
// changing a size constant moves the edges but not the fixed-size details. AddEconomyPictures
// stores the painters with their paths and runs none of them.
const Colour GOLD = Hex(0xE2B43B);
const Colour DARK_GOLD = Hex(0x9C6F14);
const Colour WHITE = Hex(0xFFFFFF);

// A card-shaped rounded rectangle filling the picture, with a shadow below.
Shape CardShape() {
    // At 124 by 166 the centre is (62, 81) and the half sizes are 56 and 75, so the card spans y 6
    // to 156. The shadow, 3 down with a blur of 4, ends at 163, inside the picture.
    return RoundedRect(CARD_WIDTH / 2.0F, CARD_HEIGHT / 2.0F - 2.0F, CARD_WIDTH / 2.0F - 6.0F,
                       CARD_HEIGHT / 2.0F - 8.0F, 12.0F);
}

// `height` is the picture's height, not the shape's, so a small shape shows just part of the
// gradient: the gift's lid, from y 36 to 64 of 160, runs from 0.225 to 0.4.
void Gradient(Canvas& canvas, const Shape& shape, Colour top, Colour bottom, float height) {
    canvas.Fill(shape,
                [=](float, float y, float) { return Mix(top, bottom, std::clamp(y / height, 0.0F, 1.0F)); });
}

} // namespace

Canvas PaintCardBack() {
    Canvas canvas(CARD_WIDTH, CARD_HEIGHT);
    const Shape card = CardShape();
    canvas.Shadow(card, 0.0F, 3.0F, 4.0F, 0.4F);
    Gradient(canvas, card, Hex(0xC23A2E), Hex(0x7E1A14), CARD_HEIGHT);
    // A diamond lattice inside a gold frame, and a gold star in the middle: a card that hides its prize.
    const Shape inner = RoundedRect(CARD_WIDTH / 2.0F, CARD_HEIGHT / 2.0F - 2.0F, CARD_WIDTH / 2.0F - 16.0F,
                                    CARD_HEIGHT / 2.0F - 18.0F, 7.0F);
    // Points where x + y or x - y falls within 1.6 of a multiple of 18 form two sets of diagonals.
    // fmod keeps the sign of its dividend, and a negative result would pass the `< 1.6` test, so
    // 400 is added to keep x - y positive: -10 becomes 390, which leaves 12 and is no line.
    canvas.Fill(inner, [](float x, float y, float) {
        const float u = std::fmod(x + y, 18.0F);
        const float v = std::fmod(x - y + 400.0F, 18.0F);
        const bool line = u < 1.6F || v < 1.6F;
        // Zero alpha makes Blend return early, so the red gradient shows between the lines.
        return line ? Hex(0xF2C45A, 0.35F) : Colour{0, 0, 0, 0};
    });
    canvas.Fill(Outline(inner, 1.4F), GOLD);
    const Shape star = Star(CARD_WIDTH / 2.0F, CARD_HEIGHT / 2.0F - 14.0F, 24.0F, 10.0F, 5);
    canvas.Fill(star, GOLD);
    canvas.Bevel(star, 3.0F, 0.5F);
    canvas.Bevel(card, 5.0F, 0.4F);
    canvas.Fill(Outline(card, 1.0F), Hex(0x4A0E0A));
    return canvas;
}

// Uses the same CardShape and shadow as the back, so the two outlines coincide when one picture
// replaces the other. The thin inner frame runs 6 pixels inside the card's edge.
Canvas PaintCardFace() {
    Canvas canvas(CARD_WIDTH, CARD_HEIGHT);
    const Shape card = CardShape();
    canvas.Shadow(card, 0.0F, 3.0F, 4.0F, 0.4F);
    Gradient(canvas, card, Hex(0xFFF8E6), Hex(0xEEDDB8), CARD_HEIGHT);
    canvas.Fill(Outline(RoundedRect(CARD_WIDTH / 2.0F, CARD_HEIGHT / 2.0F - 2.0F, CARD_WIDTH / 2.0F - 12.0F,
                                    CARD_HEIGHT / 2.0F - 14.0F, 8.0F),
                        1.2F),
                Hex(0xC9A04A));
    canvas.Bevel(card, 5.0F, 0.35F);
    canvas.Fill(Outline(card, 1.0F), DARK_GOLD);
    return canvas;
}

Canvas PaintArrow(bool right) {
    Canvas canvas(ARROW_SIZE, ARROW_SIZE);
    const float c = ARROW_SIZE / 2.0F;
    const Shape disc = Circle(c, c - 2.0F, c - 8.0F);
    canvas.Shadow(disc, 0.0F, 3.0F, 3.0F, 0.4F);
    Gradient(canvas, disc, Hex(0xF0A53A), Hex(0xB8690F), ARROW_SIZE);
    canvas.Bevel(disc, 6.0F, 0.5F);
    canvas.Fill(Outline(disc, 1.0F), Hex(0x6E3C06));
    // Mirrors the chevron's x offsets and nothing else: with c at 48 the tip is at 58 for right
    // and 38 for left. The disc keeps its light from the top left in both, which flipping a
    // finished picture would not.
    const float s = right ? 1.0F : -1.0F;
    const Shape chevron = Union(Capsule({c - 8.0F * s, c - 20.0F}, {c + 10.0F * s, c - 2.0F}, 6.0F),
                                Capsule({c + 10.0F * s, c - 2.0F}, {c - 8.0F * s, c + 16.0F}, 6.0F));
    // A faint dark copy 1.5 pixels lower has to go down before the white one, which then covers
    // all but its lower edge.
    canvas.Fill(Translate(chevron, 0.0F, 1.5F), Hex(0x000000, 0.25F));
    canvas.Fill(chevron, WHITE);
    return canvas;
}

Canvas PaintOptionButton() {
    Canvas canvas(OPTION_WIDTH, OPTION_HEIGHT);
    // The button spans y 6 to 108 of 120; its shadow, 4 down with a blur of 4, ends at 116.
    const Shape button = RoundedRect(OPTION_WIDTH / 2.0F, OPTION_HEIGHT / 2.0F - 3.0F,
                                     OPTION_WIDTH / 2.0F - 6.0F, OPTION_HEIGHT / 2.0F - 9.0F, 18.0F);
    canvas.Shadow(button, 0.0F, 4.0F, 4.0F, 0.4F);
    Gradient(canvas, button, Hex(0x8A5A2B), Hex(0x4E3013), OPTION_HEIGHT);
    canvas.Bevel(button, 7.0F, 0.5F);
    canvas.Fill(Outline(button, 1.6F), GOLD);
    return canvas;
}

Canvas PaintTick() {
    Canvas canvas(ICON_SIZE, ICON_SIZE);
    const float c = ICON_SIZE / 2.0F;
    const Shape disc = Circle(c, c, c - 6.0F);
    canvas.Shadow(disc, 0.0F, 3.0F, 3.0F, 0.35F);
    Gradient(canvas, disc, Hex(0x4CC47A), Hex(0x21804A), ICON_SIZE);
    canvas.Bevel(disc, 5.0F, 0.45F);
    // Both strokes share the point (c - 6, c + 16), so their round ends merge into one corner.
    const Shape tick = Union(Capsule({c - 20.0F, c + 2.0F}, {c - 6.0F, c + 16.0F}, 5.5F),
                             Capsule({c - 6.0F, c + 16.0F}, {c + 21.0F, c - 14.0F}, 5.5F));
    canvas.Fill(tick, WHITE);
    return canvas;
}

Canvas PaintCoin() {
    Canvas canvas(ICON_SIZE, ICON_SIZE);
    const float c = ICON_SIZE / 2.0F;
    const Shape disc = Circle(c, c - 2.0F, c - 6.0F);
    canvas.Shadow(disc, 0.0F, 3.0F, 3.0F, 0.4F);
    Gradient(canvas, disc, Hex(0xFFE07A), Hex(0xD18F12), ICON_SIZE);
    canvas.Fill(Outline(Circle(c, c - 2.0F, c - 16.0F), 1.6F), DARK_GOLD);
    const Shape star = Star(c, c - 1.0F, 17.0F, 7.0F, 5);
    canvas.Fill(star, Hex(0xF7C948));
    canvas.Fill(Outline(star, 0.9F), DARK_GOLD);
    // The bevel reaches 6 pixels in from the rim, while the inner ring lies 10 pixels in, so
    // neither the ring nor the star is shaded although they are painted already.
    canvas.Bevel(disc, 6.0F, 0.5F);
    canvas.Fill(Outline(disc, 1.0F), Hex(0x7A5208));
    return canvas;
}

Canvas PaintVideoMark() {
    Canvas canvas(ICON_SIZE, ICON_SIZE);
    const float c = ICON_SIZE / 2.0F;
    const Shape screen = RoundedRect(c, c, c - 10.0F, c - 20.0F, 10.0F);
    canvas.Shadow(screen, 0.0F, 2.0F, 3.0F, 0.35F);
    canvas.Fill(screen, WHITE);
    // The corners lie 9 pixels left and 15 right of the centre, which puts the triangle's centroid
    // one pixel from the middle; centring its width would make it look shifted.
    const Shape play = Polygon({{c - 9.0F, c - 14.0F}, {c + 15.0F, c}, {c - 9.0F, c + 14.0F}});
    canvas.Fill(play, Hex(0x2E9E5B));
    return canvas;
}

Canvas PaintGift() {
    Canvas canvas(GIFT_SIZE, GIFT_SIZE);
    const float c = GIFT_SIZE / 2.0F;
    const Shape box = RoundedRect(c, c + 22.0F, 56.0F, 46.0F, 8.0F);
    const Shape lid = RoundedRect(c, c - 30.0F, 64.0F, 14.0F, 6.0F);
    // One shadow for the union: two separate ones would darken twice where box and lid overlap.
    canvas.Shadow(Union(box, lid), 0.0F, 4.0F, 5.0F, 0.4F);
    Gradient(canvas, box, Hex(0xD8443A), Hex(0x8E1E18), GIFT_SIZE);
    // The lid goes over the box and hides its top 8 pixels, from c - 24 to c - 16.
    Gradient(canvas, lid, Hex(0xE8574C), Hex(0xB02A22), GIFT_SIZE);
    const Shape ribbon =
        Union(RoundedRect(c, c + 4.0F, 9.0F, 66.0F, 2.0F), RoundedRect(c, c - 30.0F, 64.0F, 6.0F, 2.0F));
    canvas.Fill(ribbon, GOLD);
    const Shape bow =
        Union(Ellipse(c - 18.0F, c - 54.0F, 18.0F, 11.0F), Ellipse(c + 18.0F, c - 54.0F, 18.0F, 11.0F));
    canvas.Fill(bow, GOLD);
    canvas.Fill(Outline(bow, 1.0F), DARK_GOLD);
    // The bevels come after the ribbon so that the light on the rims also crosses the gold.
    canvas.Bevel(box, 5.0F, 0.4F);
    canvas.Bevel(lid, 4.0F, 0.4F);
    return canvas;
}

void AddEconomyPictures(std::vector<PictureAsset>& pictures) {
    const std::string buttons = "Images/NewImage/Button/";
    pictures.push_back({buttons + "arrow_left", [] { return PaintArrow(false); }});
    pictures.push_back({buttons + "arrow_right", [] { return PaintArrow(true); }});
    pictures.push_back({buttons + "btn_option", PaintOptionButton});
    // Same painter as the green and orange buttons in Pictures(), so the shape matches and the
    // colour alone differs.
    pictures.push_back({buttons + "btn_grey", [] { return PaintWideButton(Hex(0x8A8F96)); }});
    pictures.push_back({buttons + "tick", PaintTick});
    pictures.push_back({buttons + "coin", PaintCoin});
    pictures.push_back({buttons + "video", PaintVideoMark});
    pictures.push_back({"Images/NewImage/Gift/gift", PaintGift});
    pictures.push_back({"Images/NewImage/LuckyDraw/card_back", PaintCardBack});
    pictures.push_back({"Images/NewImage/LuckyDraw/card_face", PaintCardFace});
}

} // namespace AssetGen
