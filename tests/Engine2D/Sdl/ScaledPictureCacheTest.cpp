// Pictures the software renderer draws from copies scaled in advance land on the very pixels its own
// scaling gives, inside the picture, past the window's edge and under a clip; and the copies are made
// only for sizes drawn again, and released once unused.
#include "Engine2D/Sdl/ScaledPictureCache.h"

#include "Engine2D/Sdl/SdlLibrary.h"
#include "Engine2D/Sdl/SdlPainter.h"
#include "Engine2D/Sdl/SdlWindow.h"
#include "Engine2D/Sdl/TextureCache.h"
#include "support/OffscreenWindow.h"
#include "support/ScratchFolder.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <vector>

namespace {

using namespace Engine2D;

// Draws one small pattern with two painters, one plain and one given the cache of scaled copies,
// and compares the frames byte for byte. The cache answers null the first time a size is asked for
// and hands out a copy from the second time on, so a drawing has to be repeated before the copy is
// used. EndFrame ages the copies, and those left unused long enough are dropped.
constexpr int Width = 180;
constexpr int Height = 320;

WindowOptions SoftwareWindow() {
    return SdlTestSupport::OffscreenOptions(Width, Height, "software");
}

struct Case {
    const char* name;
    Rect target;
    std::optional<Rect> clip;
    Color tint;
    // Whether the cache must hold a copy once the case has been drawn; the pixels must match
    // either way.
    bool served;
};

void PrintTo(const Case& drawn, std::ostream* out) {
    *out << drawn.name;
}

class ScaledPictureCacheTest : public testing::TestWithParam<Case> {
protected:
    ScaledPictureCacheTest() {
        // Every pixel differs from its neighbours in colour and transparency, so any other filtering shows.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 7, 5, 32, SDL_PIXELFORMAT_ABGR8888);
        // A row is 7 × 4 = 28 bytes with no padding, so one index can run straight through all 35
        // pixels.
        auto* pixels = static_cast<Uint32*>(surface->pixels);
        for (int i = 0; i < 7 * 5; ++i) {
            // Colours wrap around at 256, for instance red is 3 at i = 7, which makes the jumps
            // sharp. Transparency runs from 40 to 244 without wrapping, so every pixel is blended
            // with the background.
            pixels[i] =
                SDL_MapRGBA(surface->format, static_cast<Uint8>(i * 37), static_cast<Uint8>(255 - i * 23),
                            static_cast<Uint8>(i * 91), static_cast<Uint8>(40 + i * 6));
        }
        IMG_SavePNG(surface, (scratch / "pattern.png").string().c_str());
        SDL_FreeSurface(surface);
    }

    // The frame (the window's smallest size, which it keeps) after clearing to grey and drawing the pattern
    // once with `painter`.
    std::vector<Uint8> Draw(SdlPainter& painter, const Case& drawn) {
        // Clearing removes the last drawing, so the half-transparent pattern always blends with
        // the same grey and frames can be compared.
        window.BeginFrame(Color{0.4F, 0.5F, 0.6F, 1.0F});
        painter.SetClip(drawn.clip);
        painter.DrawQuad(pictures.Get("pattern"), SdlPainter::QuadOf(drawn.target), {0, 0, 1, 1}, drawn.tint);
        // The same painter draws again later, so the clip must not stay set.
        painter.SetClip(std::nullopt);
        std::vector<Uint8> frame(static_cast<std::size_t>(Width * Height * 4));
        // The pixels are read in a fixed format of four bytes each, with rows packed at Width × 4,
        // whatever the window's own format is.
        SDL_RenderReadPixels(window.Renderer(), nullptr, SDL_PIXELFORMAT_ABGR8888, frame.data(), Width * 4);
        return frame;
    }

