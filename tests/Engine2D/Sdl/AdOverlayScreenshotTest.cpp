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
#include "support/SavedPicture.h"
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

TEST(AdOverlayScreenshot, AnInterstitialIsDrawnOverTheTable) {
    setenv("SDL_RENDER_DRIVER", "opengl", 1);
    TestSupport::ScratchFolder scratch;
    ScopedMemoryStore store;
    const auto file = ScreenshotPath(scratch);
    Engine2D::SdlBackend backend(Engine2D::WindowOptions{});
    ProgramOptions options;
    options.settings = {{"ads_admob_load_latency", "0.05"}, {"connection_probe_host", ""}};
    ServicesBootstrap services(backend.GetEngine(), options, std::nullopt, TestSupport::FakeEnvironment({}));
    // What the launcher would have done first; this test opens the table without it.
    Ovra::PluginManager::InitializePlugins();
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

    const auto png = SdlTestSupport::LoadPicture(file);
    ASSERT_TRUE(png) << IMG_GetError();
    const auto curtain = SdlTestSupport::RgbAt(*png, {20.0F, 20.0F});
    EXPECT_LT(curtain[0] + curtain[1] + curtain[2], 90) << "the table is dimmed under the ad";
    const auto panel = SdlTestSupport::RgbAt(*png, {270.0F, 560.0F});
    EXPECT_GT(panel[0] + panel[1] + panel[2], 400) << "the ad's panel is light";
    EXPECT_FALSE(show.IsCompleted()) << "the ad waits for the player";
    // The window closes with the ad still up: the services take it down safely. The table goes first: its
    // controller saves the player's progress through data the services own.
    backend.GetEngine().GetSceneGraph().DestroyAllButSurvivors();
}

} // namespace
