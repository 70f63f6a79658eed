// End to end: the program opens the demo scene in a window, saves a screenshot and exits; the PNG has
// the window's picture size and each part of the scene in its colour. The same scene runs headless.
#include "App/Program.h"
#include "Scenes/DemoScene.h"
#include "support/FakeEnvironment.h"
#include "support/ScratchFolder.h"

#include <SDL_image.h>
#include <array>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>

namespace {

using Dominoes::Scenes::DemoScene;
using Engine2D::Vector2;

using Rgb = std::array<int, 3>;

// What Program::Run returned, with everything it wrote to its two streams.
struct RunResult {
    int status;
    std::string out;
    std::string err;
};

// Sets an SDL variable for one test: SDL reads them from the process environment.
class ScopedVariable {
public:
    // Only the pointer to the name is kept, so it must outlive this object; the uses here pass
    // string literals. The old value is copied into a string because the setenv call below may
    // invalidate what getenv returned.
    ScopedVariable(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) {
            _old = old;
        }
        setenv(name, value, 1);
    }
    // A variable that was not set before is removed again, since being set to an empty value is a
    // different state from being absent.
    ~ScopedVariable() {
        if (_old) {
            setenv(_name, _old->c_str(), 1);
        } else {
            unsetenv(_name);
        }
    }
    // A copy would restore the variable a second time, possibly after another scope had changed
    // it.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* _name;
    std::optional<std::string> _old;
};

class DemoSceneScreenshotTest : public testing::Test {
protected:
    // Each call runs a fresh Program whose data folder lies in this test's scratch folder. The
    // fake environment goes to the Program alone; SDL still reads the real one, which is why the
    // drivers are set through ScopedVariable.
    RunResult Run(std::vector<std::string> arguments) {
        arguments.insert(arguments.end(), {"--data-dir", (scratch / "data").string()});
        std::ostringstream out;
        std::ostringstream err;
        const int status = Program(out, err, TestSupport::FakeEnvironment({})).Run(arguments);
        return {status, out.str(), err.str()};
    }

    // The pointer is null when the picture cannot be read, so callers assert on it before use. The
    // deleter is not called for null.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> Load(const std::filesystem::path& file) {
        return {IMG_Load(file.string().c_str()), SDL_FreeSurface};
    }

    // The point is in picture pixels, cut down to whole numbers, and must lie inside the surface.
    // Rows are pitch bytes apart, which can be more than width times pixel size.
    static Rgb At(SDL_Surface& surface, Vector2 point) {
        Uint8 r = 0;
        Uint8 g = 0;
        Uint8 b = 0;
        const int x = static_cast<int>(point.x);
        const int y = static_cast<int>(point.y);
        const auto* row = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch;
        Uint32 pixel = 0;
        // Copying the bytes works for any pixel size up to four without an unaligned read.
        // Starting from zero keeps the bytes that a smaller pixel does not fill defined.
        std::memcpy(&pixel, row + x * surface.format->BytesPerPixel, surface.format->BytesPerPixel);
        SDL_GetRGB(pixel, surface.format, &r, &g, &b);
        return {r, g, b};
    }

    TestSupport::ScratchFolder scratch;
    ScopedVariable renderDriver{"SDL_RENDER_DRIVER", "opengl"};
};

// The software renderer draws edges differently, so only the GL run is pinned for the other checks; the
// colours inside each part must agree on both.
class DemoSceneOnEveryRenderer : public DemoSceneScreenshotTest,
                                 public testing::WithParamInterface<const char*> {
protected:
    // Built after the base's renderDriver, so the parameter wins while the test runs. It is
    // destroyed first and puts "opengl" back, then the base restores what the process had.
    ScopedVariable chosenDriver{"SDL_RENDER_DRIVER", GetParam()};
};

// The check is a predicate over a range, not an exact colour, so small differences between
// renderers pass.
struct ColourCase {
    const char* part;
    Vector2 point;
    std::function<bool(const Rgb&)> looksRight;
};

// Green must lead the other channels and stay below 200. (30, 100, 60) passes; a cream (230, 230,
// 200) fails, as its green does not lead its red by more than 30.
bool Green(const Rgb& c) {
    return c[1] > c[0] + 30 && c[1] > c[2] + 10 && c[1] < 200;
}
bool Cream(const Rgb& c) {
    return c[0] > 200 && c[1] > 200 && c[2] > 170;
}
// The low blue limit separates gold from Cream, which needs blue above 170.
bool Gold(const Rgb& c) {
    return c[0] > 200 && c[1] > 150 && c[2] < 100;
}
bool Dark(const Rgb& c) {
    return c[0] < 60 && c[1] < 60 && c[2] < 60;
}
// Asks for a brighter green with a wider lead than Green does: (40, 150, 60) passes, while a dark
// (20, 90, 50) fails on the 120 limit.
bool ButtonGreen(const Rgb& c) {
    return c[1] > 120 && c[1] > c[0] + 50 && c[1] > c[2] + 20;
}

