// The menu through its scene: what each button opens and reports, the locked and bought modes, the chips
// shown, the music, the promotion once per run, and the dialogs it opens by itself in their order.
#include "Data/Prefs.h"
#include "Engine2D/ApplicationFocus.h"
#include "Engine2D/Log.h"
#include "Engine2D/RecordingLinkOpener.h"
#include "Engine2D/Ui/HorizontalScrollSnap.h"
#include "Engine2D/Ui/Text.h"
#include "UI/BetDialog.h"
#include "UI/Dialog/PromotionAdsDialog.h"
#include "UI/Dialog/SelectNumPlayerOfflineDialog.h"
#include "UI/Dialog/SettingDialogV3.h"
#include "UI/Dialog/ShopDialogV2.h"
#include "UI/Dialog/UnLockModeDialog.h"
#include "UI/Dialog/WelcomGiftDialogV2.h"
#include "UI/MenuEconomyView.h"
#include "UI/MultilingualText.h"
#include "UI/ShellFeatures.h"
#include "UI/SoundManager.h"
#include "support/ShellHost.h"

#include <gtest/gtest.h>
#include <type_traits>

namespace {

using TestSupport::ShellHost;

// Each test gets a fresh host, and so its own stored values, recorded calls and analytics lines.
// Values that shape the menu are written before the launch.
class MenuTest : public testing::Test {
protected:
    // The menu after a launch, with its first dialogs out of the way.
    void OpenMenu() {
        // A failed ASSERT leaves only OpenMenu and marks the test failed; the calling test still
        // goes on.
        ASSERT_TRUE(host.Launch());
        // The recorded features hold the menu's callback here when the gift was asked for. Running
        // it tells the menu that the gift has closed, so that it goes on with what comes next.
        if (host.features->closeGift) {
            host.features->closeGift();
        }
        // The launch's own calls are dropped, so a test can compare the list exactly with what its
        // button caused.
        host.features->calls.clear();
    }
    // Counts whole lines equal to the given one, so a mode reported twice gives 2 and fails a
    // check for 1.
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
    // The one call the press may cause, written as the features record it: the method's name and,
    // where it has one, its argument.
    const char* call;
    // The analytics line the press sends, if any.
    const char* tracked;
};

class MenuButton : public MenuTest, public testing::WithParamInterface<ButtonCase> {};

TEST_P(MenuButton, OpensWhatItIsForAndReportsTheMode) {
    const ButtonCase& c = GetParam();
    // Both flags go into the store before the launch, so the menu comes up with the locked or
    // bought button the case taps.
    host.store->SetInt(Prefs::unlock_block_mode, c.blockBought ? 1 : 0);
    host.store->SetInt(Prefs::unlock_allfives_mode, c.allFivesBought ? 1 : 0);
    OpenMenu();
    ASSERT_TRUE(host.Tap(c.button)) << c.button << " is not shown";
    // The whole list is compared, so a second call or an additional dialog fails the case as well.
    EXPECT_EQ(host.features->calls, (std::vector<std::string>{c.call}));
    // An empty text skips the check. It does not assert that nothing was sent.
    if (*c.tracked != '\0') {
        EXPECT_EQ(TrackedModes(c.tracked), 1U) << c.tracked;
    }
}

// A locked and a bought mode are two different buttons, so each mode has a case for both. The
// unlock call carries 1 for Block and 0 for All Fives, and the locked All Fives case has Block
// bought, which shows that one purchase does not open the other mode.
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
                             // Either flag adds the suffix, so the locked All Fives case is named
                             // AllFivesGameLockBought because Block is bought there. The button
                             // names already differ, which keeps the test names unique as gtest
                             // requires.
                             return std::string(info.param.button) +
                                    (info.param.blockBought || info.param.allFivesBought ? "Bought" : "");
                         });

TEST_F(MenuTest, AModeButtonSetsTheModeBeforeTheBetDialogOpens) {
    host.store->SetInt(Prefs::unlock_allfives_mode, 1);
    OpenMenu();
    ASSERT_TRUE(host.Tap("AllFivesGame"));
    // The recorded features open no real bet dialog, so the mode found here was set by the menu's
    // button.
    EXPECT_EQ(DataManager::Instance()->matchInfo.mode, GameConfigs::GameMode::AllFives);
}

