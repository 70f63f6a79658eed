// The full-screen ad and the banners drawn over the game, driven headless with the scripted pointer: what
// the player sees, what the close button reports, and that the game's time waits under the ad.
#include "Native/Ads/AdOverlay.h"

#include "Native/Ads/BannerStrips.h"
#include "Runtime/Ads/Adapters/AdMob.h"
#include "support/AdNetworksHost.h"
#include "support/UiTestScene.h"

#include <gtest/gtest.h>

namespace {

using Ovra::AdResult;

// The network settings, the screen tests and the close cases share this length, so the cases move
// with it when it changes.
constexpr double AD_SECONDS = 5.0;

// With these rates an ad that the network ends by itself counts as watched. playerCloses chooses
// whether the show waits for the close button or ends on its own.
Native::SimulatedNetworkSettings Settings(bool playerCloses) {
    Native::SimulatedNetworkSettings settings;
    settings.fillRate = 1.0F;
    settings.loadLatency = 0.1;
    settings.initializeLatency = 0.1;
    settings.showSeconds = AD_SECONDS;
    settings.watchedRate = 1.0F;
    settings.closedEarlyRate = 0.0F;
    settings.clickRate = 0.0F;
    settings.playerCloses = playerCloses;
    return settings;
}

// Drives two worlds by hand: the scene runs the engine and the overlay, and the world runs the ad
// networks and the frames that carry their events. A test has to advance the one whose effect it
// waits for.
class AdOverlayTest : public ::testing::Test {
protected:
    explicit AdOverlayTest(bool playerCloses = true) : world(Settings(playerCloses)) {}

    // A loaded AdMob ad of the kind `create` makes, being shown.
    Ovra::Task<AdResult> Show(std::shared_ptr<Ovra::IFullScreenAd> (Ovra::AdMob::*create)(const std::string&),
                              const std::string& adId) {
        // The checks are EXPECT and not ASSERT because a fatal gtest assertion needs a function
        // returning void. Initialising and loading must finish before the show can start.
        auto ready = adMob->Initialize();
        EXPECT_TRUE(world.RunUntil([&] { return ready.IsCompleted(); }, 1.0));
        // The ad is kept in the fixture so that it outlives this call and a test can load and show
        // it again.
        ad = ((*adMob).*create)(adId);
        auto load = ad->Load();
        EXPECT_TRUE(world.RunUntil([&] { return load.IsCompleted(); }, 1.0));
        EXPECT_TRUE(load.Result());
        auto show = ad->Show();
        EXPECT_TRUE(world.RunUntil([&] { return world.networks->Screen()->Current().has_value(); }, 1.0));
        // The networks have the ad on their screen by now, but the overlay belongs to the scene
        // and takes it up in an engine step.
        scene.headless.Step();
        return show;
    }

    // The tap goes to where the button is on the screen now, through the scripted pointer, so it
    // also proves that the button can be reached.
    void TapClose() {
        scene.Tap(Engine2D::RectTransform::Of(*overlay.CloseButton().GetGameObject()).ScreenRect().Center());
    }

    // An unfinished task is not asked for its result: the EXPECT has already recorded the failure,
    // and Failed is returned in its place.
    AdResult Result(Ovra::Task<AdResult>& show) {
        EXPECT_TRUE(world.RunUntil([&] { return show.IsCompleted(); }, 1.0));
        return show.IsCompleted() ? show.Result() : AdResult::Failed;
    }

    std::size_t Count(const std::string& tag) const {
        return world.host.native.Recorder()->Count("callCpp", tag);
    }