TEST_P(DemoSceneOnEveryRenderer, ScreenshotShowsEveryPartInItsColour) {
    const auto file = scratch / "demo.png";
    // Late enough for the notice to have faded in.
    const auto result =
        Run({"--scene", DemoScene::Name, "--lang", "vi", "--screenshot", file.string(), "--after", "0.5"});
    // Stops here on a failed run, since there would be no picture to judge, and prints what the
    // program reported.
    ASSERT_EQ(result.status, 0) << result.err;
    const auto png = Load(file);
    ASSERT_TRUE(png) << IMG_GetError();
    EXPECT_EQ(png->w, 540);
    EXPECT_EQ(png->h, 960);
    const ColourCase cases[] = {
        {"felt", DemoScene::FeltPoint, Green},
        {"upright tile face", DemoScene::UprightTileFacePoint, Cream},
        {"sideways tile face", DemoScene::SidewaysTileFacePoint, Cream},
        {"felt above the sideways tile", DemoScene::AboveSidewaysTilePoint, Green},
        {"filled half of the bar", DemoScene::BarFilledPoint, Gold},
        {"empty half of the bar", DemoScene::BarEmptyPoint, Dark},
        {"button", DemoScene::ButtonPoint, ButtonGreen},
        {"notice panel", DemoScene::VietnameseNoticePoint, Dark},
    };
    for (const auto& c : cases) {
        const Rgb colour = At(*png, c.point);
        EXPECT_TRUE(c.looksRight(colour)) << c.part << " at (" << c.point.x << ", " << c.point.y << ") is "
                                          << colour[0] << ", " << colour[1] << ", " << colour[2];
    }
}

INSTANTIATE_TEST_SUITE_P(Drivers, DemoSceneOnEveryRenderer, testing::Values("opengl", "software"));

TEST_F(DemoSceneScreenshotTest, WindowOfAnotherShapeIsLetterboxed) {
    const auto file = scratch / "wide.png";
    ASSERT_EQ(Run({"--scene", DemoScene::Name, "--window", "800x800", "--screenshot", file.string()}).status,
              0);
    const auto png = Load(file);
    ASSERT_TRUE(png);
    // The picture keeps its 540 to 960 shape, so in a square window the height decides: 800 high
    // gives 800 * 540 / 960 = 450 wide. The saved file holds the picture without the bars beside
    // it.
    EXPECT_EQ(png->w, 450);
    EXPECT_EQ(png->h, 800);
    // The scene's points are given for a picture 960 high, so they shrink by 800 / 960. No offset
    // is added because the bars are not in the file.
    EXPECT_TRUE(Gold(At(*png, DemoScene::BarFilledPoint * (800.0F / 960.0F))))
        << "the picture scales with it";
}

TEST_F(DemoSceneScreenshotTest, SameSceneRunsHeadless) {
    const auto result = Run({"--headless", "--scene", DemoScene::Name});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("ran the scene DemoScene headless"), std::string::npos) << result.out;
}

// The refusal must give status 2 and repeat the name on the error stream. Running headless keeps
// the result independent of any display.
TEST_F(DemoSceneScreenshotTest, UnknownSceneIsRefused) {
    const auto result = Run({"--headless", "--scene", "Nowhere"});
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err.find("no scene named 'Nowhere'"), std::string::npos);
}

TEST_F(DemoSceneScreenshotTest, NoDisplayIsAClearMessageNotACrash) {
    // Names a video driver SDL does not have, so opening the window fails. The old value returns
    // when the test ends.
    const ScopedVariable noDisplay("SDL_VIDEODRIVER", "no-such-display");
    const auto result = Run({"--scene", DemoScene::Name});
    EXPECT_EQ(result.status, Program::NO_DISPLAY_STATUS);
    EXPECT_NE(result.err.find("cannot open a window"), std::string::npos) << result.err;
    // The message must also point to the option that works without a display.
    EXPECT_NE(result.err.find("--headless"), std::string::npos);
}

TEST_F(DemoSceneScreenshotTest, UnwritableScreenshotFails) {
    const auto result =
        Run({"--scene", DemoScene::Name, "--screenshot", (scratch / "no" / "such" / "folder.png").string()});
    EXPECT_EQ(result.status, 1);
}

} // namespace
