// The menu's ads through the whole stack: the launcher's real ads service over the simulated networks of
// the desktop native side, as a player meets them.
#include "App/ServicesBootstrap.h"
#include "Engine2D/Headless/Headless.h"
#include "Engine2D/Screen.h"
#include "support/FakeEnvironment.h"
#include "support/ScopedMemoryStore.h"
#include "support/ScopedSilentAudio.h"
#include "support/ShellScenes.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

// Long enough for every network's simulated load.
constexpr double ADS_LOAD_SECONDS = 20.0;
constexpr std::chrono::milliseconds NATIVE_PACE{2};

class MenuAdsTest : public ::testing::Test {
protected:
    ProgramOptions Options() {
        ProgramOptions options;
        options.headless = true;
        return options;
    }

    ScopedMemoryStore store;
    TestSupport::ScopedSilentAudio audio;
    Engine2D::Headless headless;
};

TEST_F(MenuAdsTest, TheBannerShowsAtTheBottomCentreOfTheMenu) {
    TestSupport::WelcomeGiftTaken();
    ServicesBootstrap services(headless.GetEngine(), Options(), std::nullopt,
                               TestSupport::FakeEnvironment({}));
    ASSERT_TRUE(TestSupport::LaunchToMenu(headless));

    std::vector<Native::PlacedBanner> shown;
    headless.RunUntil(
        [&] {
            // The native side answers from its own thread, in real time.
            std::this_thread::sleep_for(NATIVE_PACE);
            shown = services.AdNetworks()->Banners();
            std::erase_if(shown, [](const auto& banner) { return !banner.placement.visible; });
            return !shown.empty();
        },
        ADS_LOAD_SECONDS);
    ASSERT_EQ(shown.size(), 1U) << "one banner of the waterfall on screen";
    const auto& placed = shown[0].placement;
    ASSERT_GT(placed.width, 0);
    ASSERT_GT(placed.height, 0);
    EXPECT_NEAR(placed.x + placed.width / 2.0, Engine2D::Screen::width() / 2.0, 1.0) << "centred";
    EXPECT_EQ(placed.y + placed.height, Engine2D::Screen::height())
        << "on the bottom edge, pixels from the top";
}

} // namespace
