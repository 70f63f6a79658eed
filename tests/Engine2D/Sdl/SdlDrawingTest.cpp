// What the painter, the picture cache and the text cache put on screen, read back from the renderer.
#include "Engine2D/Log.h"
#include "Engine2D/Sdl/FontLocator.h"
#include "Engine2D/Sdl/FontSet.h"
#include "Engine2D/Sdl/SdlPainter.h"
#include "Engine2D/Sdl/SdlTextMeasurer.h"
#include "Engine2D/Sdl/TextCache.h"
#include "Engine2D/Sdl/TextureCache.h"
#include "support/OffscreenWindow.h"
#include "support/ScratchFolder.h"

#include <SDL_image.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace Engine2D;

// Draws through the painter onto an offscreen window and reads single pixels back to judge the
// result. Tests save small pictures into a scratch folder that the resources search, fetch them
// from the texture cache, and draw them over a cleared background. The text tests add a font set
// and a text cache on the same renderer, whose pictures go through the same painter. Caches and
// painter depend on the window's renderer, so the fixtures create the window before them and
// destroy it after them.
constexpr Color Black = Color::Black();

class SdlDrawingTest : public testing::Test {
protected:
    // A 4×4 picture of one colour saved under `path` in the test's resource folder.
    void SavePicture(const std::string& path, SDL_Color color) {
        // The path may hold subfolders, which are created first because IMG_SavePNG does not make
        // them.
        const std::filesystem::path file = scratch / (path + ".png");
        std::filesystem::create_directories(file.parent_path());
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ABGR8888);
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, color.r, color.g, color.b, color.a));
        IMG_SavePNG(surface, file.string().c_str());
        SDL_FreeSurface(surface);
    }

    // A 2×1 picture "halves": red on the left, blue on the right.
    void SaveHalves() {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_ABGR8888);
        // Plain indexing is enough because the picture has one row, so the surface's pitch never
        // comes into play.
        auto* pixels = static_cast<Uint32*>(surface->pixels);
        pixels[0] = SDL_MapRGBA(surface->format, 255, 0, 0, 255);
        pixels[1] = SDL_MapRGBA(surface->format, 0, 0, 255, 255);
        IMG_SavePNG(surface, (scratch / "halves.png").string().c_str());
        SDL_FreeSurface(surface);
    }

    // Covers the whole 540×960 picture with an ordinary quad, so it obeys the painter's clip,
    // which the clip test relies on.
    void Clear(Color color) { painter.FillQuad(SdlPainter::QuadOf({0, 0, 540, 960}), color); }

    // The order of these members matters: the resources take the scratch path, and the cache and
    // painter take the window's renderer. Destruction runs in reverse, so the cache goes before
    // the renderer its textures belong to.
    TestSupport::ScratchFolder scratch;
    SdlTestSupport::OffscreenWindow screen;
    Resources resources{{scratch.Path()}};
    TextureCache pictures{screen.window.Renderer(), resources, screen.window.SupportsPremultipliedAlpha()};
    SdlPainter painter{screen.window.Renderer()};
};

TEST_F(SdlDrawingTest, MissingPictureIsAPlaceholderLoggedOnce) {
    ScopedLogCapture log;
    const Picture& first = pictures.Get("Images/Nowhere");
    const Picture& again = pictures.Get("Images/Nowhere");
    EXPECT_TRUE(first.placeholder);
    // The same texture both times shows that the placeholder is cached and not built again on the
    // second request.
    EXPECT_EQ(first.texture, again.texture);
    EXPECT_EQ(first.width, 64);
    EXPECT_EQ(log->Count(LogLevel::Warning, "Images/Nowhere"), 1U);
    Clear(Black);
    painter.DrawQuad(first, SdlPainter::QuadOf({0, 0, 64, 64}), {0, 0, 1, 1}, Color::White());
    EXPECT_EQ(screen.Pixel(4, 4), (std::array<int, 4>{255, 0, 255, 255})) << "magenta: seen at once";
}

TEST_F(SdlDrawingTest, TranslucentPicturesBlendWithoutBrightening) {
    // White at alpha 128 over black should give about 255 * 128 / 255 = 128. If alpha were applied
    // twice, once in the texture and once in blending, the result would drop to about 64.
    SavePicture("half", {255, 255, 255, 128});
    Clear(Black);
    painter.DrawQuad(pictures.Get("half"), SdlPainter::QuadOf({0, 0, 100, 100}), {0, 0, 1, 1},
                     Color::White());
    painter.DrawQuad(pictures.Get("half"), SdlPainter::QuadOf({100, 0, 100, 100}), {0, 0, 1, 1},
                     Color{1.0F, 0.0F, 0.0F, 0.5F});
    const auto plain = screen.Pixel(50, 50);
    EXPECT_NEAR(plain[0], 128, 2);
    EXPECT_NEAR(plain[1], 128, 2);
    const auto tinted = screen.Pixel(150, 50);
    // The picture's 128 times the tint's 0.5 leaves 64 in red, while the tint's zero green removes
    // that channel.
    EXPECT_NEAR(tinted[0], 64, 2) << "the tint's alpha multiplies the picture's";
    EXPECT_NEAR(tinted[1], 0, 1);
}