    TestSupport::UiTestScene scene;
    OvraTest::AdNetworksHost world;
    // Declared after the scene and the world because installing it needs both. It is a reference
    // only, and the last test here destroys such an overlay through its game object.
    Native::AdOverlay& overlay = Native::AdOverlay::Install(scene.Graph(), world.networks);
    std::shared_ptr<Ovra::AdMob> adMob =
        std::make_shared<Ovra::AdMob>(Ovra::PluginManager::Bridge(), Ovra::PluginManager::Logger(), [] {});
    std::shared_ptr<Ovra::IFullScreenAd> ad;
};

TEST_F(AdOverlayTest, AnInterstitialShowsItsNetworkFormatAndCountdownAndTheCloseButtonEndsIt) {
    auto& time = scene.headless.GetEngine().GetTime();
    // A scale other than the usual 1 shows at the end that the earlier value was restored and not
    // simply reset.
    time.SetTimeScale(0.5F);
    int gameClicks = 0;
    const auto* under = scene.AddButton("UnderTheAd", {0.0F, -300.0F}, {200.0F, 80.0F}, gameClicks);
    auto show = Show(&Ovra::AdMob::CreateInterstitialAd, "i");
    ASSERT_TRUE(overlay.IsShowing());
    EXPECT_EQ(overlay.Network().text(), "AdMob");
    EXPECT_EQ(overlay.Format().text(), "interstitial");
    EXPECT_EQ(overlay.Countdown().text(), "5");
    scene.headless.RunFor(2.0);
    EXPECT_EQ(overlay.Countdown().text(), "3") << "the countdown runs while game time is held";
    EXPECT_EQ(time.TimeScale(), 0.0F);
    // Game time is compared over a full second of engine time, so even a small leak past the zero
    // scale would show.
    const double gameTime = time.GameTime();
    scene.headless.RunFor(1.0);
    EXPECT_EQ(time.GameTime(), gameTime);
    scene.Tap(Engine2D::RectTransform::Of(*under->GetGameObject()).ScreenRect().Center());
    EXPECT_EQ(gameClicks, 0) << "the game under the ad cannot be touched";

    // Three of the five seconds have run, so this is an early close. For an interstitial that
    // still completes the show, while a rewarded ad closed at this point is canceled.
    TapClose();
    EXPECT_FALSE(overlay.IsShowing());
    EXPECT_EQ(Result(show), AdResult::Completed) << "an interstitial closed is a show completed";
    // The game's time scale is checked after one more engine step, not right after the tap.
    scene.headless.Step();
    EXPECT_EQ(time.TimeScale(), 0.5F) << "the game's own time scale comes back";
}

// One moment to press the close button, in seconds after the ad came up, and the result the game
// must then get.
struct RewardedCase {
    const char* name;
    double watchSeconds;
    AdResult expected;
};

class RewardedClose : public AdOverlayTest, public ::testing::WithParamInterface<RewardedCase> {};

TEST_P(RewardedClose, PaysOnlyWhenWatchedToTheEnd) {
    auto show = Show(&Ovra::AdMob::CreateRewardedAd, "r");
    EXPECT_EQ(overlay.Format().text(), "rewarded");
    // Only the scene's time runs here. The world's frames, which bring the result back to the
    // task, follow in Result().
    scene.headless.RunFor(GetParam().watchSeconds);
    EXPECT_TRUE(overlay.CloseButton().interactable()) << "the player may always leave";
    TapClose();
    EXPECT_EQ(Result(show), GetParam().expected);
}

// With a five-second ad the closes fall at 0, 4.9 and 5.05 seconds: two canceled, one completed.
// The margins keep the cases off the exact end, where the length of a frame would decide.
INSTANTIATE_TEST_SUITE_P(Closes, RewardedClose,
                         ::testing::Values(RewardedCase{"AtOnce", 0.0, AdResult::Canceled},
                                           RewardedCase{"JustBeforeTheEnd", AD_SECONDS - 0.1,
                                                        AdResult::Canceled},
                                           RewardedCase{"AtTheEnd", AD_SECONDS + 0.05, AdResult::Completed}),
                         [](const auto& info) { return std::string(info.param.name); });

// Here the shows end by the network's own timing. The player's close button still works, and the
// test uses both ways.
class SelfClosingAdTest : public AdOverlayTest {
protected:
    SelfClosingAdTest() : AdOverlayTest(false) {}
};

TEST_F(SelfClosingAdTest, AnAdThatEndsByItselfLeavesTheScreenAndAnEarlierPlayerCloseIsTheOnlyClose) {
    auto watched = Show(&Ovra::AdMob::CreateRewardedAd, "r");
    // A condition that is never true makes RunUntil simply pass the time: four of the five
    // seconds, so the ad must still be open.
    world.RunUntil([] { return false; }, AD_SECONDS - 1.0);
    EXPECT_FALSE(watched.IsCompleted()) << "not before its time";
    world.RunUntil([&] { return watched.IsCompleted(); }, AD_SECONDS + 1.0);
    ASSERT_TRUE(watched.IsCompleted());
    EXPECT_EQ(watched.Result(), AdResult::Completed);
    scene.headless.Step();
    EXPECT_FALSE(overlay.IsShowing());

    // The same ad object is loaded and shown a second time, this time to be closed by the player
    // at once.
    auto reload = ad->Load();
    ASSERT_TRUE(world.RunUntil([&] { return reload.IsCompleted(); }, 1.0));
    auto early = ad->Show();
    ASSERT_TRUE(world.RunUntil([&] { return world.networks->Screen()->Current().has_value(); }, 1.0));
    scene.headless.Step();
    TapClose();
    EXPECT_EQ(Result(early), AdResult::Canceled);
    // Six seconds carry the clock past the five-second end the network had planned for the second
    // show, so a leftover end has had its chance to act.
    world.RunUntil([] { return false; }, AD_SECONDS + 1.0);
    EXPECT_EQ(world.networks->Screen()->Shows(), 2);
    EXPECT_FALSE(world.networks->Screen()->Current()) << "the network's own end did not bring it back";
}

// The player's close and the network's own end may meet: whichever comes first is the one close.
TEST(AdScreenTest, AShowEndsOnceWhoeverEndsItAndAStaleEndLeavesTheNextShow) {
    // Uses the screen alone, with no networks or clock. Begin hands out an id for each show, and
    // both ways of ending one must name it.
    Native::AdScreen screen;
    std::vector<bool> told;
    const auto first =
        screen.Begin({"AdMob", "rewarded", true, AD_SECONDS}, [&](bool watched) { told.push_back(watched); });
    EXPECT_TRUE(screen.CloseByPlayer(first, true));
    EXPECT_FALSE(screen.End(first)) << "the network's later end is not a second close";
    EXPECT_FALSE(screen.CloseByPlayer(first, false));
    EXPECT_EQ(told, std::vector<bool>{true});

    // The second show is up while the first one's id is still in use by late callers. Matching ids
    // is what keeps their ends from taking down the wrong ad.
    const auto second = screen.Begin({"UnityAds", "placement v", true, AD_SECONDS},
                                     [&](bool watched) { told.push_back(watched); });
    EXPECT_FALSE(screen.End(first));
    EXPECT_FALSE(screen.CloseByPlayer(first, false)) << "a close meant for the old show";
    ASSERT_TRUE(screen.Current());
    EXPECT_TRUE(screen.End(second));
    EXPECT_FALSE(screen.CloseByPlayer(second, false)) << "ended by the network first";
    // Still one entry: the callback was told of the player's close of the first show, but End on
    // the second did not call it.
    EXPECT_EQ(told.size(), 1U);
    EXPECT_EQ(screen.Overlaps(), 0);
}

TEST_F(AdOverlayTest, TheNetworksGoingAwayMidAdAndTheOverlayGoingBothLeaveTheGameRunning) {
    auto& time = scene.headless.GetEngine().GetTime();
    auto show = Show(&Ovra::AdMob::CreateInterstitialAd, "i");
    ASSERT_EQ(time.TimeScale(), 0.0F);
    // The networks vanish with the ad still up, so no close will come from them. The overlay has
    // to hide and give the time scale back by itself.
    world.networks.reset();
    scene.headless.Step();
    EXPECT_FALSE(overlay.IsShowing());
    EXPECT_EQ(time.TimeScale(), 1.0F);

    // The second half needs its own scene and networks because those of the fixture are used up.
    // The show is begun directly on the screen, without an adapter.
    TestSupport::UiTestScene other;
    OvraTest::AdNetworksHost second(Settings(true));
    auto& gone = Native::AdOverlay::Install(other.Graph(), second.networks);
    second.networks->Screen()->Begin({"AdMob", "interstitial", false, AD_SECONDS});
    other.headless.Step();
    ASSERT_TRUE(gone.IsShowing());
    // The reverse case: the networks stay and the overlay goes. If it left without restoring the
    // scale, the game would stay frozen at 0.
    Engine2D::GameObject::Destroy(gone.GetGameObject());
    other.headless.Step();
    EXPECT_EQ(other.headless.GetEngine().GetTime().TimeScale(), 1.0F);
}

struct BannerCase {
    const char* name;
    std::int32_t screenWidth;
    std::int32_t screenHeight;
};

class BannerStripTest : public AdOverlayTest, public ::testing::WithParamInterface<BannerCase> {
protected:
    // The screen size is static and outlives the test, so without this later tests would be laid
    // out at the last case's size.
    void TearDown() override {
        Engine2D::Screen::SetSize(Engine2D::Screen::DefaultWidth, Engine2D::Screen::DefaultHeight);
    }
};

TEST_P(BannerStripTest, AVisibleBannerIsAStripWhereTheGamePlacedItWithItsNetworksName) {
    Engine2D::Screen::SetSize(GetParam().screenWidth, GetParam().screenHeight);
    // The strips are a component on the overlay's own game object, so they come with its
    // installation.
    auto& strips = *overlay.GetGameObject()->GetComponent<Native::BannerStrips>();
    auto banner = adMob->CreateBannerAd("b", Ovra::AdMobBannerAdSize::Normal);
    banner->SetPosition({20.0F, 810.0F});
    scene.headless.Step();
    EXPECT_TRUE(strips.Visible().empty()) << "hidden until made visible";

    banner->SetIsVisible(true);
    scene.headless.Step();
    ASSERT_EQ(strips.Visible().size(), 1U);
    const auto strip = strips.Visible()[0];
    // The same pixel numbers are expected at all three sizes: 320 by 50 at (20, 810), whether the
    // screen is 540 or 1080 wide. A strip that scaled with the interface would fail the doubled
    // case.
    const auto rect = Engine2D::RectTransform::Of(*strip.object).ScreenRect();
    EXPECT_NEAR(rect.x, 20.0F, 0.01F);
    EXPECT_NEAR(rect.y, 810.0F, 0.01F) << "pixels from the top of the view";
    EXPECT_NEAR(rect.width, 320.0F, 0.01F);
    EXPECT_NEAR(rect.height, 50.0F, 0.01F);
    EXPECT_EQ(strip.label->text(), "AdMob");

    banner->SetIsVisible(false);
    scene.headless.Step();
    EXPECT_TRUE(strips.Visible().empty());
}

INSTANTIATE_TEST_SUITE_P(Screens, BannerStripTest,
                         ::testing::Values(BannerCase{"Reference", 540, 960},
                                           BannerCase{"Doubled", 1080, 1920}, BannerCase{"Wide", 900, 960}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