    // The order matters: the library comes before the window, and the window before the caches
    // that use its renderer. Destruction runs the other way, so the caches go while the renderer
    // still exists.
    TestSupport::ScratchFolder scratch;
    SdlLibrary library;
    SdlWindow window{SoftwareWindow()};
    Resources resources{{scratch.Path()}};
    // The last argument makes the cache keep each picture's pixels, which the scaled copies are
    // made from. The pattern is loaded at the first Get, after the constructor has written the
    // file.
    TextureCache pictures{window.Renderer(), resources, false, true};
    ScaledPictureCache scaled{window.Renderer()};
};

TEST_P(ScaledPictureCacheTest, DrawsWhatTheRenderersOwnScalingDraws) {
    const Case& drawn = GetParam();
    SdlPainter plain(window.Renderer());
    SdlPainter ahead(window.Renderer(), &scaled);
    const std::vector<Uint8> expected = Draw(plain, drawn);
    // This frame is thrown away: it is the first request for the size, and only the next drawing
    // can use a copy.
    Draw(ahead, drawn);
    const std::vector<Uint8> actual = Draw(ahead, drawn);
    EXPECT_EQ(actual, expected);
    // The size is cut to whole pixels, 61.7 × 37.4 to 61 × 37. In the case cut by the clip, null
    // shows that the two drawings did not ask for a copy, since a repeated request would have made
    // one.
    const Picture* copy = scaled.Get(pictures.Get("pattern"), static_cast<int>(drawn.target.width),
                                     static_cast<int>(drawn.target.height));
    EXPECT_EQ(copy != nullptr, drawn.served);
}

// PastTheEdge starts at x −21.3 and ends at y 346.5, below the 320-pixel window, yet is served.
// CutByTheClip spans x 30 to 80 under a clip that starts at 45, and is left to the renderer.
// Unscaled is the pattern's own 7 × 5, where there is nothing to scale.
INSTANTIATE_TEST_SUITE_P(
    Copies, ScaledPictureCacheTest,
    testing::Values(
        Case{"Inside", {13.6F, 20.2F, 61.7F, 37.4F}, std::nullopt, Color::White(), true},
        Case{"Tinted", {40.0F, 10.0F, 90.0F, 100.0F}, std::nullopt, Color{1.0F, 0.5F, 0.2F, 0.6F}, true},
        Case{"PastTheEdge", {-21.3F, 280.5F, 75.0F, 66.0F}, std::nullopt, Color::White(), true},
        Case{"InsideTheClip", {30.0F, 30.0F, 50.0F, 40.0F}, Rect{20, 20, 100, 80}, Color::White(), true},
        Case{"CutByTheClip", {30.0F, 30.0F, 50.0F, 40.0F}, Rect{45, 10, 100, 80}, Color::White(), false},
        Case{"Unscaled", {30.0F, 30.0F, 7.0F, 5.0F}, std::nullopt, Color::White(), false}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST_F(ScaledPictureCacheTest, ScalesOnlySizesAskedForAgainAndReleasesUnusedOnes) {
    const Picture& pattern = pictures.Get("pattern");
    EXPECT_EQ(scaled.Get(pattern, 30, 20), nullptr);
    const Picture* copy = scaled.Get(pattern, 30, 20);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->width, 30);
    EXPECT_EQ(copy->height, 20);
    // A further request gives the same copy, not a new one.
    EXPECT_EQ(scaled.Get(pattern, 30, 20), copy);
    // A copy survives exactly KeepFrames frames without use, and the next EndFrame releases it;
    // the pointer in copy must not be used after that.
    for (std::int64_t frame = 0; frame < ScaledPictureCache::KeepFrames; ++frame) {
        scaled.EndFrame();
    }
    EXPECT_EQ(scaled.Size(), 1U);
    scaled.EndFrame();
    EXPECT_EQ(scaled.Size(), 0U);
}

TEST_F(ScaledPictureCacheTest, PicturesWithoutPixelsAreNeverScaled) {
    // Without the last argument the cache keeps no pixels to scale from. Two requests are needed
    // below, as the first gives null for any picture.
    TextureCache bare(window.Renderer(), resources, false);
    const Picture& pattern = bare.Get("pattern");
    EXPECT_EQ(scaled.Get(pattern, 30, 20), nullptr);
    EXPECT_EQ(scaled.Get(pattern, 30, 20), nullptr);
}

} // namespace
