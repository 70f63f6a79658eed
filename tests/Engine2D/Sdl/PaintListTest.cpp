// Two frames' pictures compared as a player sees them: what moves less than a pixel or fades less than an
// 8-bit step looks the same, anything else differs, and the area that differs covers the steps that changed.
#include "Engine2D/Sdl/PaintList.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>

namespace {

using namespace Engine2D;

// Builds small frames by hand from paint steps and compares them in pairs. LooksLike answers
// whether two frames would show the same, and is tried with one altered step at a time;
// ChangedArea answers where they differ, and is tried with steps that grow, move or vanish. The
// pictures have a size and an id but no pixels, so nothing is drawn here.
Picture Tile(std::uint64_t id) {
    Picture picture;
    picture.width = 96;
    picture.height = 192;
    picture.id = id;
    return picture;
}

// Steps hold the address of their picture, so these two live as long as the program. They are the
// same size, so only their identity tells them apart.
const Picture first = Tile(1);
const Picture second = Tile(2);

// The screen rectangle is in pixels, while uv is the part of the picture shown, as fractions of
// its size; the default is the whole picture.
PaintStep Quad(const Picture& picture, Rect screen, Rect uv = {0.0F, 0.0F, 1.0F, 1.0F}) {
    PaintStep step;
    step.kind = PaintStep::Kind::Picture;
    step.picture = &picture;
    step.quad = SdlPainter::QuadOf(screen);
    step.area = uv;
    return step;
}

PaintList Frame(const std::vector<PaintStep>& steps, Color background = Color::Black()) {
    PaintList list;
    list.Reset(background);
    for (const PaintStep& step : steps) {
        list.Add(step);
    }
    return list;
}

// One alteration of a step: apply edits a copy of the still step in place, and seen says whether
// the frame must then count as different.
struct Change {
    const char* name;
    std::function<void(PaintStep&)> apply;
    bool seen;
};

// GoogleTest finds this overload by the argument's type and prints the case's name in a failure,
// not the bytes of the struct.
void PrintTo(const Change& change, std::ostream* out) {
    *out << change.name;
}

class PaintListChange : public testing::TestWithParam<Change> {};

// The first step is the same in both frames, so the comparison has to go on to the second step to
// find the difference.
TEST_P(PaintListChange, IsSeenOnlyWhenAPixelWouldDiffer) {
    const PaintStep still = Quad(first, {100.0F, 200.0F, 48.0F, 96.0F});
    PaintStep changed = still;
    GetParam().apply(changed);
    const PaintList before = Frame({Quad(second, {0, 0, 10, 10}), still});
    const PaintList after = Frame({Quad(second, {0, 0, 10, 10}), changed});
    EXPECT_EQ(!after.LooksLike(before), GetParam().seen);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, PaintListChange,
    testing::Values(
        Change{"MovedAFifthOfAPixel",
               [](PaintStep& s) {
                   s.quad = SdlPainter::QuadOf({100.2F, 200.0F, 48, 96});
               },
               false},
        Change{"MovedAPixel",
               [](PaintStep& s) {
                   s.quad = SdlPainter::QuadOf({101.0F, 200.0F, 48, 96});
               },
               true},
        Change{"FadedBelowAnEightBitStep", [](PaintStep& s) { s.color.a = 1.0F - 0.001F; }, false},
        Change{"FadedAStep", [](PaintStep& s) { s.color.a = 1.0F - 1.0F / 255.0F; }, true},
        Change{"TintedGreen",
               [](PaintStep& s) {
                   s.color = Color{0.0F, 1.0F, 0.0F, 1.0F};
               },
               true},
        Change{"OtherPicture", [](PaintStep& s) { s.picture = &second; }, true},
        Change{"ClippedNow",
               [](PaintStep& s) {
                   // The tile spans x 100 to 148, so a clip ending at 120 hides 28 of its columns.
                   s.clip = Rect{0, 0, 120, 960};
               },
               true},
        // A filling bar: its quad and its part of the picture grow together, a pixel at a time.
        Change{"FilledPartGrewUnderAPixel",
               [](PaintStep& s) {
                   s.quad = SdlPainter::QuadOf({100.0F, 200.0F, 48.3F, 96});
                   // Quad and area grow by the same ratio, so the picture is not stretched: its
                   // far edge moves by only 0.3 of a pixel.
                   s.area.width = 48.3F / 48.0F;
               },
               false},
        Change{"FilledPartGrewAPixel",
               [](PaintStep& s) {
                   s.quad = SdlPainter::QuadOf({100.0F, 200.0F, 49.0F, 96});
                   // 49/48 keeps the scale as before, and the far edge moves from 148 to 149, a
                   // whole pixel.
                   s.area.width = 49.0F / 48.0F;
               },
               true},
        Change{"PictureScrolledAPixelInPlace", [](PaintStep& s) { s.area.x = 1.0F / 48.0F; }, true}),
    [](const testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

TEST(PaintList, ABackgroundOrAStepMoreOrLessIsSeen) {
    const PaintStep tile = Quad(first, {10, 10, 20, 40});
    EXPECT_TRUE(Frame({tile}).LooksLike(Frame({tile})));
    EXPECT_FALSE(Frame({tile}, Color::White()).LooksLike(Frame({tile})));
    // The extra tile lies exactly on the first with the same content; one step more counts as a
    // difference even so.
    EXPECT_FALSE(Frame({tile, tile}).LooksLike(Frame({tile})));
    EXPECT_FALSE(Frame({}).LooksLike(Frame({tile})));
}

// Only the part where something changed is painted again; it must hold every pixel the change touches,
// where the step was and where it is now, and not much more.
TEST(PaintList, TheChangedAreaCoversTheChangedStepsOldAndNewPlaces) {
    // The felt fills the whole 540×960 screen and stays the same, so an area that took in
    // unchanged steps would break the size limit below.
    const PaintStep felt = Quad(second, {0, 0, 540, 960});
    const PaintStep bar = Quad(first, {82, 944, 100, 7});
    const PaintStep label = Quad(first, {300, 20, 60, 30});
    PaintStep longer = bar;
    // The right edge goes from 182 to 185, while the rows stay 944 to 951.
    longer.quad = SdlPainter::QuadOf({82, 944, 103, 7});
    const auto grown = Frame({felt, longer, label}).ChangedArea(Frame({felt, bar, label}));
    ASSERT_TRUE(grown.has_value());
    EXPECT_LE(grown->x, 82.0F);
    EXPECT_GE(grown->x + grown->width, 185.0F);
    EXPECT_LE(grown->y, 944.0F);
    EXPECT_GE(grown->y + grown->height, 951.0F);
    // The longer bar itself covers 103 × 7 = 721 square pixels; the limit of 4000 leaves room for
    // a margin around it.
    EXPECT_LT(grown->width * grown->height, 200.0F * 20.0F) << "the bar's strip, not the screen";

    PaintStep moved = label;
    // The label leaves rows 20 to 50 for rows 420 to 450, and a single rectangle has to hold both
    // places, or the old label would stay on the screen.
    moved.quad = SdlPainter::QuadOf({300, 420, 60, 30});
    const auto both = Frame({felt, bar, moved}).ChangedArea(Frame({felt, bar, label}));
    ASSERT_TRUE(both.has_value());
    EXPECT_LE(both->y, 20.0F) << "where it was";
    EXPECT_GE(both->y + both->height, 450.0F) << "where it is";

    // A removed step has no new place, so the area must come from the earlier frame: x 300 to 360.
    // Frames that are alike give no area at all, not an empty rectangle.
    const auto removed = Frame({felt, bar}).ChangedArea(Frame({felt, bar, label}));
    ASSERT_TRUE(removed.has_value());
    EXPECT_LE(removed->x, 300.0F);
    EXPECT_GE(removed->x + removed->width, 360.0F);
    EXPECT_FALSE(Frame({felt, bar}).ChangedArea(Frame({felt, bar})).has_value());
}

} // namespace
