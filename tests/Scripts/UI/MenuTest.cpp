// The menu through its scene: what each button opens and reports, the locked and bought modes, the chips
// shown, the music, the promotion once per run, and the dialogs it opens by itself in their order.
#include "Data/Prefs.h"
#include "Engine2D/ApplicationFocus.h"
#include "Engine2D/Log.h"
#include "Engine2D/RecordingLinkOpener.h"
#include "Engine2D/Ui/Text.h"
#include "UI/Dialog/PromotionAdsDialog.h"
#include "UI/Dialog/SettingDialogV3.h"
#include "UI/Dialog/ShopDialogV2.h"
#include "UI/MultilingualText.h"
#include "UI/SoundManager.h"
#include "support/ShellHost.h"

#include <gtest/gtest.h>

namespace {

using TestSupport::ShellHost;

class MenuTest : public testing::Test {
protected:
    // The menu after a launch, with its first dialogs out of the way.
    void OpenMenu() {
        ASSERT_TRUE(host.Launch());
        if (host.features->closeGift) {
            host.features->closeGift();
        }
        host.features->calls.clear();
    }
    std::size_t TrackedModes(const std::string& line) const {
        const auto lines = host.analytics.Lines();
        return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
    }

    ShellHost host;
};

struct ButtonCase {
    const char* button;
    // Modes bought beforehand: Block, All Fives.
    bool blockBought;
    bool allFivesBought;
    const char* call;
    // The analytics line the press sends, if any.
    const char* tracked;
};

class MenuButton : public MenuTest, public testing::WithParamInterface<ButtonCase> {};

TEST_P(MenuButton, OpensWhatItIsForAndReportsTheMode) {
    const ButtonCase& c = GetParam();
    host.store->SetInt(Prefs::unlock_block_mode, c.blockBought ? 1 : 0);
    host.store->SetInt(Prefs::unlock_allfives_mode, c.allFivesBought ? 1 : 0);
    OpenMenu();
    ASSERT_TRUE(host.Tap(c.button)) << c.button << " is not shown";
    EXPECT_EQ(host.features->calls, (std::vector<std::string>{c.call}));
    if (*c.tracked != '\0') {
        EXPECT_EQ(TrackedModes(c.tracked), 1U) << c.tracked;
    }
}

INSTANTIATE_TEST_SUITE_P(Buttons, MenuButton,
                         testing::Values(ButtonCase{"DrawGame", false, false, "ShowBetDialog",
                                                    "track_mode scene_menu success Draw"},
                                         ButtonCase{"BlockGameLock", false, false, "ShowUnLockModeDialog 1",
                                                    "track_mode scene_menu fail Block"},
                                         ButtonCase{"BlockGame", true, false, "ShowBetDialog",
                                                    "track_mode scene_menu success Block"},
                                         ButtonCase{"AllFivesGameLock", true, false, "ShowUnLockModeDialog 0",
                                                    "track_mode scene_menu fail AllFives"},
                                         ButtonCase{"AllFivesGame", false, true, "ShowBetDialog",
                                                    "track_mode scene_menu success AllFives"},
                                         ButtonCase{"ChipBar", false, false, "ShowShop", ""},
                                         ButtonCase{"ShopButton", false, false, "ShowShop", ""},
                                         ButtonCase{"QuickGame", false, false, "ShowSelectNumPlayer", ""}),
                         [](const auto& info) {
                             return std::string(info.param.button) +
                                    (info.param.blockBought || info.param.allFivesBought ? "Bought" : "");
                         });

TEST_F(MenuTest, AModeButtonSetsTheModeBeforeTheBetDialogOpens) {
    host.store->SetInt(Prefs::unlock_allfives_mode, 1);
    OpenMenu();
    ASSERT_TRUE(host.Tap("AllFivesGame"));
    EXPECT_EQ(DataManager::Instance()->matchInfo.mode, GameConfigs::GameMode::AllFives);
}

TEST_F(MenuTest, ShowsTheChipsAndEachModeInItsLockedOrBoughtLook) {
    host.store->SetInt(Prefs::user_chip, 1234);
    host.store->SetInt(Prefs::unlock_block_mode, 1);
    OpenMenu();
    auto* menu = host.Menu();
    EXPECT_EQ(menu->Chip(), 1234);
    EXPECT_EQ(menu->chipText->text(), "1234");
    EXPECT_TRUE(menu->blockGameUnLock->ActiveSelf());
    EXPECT_FALSE(menu->blockGameLock->ActiveSelf());
    EXPECT_FALSE(menu->allFivesUnLock->ActiveSelf());
    EXPECT_TRUE(menu->allFivesLock->ActiveSelf());
    EXPECT_EQ(menu->txtAllFivesGameLock->text(), "All Fives");

    // A dialog that unlocks a mode and spends chips refreshes the menu through it.
    host.store->SetInt(Prefs::unlock_allfives_mode, 1);
    menu->UnlockMode();
    menu->SetChip(234);
    EXPECT_TRUE(menu->allFivesUnLock->ActiveSelf());
    EXPECT_FALSE(menu->allFivesLock->ActiveSelf());
    EXPECT_EQ(menu->chipText->text(), "234");
}

TEST_F(MenuTest, TheDecorativeTileBobsAfterASecond) {
    OpenMenu();
    auto* tile = host.Menu()->dominoAnimation;
    const float rest = tile->GetTransform().LocalPosition().y;
    host.headless.RunFor(MenuSceneController::TILE_BOB_DELAY + MenuSceneController::TILE_BOB_SECONDS);
    EXPECT_NEAR(tile->GetTransform().LocalPosition().y - rest, MenuSceneController::TILE_BOB_HEIGHT, 0.02F);
    host.headless.RunFor(MenuSceneController::TILE_BOB_SECONDS);
    EXPECT_NEAR(tile->GetTransform().LocalPosition().y - rest, 0.0F, 0.02F);
}

TEST_F(MenuTest, TheMenuMusicStartsAtTheStoredVolume) {
    host.store->SetInt(Prefs::music, 0);
    OpenMenu();
    ASSERT_NE(SoundManager::instance, nullptr);
    const auto* music = SoundManager::instance->musicSource;
    EXPECT_EQ(music->Clip()->Name(), MenuSceneController::MENU_MUSIC);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FLOAT_EQ(music->Volume(), 0.0F);
}

TEST_F(MenuTest, TheBannerShowsOnceTheWelcomeGiftHasGone) {
    ASSERT_TRUE(host.Launch());
    EXPECT_EQ(host.features->Count("ShowWelcomeGift"), 1U);
    EXPECT_EQ(host.features->ads->banners, 0);
    host.features->closeGift();
    EXPECT_EQ(host.features->ads->banners, 1);
}

// Back from another app: the menu shows the app-open ad; the table, mid-hand, does not.
TEST_F(MenuTest, ReturningToTheMenuFromAnotherAppShowsTheAppOpenAdButNotAtTheTable) {
    OpenMenu();
    const auto awayAndBack = [] {
        Engine2D::ApplicationFocus::Notify(false);
        Engine2D::ApplicationFocus::Notify(true);
    };
    EXPECT_EQ(host.features->ads->openAds, 0) << "not at the first start";
    awayAndBack();
    EXPECT_EQ(host.features->ads->openAds, 1);

    host.Load(Configs::SCENE_GAME_OFFLINE);
    host.headless.RunFor(0.1);
    awayAndBack();
    EXPECT_EQ(host.features->ads->openAds, 1);
}

// The promotion takes the first menu visit of a run, and the gift waits until it is closed.
TEST_F(MenuTest, ThePromotionOpensOnTheFirstVisitOfARunOnlyAndTheGiftWaitsForIt) {
    host.remote->values["starhaven_promotion"] = true;
    ASSERT_TRUE(host.Launch());
    auto* promotion = host.Engine().GetSceneGraph().FindObjectOfType<PromotionAdsDialog>();
    ASSERT_NE(promotion, nullptr);
    EXPECT_EQ(host.features->Count("ShowWelcomeGift"), 0U);

    host.headless.Tap({12.0F, 12.0F});
    host.headless.Step();
    EXPECT_FALSE(promotion->IsHiding()) << "a touch outside does not close the promotion";
    ASSERT_TRUE(host.Tap("Close"));
    host.headless.RunFor(0.2);
    EXPECT_EQ(host.Engine().GetSceneGraph().FindObjectOfType<PromotionAdsDialog>(), nullptr);
    EXPECT_EQ(host.features->Count("ShowWelcomeGift"), 1U);

    host.Load(Configs::SCENE_MENU);
    host.headless.RunFor(0.1);
    EXPECT_EQ(host.Engine().GetSceneGraph().FindObjectOfType<PromotionAdsDialog>(), nullptr);
    EXPECT_EQ(host.features->Count("ShowWelcomeGift"), 2U) << "the gift is still not given";
}

TEST_F(MenuTest, WithThePromotionSwitchedOffTheGiftOpensAtOnce) {
    ASSERT_TRUE(host.Launch());
    EXPECT_EQ(host.Engine().GetSceneGraph().FindObjectOfType<PromotionAdsDialog>(), nullptr);
    EXPECT_EQ(host.features->Count("ShowWelcomeGift"), 1U);
}

TEST_F(MenuTest, ThePromotionButtonOpensTheBuildsLink) {
    host.remote->values["starhaven_promotion"] = true;
    auto links = std::make_shared<Engine2D::RecordingLinkOpener>();
    Engine2D::LinkOpener::SetCurrent(links);
    ASSERT_TRUE(host.Launch());
    ASSERT_TRUE(host.Tap("promotion_join"));
    EXPECT_EQ(links->Links(), (std::vector<std::string>{"https://dominoes.example/promotion"}));
    Engine2D::LinkOpener::SetCurrent(nullptr);
}

// Until the bet dialog exists, the build's own features start a new game of the mode for no stake, through
// the loading scene and its interstitial, as the bet dialog would; the shop opens over the menu.
TEST_F(MenuTest, WithTheBuildsOwnFeaturesAModeButtonStartsItsTableForNoStake) {
    Engine2D::ScopedLogCapture log;
    OpenMenu();
    Dominoes::UI::IShellFeatures::SetCurrent(nullptr);
    ASSERT_TRUE(host.Tap("ShopButton"));
    auto* shop = host.Engine().GetSceneGraph().FindObjectOfType<ShopDialogV2>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->menuScene, host.Menu()) << "the menu's chip bar follows the shop";
    EXPECT_TRUE(host.In(Configs::SCENE_MENU));
    shop->Hide();
    host.headless.RunFor(1.0);

    ASSERT_TRUE(host.Tap("DrawGame"));
    EXPECT_TRUE(log->Contains("The bet dialog is not built yet"));
    ASSERT_TRUE(host.RunUntilIn(Configs::SCENE_LOADING, 2.0));
    host.headless.Step();
    ASSERT_TRUE(host.features->ads->pendingInterstitial) << "the loading scene asks for its interstitial";
    host.features->ads->pendingInterstitial(Ovra::AdResult::Completed);
    ASSERT_TRUE(host.RunUntilIn(Configs::SCENE_GAME_OFFLINE, 2.0));
    const auto& match = DataManager::Instance()->matchInfo;
    EXPECT_EQ(match.mode, GameConfigs::GameMode::Draw);
    EXPECT_EQ(match.betValue, 0);
    EXPECT_EQ(match.state, 0);
}

} // namespace