TEST_F(MenuTest, ShowsTheChipsAndEachModeInItsLockedOrBoughtLook) {
    host.store->SetInt(Prefs::user_chip, 1234);
    host.store->SetInt(Prefs::unlock_block_mode, 1);
    OpenMenu();
    auto* menu = host.Menu();
    // The number and its label are checked apart, since one could be right while the other still
    // shows an old value.
    EXPECT_EQ(menu->Chip(), 1234);
    EXPECT_EQ(menu->chipText->text(), "1234");
    EXPECT_TRUE(menu->blockGameUnLock.object->ActiveSelf());
    EXPECT_FALSE(menu->blockGameLock.object->ActiveSelf());
    EXPECT_FALSE(menu->allFivesUnLock.object->ActiveSelf());
    EXPECT_TRUE(menu->allFivesLock.object->ActiveSelf());
    EXPECT_EQ(menu->allFivesLock.label->text(), "All Fives");

    // A dialog that unlocks a mode and spends chips refreshes the menu through it.
    host.store->SetInt(Prefs::unlock_allfives_mode, 1);
    // The flag was stored while the menu was already open; this call makes the menu swap the
    // locked look for the bought one.
    menu->UnlockMode();
    // As after spending 1000 of the 1234 chips: the label has to read 234 at once, without a frame
    // in between.
    menu->SetChip(234);
    EXPECT_TRUE(menu->allFivesUnLock.object->ActiveSelf());
    EXPECT_FALSE(menu->allFivesLock.object->ActiveSelf());
    EXPECT_EQ(menu->chipText->text(), "234");
}

TEST_F(MenuTest, TheDecorativeTileBobsAfterASecond) {
    OpenMenu();
    auto* tile = host.Menu()->dominoAnimation;
    // The resting height is read before the delay has passed, while the tile has not yet moved,
    // and both later heights are measured against it.
    const float rest = tile->GetTransform().LocalPosition().y;
    // The delay plus one bob time ends at the top of the movement, and one more bob time brings
    // the tile back to rest. The tolerance of 0.02 leaves room for where the frames fall.
    host.headless.RunFor(MenuSceneController::TILE_BOB_DELAY + MenuSceneController::TILE_BOB_SECONDS);
    EXPECT_NEAR(tile->GetTransform().LocalPosition().y - rest, MenuSceneController::TILE_BOB_HEIGHT, 0.02F);
    host.headless.RunFor(MenuSceneController::TILE_BOB_SECONDS);
    EXPECT_NEAR(tile->GetTransform().LocalPosition().y - rest, 0.0F, 0.02F);
}

TEST_F(MenuTest, TheMenuMusicStartsAtTheStoredVolume) {
    // With the music stored as 0 the clip is still loaded and playing, only at volume 0: the
    // setting silences the music and does not stop it.
    host.store->SetInt(Prefs::music, 0);
    OpenMenu();
    ASSERT_NE(SoundManager::instance, nullptr);
    const auto* music = SoundManager::instance->musicSource;
    EXPECT_EQ(music->Clip()->Name(), MenuSceneController::MENU_MUSIC);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FLOAT_EQ(music->Volume(), 0.0F);
}

TEST_F(MenuTest, TheBannerShowsOnceTheWelcomeGiftHasGone) {
    // Launch is used directly because OpenMenu would close the gift, and the count of 0 banners
    // before that moment is half of what is tested.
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
        // Losing the focus and then gaining it stands for one trip to another app, so each run of
        // the lambda may add one ad at most.
        Engine2D::ApplicationFocus::Notify(false);
        Engine2D::ApplicationFocus::Notify(true);
    };
    // The launch itself must not count as a return, so the counter is still 0 before the first
    // trip.
    EXPECT_EQ(host.features->ads->openAds, 0) << "not at the first start";
    awayAndBack();
    EXPECT_EQ(host.features->ads->openAds, 1);

    host.Load(Configs::SCENE_GAME_OFFLINE);
    host.headless.RunFor(0.1);
    awayAndBack();
    // Still 1: the second trip was made at the table and added nothing.
    EXPECT_EQ(host.features->ads->openAds, 1);
}