TEST_F(SdlDrawingTest, FlippedTextureCoordinatesMirrorThePicture) {
    SaveHalves();
    Clear(Black);
    // The source starts at u = 1 with width -1, so u runs from 1 down to 0 and the quad's left
    // edge samples the picture's right half.
    painter.DrawQuad(pictures.Get("halves"), SdlPainter::QuadOf({0, 0, 200, 10}), {1, 0, -1, 1},
                     Color::White());
    EXPECT_GT(screen.Pixel(5, 5)[2], 200) << "blue on the left once mirrored";
    EXPECT_GT(screen.Pixel(195, 5)[0], 200);
}

struct TurnCase {
    // Quarter turns clockwise; 4 is a full circle and must match 0.
    int quarterTurns;
    int width;
    // Where the picture's red left half ends up.
    const char* redSide;
};

class QuarterTurns : public SdlDrawingTest, public testing::WithParamInterface<TurnCase> {};

TEST_P(QuarterTurns, TurnPicturesClockwise) {
    SaveHalves();
    const Picture& turned = pictures.Get("halves", GetParam().quarterTurns);
    ASSERT_FALSE(turned.placeholder);
    EXPECT_EQ(turned.width, GetParam().width);
    // The source is 2×1, so width and height add up to 3 however it is turned: a width of 1 means
    // a height of 2.
    EXPECT_EQ(turned.height, 3 - GetParam().width);
    Clear(Black);
    // One picture pixel becomes 100 screen pixels, giving 200×100 for even turns and 100×200 for
    // odd ones.
    painter.DrawQuad(turned,
                     SdlPainter::QuadOf({0, 0, 100.0F * float(turned.width), 100.0F * float(turned.height)}),
                     {0, 0, 1, 1}, Color::White());
    const std::string side = GetParam().redSide;
    const auto redAt = [&](int x, int y) { return screen.Pixel(x, y)[0] > 200; };
    // The point (10, 10) lies in the left half of a wide picture and in the top half of a tall
    // one, hence two sides for one probe. The other two probes may fall outside the picture, where
    // they read the black background and count as not red.
    EXPECT_EQ(redAt(10, 10), side == "left" || side == "top");
    EXPECT_EQ(redAt(190, 10), side == "right");
    EXPECT_EQ(redAt(10, 190), side == "bottom");
}

INSTANTIATE_TEST_SUITE_P(Turns, QuarterTurns,
                         testing::Values(TurnCase{0, 2, "left"}, TurnCase{1, 1, "top"},
                                         TurnCase{2, 2, "right"}, TurnCase{3, 1, "bottom"},
                                         TurnCase{4, 2, "left"}));

TEST_F(SdlDrawingTest, TurnsOfAMissingPictureAreThePlaceholderLoggedOnce) {
    ScopedLogCapture log;
    EXPECT_TRUE(pictures.Get("Images/Nowhere", 1).placeholder);
    EXPECT_TRUE(pictures.Get("Images/Nowhere", 3).placeholder);
    // Counts warnings of any text, so neither the second turn nor the unturned source may add one.
    EXPECT_EQ(log->Count(LogLevel::Warning), 1U);
}

struct RadialCase {
    const char* name;
    // Degrees, with 90 at the top. A positive sweep runs counter-clockwise and a negative one
    // clockwise.
    float start;
    float sweep;
    bool topRightDrawn;
    bool topLeftDrawn;
    bool bottomLeftDrawn;
};

class RadialFill : public SdlDrawingTest, public testing::WithParamInterface<RadialCase> {};

// The probes sit near three corners of a 200×100 box. Starting at 90 and sweeping -270 passes top
// right, bottom right and bottom left and stops at the left edge, so the top left probe alone
// stays black.
TEST_P(RadialFill, CoversExactlyTheSweptAngle) {
    Clear(Black);
    const RadialCase& c = GetParam();
    // A null picture fills the shape with the plain colour, so the probes need no texture.
    painter.DrawRadial(nullptr, {0, 0, 200, 100}, c.start, c.sweep, Color::White());
    EXPECT_EQ(screen.Pixel(180, 10)[0] > 128, c.topRightDrawn);
    EXPECT_EQ(screen.Pixel(20, 10)[0] > 128, c.topLeftDrawn);
    EXPECT_EQ(screen.Pixel(20, 90)[0] > 128, c.bottomLeftDrawn);
}

