// The portrait picture's place in windows of every shape, and window points mapped onto it.
#include "Engine2D/Sdl/Letterbox.h"

#include <gtest/gtest.h>

namespace {

using Engine2D::Letterbox;
using Engine2D::PixelRect;
using Engine2D::Vector2;

// Checks the letterbox by its results: each test gives it a size in pixels and in window points,
// then reads the viewport or maps points through it. Resize must come first, as the viewport and
// the mapping both follow from it.
constexpr float Portrait = 9.0F / 16.0F;

struct FitCase {
    const char* name;
    int width;
    int height;
    PixelRect viewport;
};

class LetterboxFit : public testing::TestWithParam<FitCase> {};

TEST_P(LetterboxFit, CentresTheLargestPortraitArea) {
    Letterbox box(Portrait);
    box.Resize(GetParam().width, GetParam().height, GetParam().width, GetParam().height);
    EXPECT_EQ(box.Viewport(), GetParam().viewport);
}

// Wide: 720 × 9/16 = 405 pixels, and half of the 875 left over is 437.5, cut to 437. A window of
// no size still gets a viewport of one pixel.
INSTANTIATE_TEST_SUITE_P(Shapes, LetterboxFit,
                         testing::Values(FitCase{"exact", 540, 960, {0, 0, 540, 960}},
                                         FitCase{"wide", 1280, 720, {437, 0, 405, 720}},
                                         FitCase{"tall", 540, 1200, {0, 120, 540, 960}},
                                         FitCase{"square", 800, 800, {175, 0, 450, 800}},
                                         FitCase{"collapsed", 0, 0, {0, 0, 1, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Letterbox, MapsHighDpiWindowPointsToPicturePixels) {
    Letterbox box(Portrait);
    // A 2× screen: the window reports 640×720 points over 1280×1440 pixels, bars left and right.
    box.Resize(1280, 1440, 640, 720);
    ASSERT_EQ(box.Viewport(), (PixelRect{235, 0, 810, 1440}));
    // Doubled to pixels the point is (640, 720); less the 235-pixel bar it is (405, 720).
    EXPECT_EQ(box.ToScreen({320.0F, 360.0F}), (Vector2{405.0F, 720.0F}));
    EXPECT_TRUE(box.IsInside({320.0F, 360.0F}));
}

TEST(Letterbox, PointsOverTheBarsAreOutsideAndPulledOntoTheEdge) {
    Letterbox box(Portrait);
    box.Resize(1280, 720, 1280, 720);
    EXPECT_FALSE(box.IsInside({10.0F, 300.0F}));
    EXPECT_FALSE(box.IsInside({1270.0F, 300.0F}));
    EXPECT_EQ(box.ToScreen({10.0F, 300.0F}), (Vector2{0.0F, 300.0F}));
    // 1270 − 437 = 833 is past the picture, so it is held to the last pixel, 404 and not the width
    // 405.
    EXPECT_EQ(box.ToScreen({1270.0F, 900.0F}), (Vector2{404.0F, 719.0F}));
}

} // namespace