// The promotion takes the first menu visit of a run, and the gift waits until it is closed.
TEST_F(MenuTest, ThePromotionOpensOnTheFirstVisitOfARunOnlyAndTheGiftWaitsForIt) {
    // The switch has to be set before the launch, because the menu decides on its first visit
    // whether to open the promotion.
    host.remote->values["starhaven_promotion"] = true;
    ASSERT_TRUE(host.Launch());
    auto* promotion = host.Engine().GetSceneGraph().FindObjectOfType<PromotionAdsDialog>();
    ASSERT_NE(promotion, nullptr);
    EXPECT_EQ(host.features->Count("ShowWelcomeGift"), 0U);

    // A point close to the screen's corner, outside the dialog. The step lets the touch be handled
    // before the dialog is asked whether it is hiding.
    host.headless.Tap({12.0F, 12.0F});
    host.headless.Step();
    EXPECT_FALSE(promotion->IsHiding()) << "a touch outside does not close the promotion";
    ASSERT_TRUE(host.Tap("Close"));
    // Gives the dialog time to hide and leave the scene; the gift is asked for after that, which
    // takes its count from 0 to 1.
    host.headless.RunFor(0.2);
    EXPECT_EQ(host.Engine().GetSceneGraph().FindObjectOfType<PromotionAdsDialog>(), nullptr);
    EXPECT_EQ(host.features->Count("ShowWelcomeGift"), 1U);

    // A second visit within the same run. The promotion stays away, while the gift, which was
    // asked for but not given, is asked for again and brings the count to 2.
    host.Load(Configs::SCENE_MENU);
    host.headless.RunFor(0.1);
    EXPECT_EQ(host.Engine().GetSceneGraph().FindObjectOfType<PromotionAdsDialog>(), nullptr);
    EXPECT_EQ(host.features->Count("ShowWelcomeGift"), 2U) << "the gift is still not given";
}

TEST_F(MenuTest, WithThePromotionSwitchedOffTheGiftOpensAtOnce) {
    // No remote value is set here, so this also covers what the menu does when the switch is
    // absent.
    ASSERT_TRUE(host.Launch());
    EXPECT_EQ(host.Engine().GetSceneGraph().FindObjectOfType<PromotionAdsDialog>(), nullptr);
    EXPECT_EQ(host.features->Count("ShowWelcomeGift"), 1U);
}

TEST_F(MenuTest, ThePromotionButtonOpensTheBuildsLink) {
    host.remote->values["starhaven_promotion"] = true;
    auto links = std::make_shared<Engine2D::RecordingLinkOpener>();
    // The recorder has to be current before the tap, so that the link is noted in it and can be
    // compared.
    Engine2D::LinkOpener::SetCurrent(links);
    ASSERT_TRUE(host.Launch());
    ASSERT_TRUE(host.Tap("promotion_join"));
    EXPECT_EQ(links->Links(), (std::vector<std::string>{"https://dominoes.example/promotion"}));
    // The current opener is shared beyond this test, so the recorder is taken out again.
    Engine2D::LinkOpener::SetCurrent(nullptr);
}

