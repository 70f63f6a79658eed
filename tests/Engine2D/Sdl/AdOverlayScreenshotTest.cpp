// End to end in a window on the offscreen driver: the services start with the desktop ad networks, the
// table is open, an interstitial is loaded and shown through the real bridge, and the screenshot shows the
// ad over the table. DOMINOES_AD_SCREENSHOT keeps the picture at that path for a look.
#include "App/ProgramOptions.h"
#include "App/ServicesBootstrap.h"
#include "Engine2D/Sdl/SdlBackend.h"
#include "Native/Ads/AdOverlay.h"
#include "Runtime/Ads/Adapters/AdMob.h"
#include "Runtime/Core/PluginManager.h"
#include "Scenes/TableScene.h"
#include "support/FakeEnvironment.h"
#include "support/ScopedMemoryStore.h"
#include "support/ScratchFolder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

std::filesystem::path ScreenshotPath(const TestSupport::ScratchFolder& scratch) {
    const char* kept = std::getenv("DOMINOES_AD_SCREENSHOT");
    return kept != nullptr && *kept != '\0' ? std::filesystem::path(kept) : scratch / "interstitial.png";
}

// R, G, B of one pixel of a saved picture.
std::array<int, 3> At(SDL_Surface& surface, int x, int y) {
    Uint8 r = 0;
    Uint8 g = 0;
    Uint8 b = 0;
    Uint32 pixel = 0;
    const auto* row = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch;
    std::memcpy(&pixel, row + x * surface.format->BytesPerPixel, surface.format->BytesPerPixel);
    SDL_GetRGB(pixel, surface.format, &r, &g, &b);
    return {r, g, b};
}

TEST(AdOverlayScreenshot, AnInterstitialIsDrawnOverTheTable) {
    setenv("SDL_RENDER_DRIVER", "opengl", 1);
    TestSupport::ScratchFolder scratch;
    ScopedMemoryStore store;
    const auto file = ScreenshotPath(scratch);
    Engine2D::SdlBackend backend(Engine2D::WindowOptions{});
    ProgramOptions options;
    options.settings = {{"ads_admob_load_latency", "0.05"}, {"connection_probe_host", ""}};
    ServicesBootstrap services(backend.GetEngine(), options, std::nullopt, TestSupport::FakeEnvironment({}));
    Dominoes::Scenes::TableScene::Register(backend.GetEngine().GetSceneManager());
    backend.GetEngine().GetSceneManager().LoadScene(Dominoes::Scenes::TableScene::Name);

    auto adMob =
        std::make_shared<Ovra::AdMob>(Ovra::PluginManager::Bridge(), Ovra::PluginManager::Logger(), [] {});
    const auto frameUntil = [&](const std::function<bool()>& done) {
        for (int frame = 0; frame < 600 && !done(); ++frame) {
            backend.Frame();
            SDL_Delay(5);
        }
        return done();
    };
    auto ready = adMob->Initialize();
    ASSERT_TRUE(frameUntil([&] { return ready.IsCompleted(); }));
    auto ad = adMob->CreateInterstitialAd("screenshot");
    auto load = ad->Load();
    ASSERT_TRUE(frameUntil([&] { return load.IsCompleted(); }));
    ASSERT_TRUE(load.Result());
    auto show = ad->Show();
    ASSERT_TRUE(frameUntil([&] { return services.AdNetworks()->Screen()->Current().has_value(); }));
    ASSERT_EQ(backend.Run({file, backend.GetEngine().GetTime().UnscaledTime() + 0.5}), 0);

    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> png(IMG_Load(file.string().c_str()),
                                                                 SDL_FreeSurface);
    ASSERT_TRUE(png) << IMG_GetError();
    const auto curtain = At(*png, 20, 20);
    EXPECT_LT(curtain[0] + curtain[1] + curtain[2], 90) << "the table is dimmed under the ad";
    const auto panel = At(*png, 270, 560);
    EXPECT_GT(panel[0] + panel[1] + panel[2], 400) << "the ad's panel is light";
    EXPECT_FALSE(show.IsCompleted()) << "the ad waits for the player";
    // The window closes with the ad still up: the services take it down safely. The table goes first: its
    // controller saves the player's progress through data the services own.
    backend.GetEngine().GetSceneGraph().DestroyAllButSurvivors();
}

} // namespace