INSTANTIATE_TEST_SUITE_P(
    Sweeps, RadialFill,
    testing::Values(RadialCase{"clockwise_quarter_from_top", 90, -90, true, false, false},
                    RadialCase{"counter_clockwise_half_from_top", 90, 180, false, true, true},
                    RadialCase{"three_quarters_from_top", 90, -270, true, false, true},
                    RadialCase{"full", 0, 360, true, true, true},
                    RadialCase{"empty", 90, 0, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SdlDrawingTest, ClipKeepsDrawingInsideIt) {
    Clear(Black);
    painter.SetClip(Rect{10, 10, 20, 20});
    // With the clip set, this full-screen fill may touch only x and y from 10 up to 30. The probes
    // at (35, 15) and (15, 5) lie just right of and above that square and must stay black.
    Clear(Color::White());
    painter.SetClip(std::nullopt);
    EXPECT_EQ(screen.Pixel(15, 15)[0], 255);
    EXPECT_EQ(screen.Pixel(35, 15)[0], 0);
    EXPECT_EQ(screen.Pixel(15, 5)[0], 0);
}

class SdlTextTest : public SdlDrawingTest {
protected:
    // The font lookup is here and not in a constructor because ASSERT_TRUE needs a void function
    // to return from; when it fails, the test body is skipped.
    void SetUp() override {
        const auto file = FontLocator::Find(std::nullopt);
        ASSERT_TRUE(file) << "fontconfig found no font";
        fonts = std::make_shared<FontSet>(*file);
        texts.emplace(screen.window.Renderer(), fonts, screen.window.SupportsPremultipliedAlpha());
    }

    std::shared_ptr<const FontSet> fonts;
    // Optional because the cache can be built only once a font is found. As a member of the
    // derived fixture it is destroyed before the window's renderer.
    std::optional<TextCache> texts;
};

TEST_F(SdlTextTest, DefaultFontIsDejaVuSans) {
    EXPECT_NE(fonts->File().filename().string().find("DejaVuSans"), std::string::npos) << fonts->File();
}

TEST_F(SdlTextTest, AFontFileInTheSettingIsUsedAsItIs) {
    EXPECT_EQ(FontLocator::Find(fonts->File().string()), fonts->File());
}

TEST_F(SdlTextTest, AFamilyInTheSettingIsAskedOfFontconfig) {
    const auto mono = FontLocator::Find(std::string("DejaVu Sans Mono"));
    ASSERT_TRUE(mono);
    EXPECT_NE(mono->filename().string().find("Mono"), std::string::npos) << *mono;
}

TEST_F(SdlTextTest, LinesAreShapedOnceWhileTheyKeepBeingDrawn) {
    // Runs three times the keeping period. Drawing the line in every frame must renew it, so it is
    // neither released nor shaped again.
    for (int frame = 0; frame < 3 * TextCache::KeepFrames; ++frame) {
        ASSERT_NE(texts->Get("Lượt của bạn", 28.0F), nullptr);
        texts->EndFrame();
    }
    EXPECT_EQ(texts->ShapedCount(), 1);
    EXPECT_EQ(texts->Size(), 1U);
}

TEST_F(SdlTextTest, UnusedLinesAreReleased) {
    texts->Get("Ván mới", 28.0F);
    // The inclusive bound ends KeepFrames + 1 frames without a use, one more than the keeping
    // period.
    for (int frame = 0; frame <= TextCache::KeepFrames; ++frame) {
        texts->EndFrame();
    }
    EXPECT_EQ(texts->Size(), 0U);
    // Empty text has no picture, so callers of Get have to expect null.
    EXPECT_EQ(texts->Get("", 28.0F), nullptr);
}

TEST_F(SdlTextTest, VietnameseIsDrawnAsMeasured) {
    const SdlTextMeasurer measurer(fonts);
    const std::string line = "Chúc mừng! Bạn thắng ván này";
    const Picture* picture = texts->Get(line, 30.0F);
    ASSERT_NE(picture, nullptr);
    // Compared exactly: layout trusts the measurer, so a drawn line of another width would not fit
    // the space reserved for it.
    EXPECT_EQ(static_cast<float>(picture->width), measurer.Width(line, 30.0F));
    EXPECT_GT(measurer.Width(line, 30.0F), measurer.Width("Chuc mung", 30.0F));
    EXPECT_GE(measurer.LineHeight(30.0F), 30.0F);
    Clear(Black);
    painter.DrawQuad(*picture, SdlPainter::QuadOf({0, 0, float(picture->width), float(picture->height)}),
                     {0, 0, 1, 1}, Color::White());
    // Samples every second pixel along the middle row, where letters cross, and wants more than a
    // few bright ones so that a stray pixel cannot pass.
    int lit = 0;
    for (int x = 0; x < picture->width; x += 2) {
        lit += screen.Pixel(x, picture->height / 2)[0] > 128 ? 1 : 0;
    }
    EXPECT_GT(lit, 10) << "glyphs reached the screen";
}

} // namespace