// With the build's own features each menu button opens its dialog on the menu's canvas (the shop with the
// menu's chip bar following it); the bet dialog's new game then goes through the loading scene and its
// interstitial to the table.
TEST_F(MenuTest, WithTheBuildsOwnFeaturesTheMenuOpensTheEconomyDialogs) {
    // 80 chips cover the stake of 50 that the bet dialog ends up with below.
    host.store->SetInt(Prefs::user_chip, 80);
    OpenMenu();
    // Switched only after OpenMenu, so the launch's gift still went through the recorded features
    // and could be closed there. From here on the buttons reach the real dialogs, while the ads
    // stay with the recorded service used further down.
    Dominoes::UI::IShellFeatures::SetCurrent(nullptr);
    auto& graph = host.Engine().GetSceneGraph();
    ASSERT_TRUE(host.Tap("ShopButton"));
    auto* shop = graph.FindObjectOfType<ShopDialogV2>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->menuScene, host.Menu()) << "the menu's chip bar follows the shop";
    shop->Hide();
    host.headless.RunFor(1.0);
    // The second argument is a null pointer that only carries the dialog's type. The checks are
    // EXPECT because gtest's ASSERT cannot be used in a function that returns a value; a missing
    // dialog comes back as null, which the callers test before using it.
    const auto open = [&](const char* button, auto* type) {
        using D = std::remove_pointer_t<decltype(type)>;
        EXPECT_TRUE(host.Tap(button)) << button;
        host.headless.RunFor(0.2);
        auto* dialog = graph.FindObjectOfType<D>();
        EXPECT_NE(dialog, nullptr) << button;
        return dialog;
    };
    if (auto* unlock = open("BlockGameLock", static_cast<UnLockModeDialog*>(nullptr))) {
        unlock->OnNoClicked();
    }
    // The closing dialog gets time to go before the next button is tapped.
    host.headless.RunFor(0.5);
    if (auto* quick = open("QuickGame", static_cast<SelectNumPlayerOfflineDialog*>(nullptr))) {
        quick->Hide();
    }
    host.headless.RunFor(0.5);
    BetDialog* bet = open("DrawGame", static_cast<BetDialog*>(nullptr));
    ASSERT_NE(bet, nullptr);
    // The dialog must hold the view that belongs to this very menu, so the addresses are compared.
    EXPECT_EQ(bet->menuScene.Get(), &Dominoes::UI::MenuEconomyView::Of(*host.Menu()));
    // One move of the snapping list selects the stake of 50 that the match is checked for at the
    // end. The half second lets the list come to rest before the button is tapped.
    bet->snapperInside->NextScreen();
    host.headless.RunFor(0.5);
    ASSERT_TRUE(host.Tap("dialog_betvalue_new"));
    ASSERT_TRUE(host.RunUntilIn(Configs::SCENE_LOADING, 2.0));
    // One more frame in the loading scene, so that it has asked for its interstitial before the
    // callback is looked for.
    host.headless.Step();
    ASSERT_TRUE(host.features->ads->pendingInterstitial) << "the loading scene asks for its interstitial";
    // The loading scene waits for the ad's result; handing it Completed lets it go on to the
    // table.
    host.features->ads->pendingInterstitial(Ovra::AdResult::Completed);
    ASSERT_TRUE(host.RunUntilIn(Configs::SCENE_GAME_OFFLINE, 2.0));
    // The choices have to survive two scene changes: the mode comes from the menu's button and the
    // stake from the bet dialog.
    const auto& match = DataManager::Instance()->matchInfo;
    EXPECT_EQ(match.mode, GameConfigs::GameMode::Draw);
    EXPECT_EQ(match.betValue, 50);
    EXPECT_EQ(match.state, 0);
}

// The build's welcome gift opens on the menu and pays at once; the menu's next dialogs wait until it has
// gone.
TEST_F(MenuTest, TheBuildsWelcomeGiftPaysAtOnceAndLetsTheMenuGoOnWhenItCloses) {
    ASSERT_TRUE(host.Launch());
    // This callback is left uncalled on purpose: the menu keeps waiting on its own request while
    // the test opens the real gift with a callback of its own.
    ASSERT_TRUE(host.features->closeGift) << "the first menu of a version asks for the gift";
    int wentOn = 0;
    Dominoes::UI::ShellFeatures().ShowWelcomeGift(*host.Menu(), [&wentOn] { ++wentOn; });
    host.headless.RunFor(0.5);
    auto* gift = host.Engine().GetSceneGraph().FindObjectOfType<WelcomGiftDialogV2>();
    ASSERT_NE(gift, nullptr);
    // All three are read while the dialog is still open: 50 chips are paid and the gift is marked
    // as taken, yet the callback has not run.
    EXPECT_EQ(host.store->GetInt(Prefs::user_chip, 0), 50);
    EXPECT_EQ(host.store->GetInt(Prefs::welcom_gift, 0), 1);
    EXPECT_EQ(wentOn, 0);
    // A touch outside closes the gift, unlike the promotion. Only then does the callback run,
    // once.
    gift->OnOutSideClicked();
    host.headless.RunFor(0.5);
    EXPECT_EQ(wentOn, 1);
    EXPECT_EQ(host.Menu()->Chip(), 50);
}

} // namespace
