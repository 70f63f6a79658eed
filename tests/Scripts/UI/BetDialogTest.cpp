// The match setup through its dialogs on a headless menu: the bet dialog's saved game, pager, continue and
// new game with the balance check, the new-game question, the unlock offer and the quick start.
#include "UI/BetDialog.h"

#include "Data/MatchInfo.h"
#include "Data/Stakes.h"
#include "Engine2D/Log.h"
#include "Engine2D/Ui/HorizontalScrollSnap.h"
#include "Engine2D/Ui/Text.h"
#include "UI/Dialog/GetMoneyVideoDialog.h"
#include "UI/Dialog/NewGameDialog.h"
#include "UI/Dialog/RuleDialog.h"
#include "UI/Dialog/SelectNumPlayerOfflineDialog.h"
#include "UI/Dialog/UnLockModeDialog.h"
#include "support/EconomyTestScene.h"

#include <gtest/gtest.h>

namespace {

using GameMode = GameConfigs::GameMode;
using TestSupport::EconomyTestScene;

// A saved Draw game: round 3 under way, 40 points to 25, started for `bet`.
void SaveDrawGame(std::int32_t bet) {
    auto& store = Engine2D::KeyValueStore::Current();
    store.SetInt(Prefs::time_draw, 1700000000);
    // The stored counter is one behind the round on screen: 2 here reads as round 3.
    store.SetInt(Prefs::round_draw_count, 2);
    store.SetInt(Prefs::user_draw_total_score, 40);
    store.SetInt(Prefs::bot_draw_total_score, 25);
    store.SetInt(Prefs::user_betvalue, bet);
}

// Owns a menu scene with a starting balance, 1000 chips unless a derived fixture passes another,
// and opens the bet dialog on it for a given mode.
class BetDialogTest : public testing::Test {
protected:
    explicit BetDialogTest(std::int32_t chips = 1000) : scene(chips) {}

    BetDialog& OpenBet(GameMode mode = GameMode::Draw) {
        // The mode goes in before the dialog is created, so the dialog opens on that mode's saved
        // game.
        scene.progress->matchInfo.mode = mode;
        return scene.Open(BetDialog::Create(scene.menu));
    }
    // Turns the pager by its right arrow, each turn settled.
    void TurnRight(BetDialog& dialog, int pages) {
        for (int i = 0; i < pages; ++i) {
            scene.PressNamed(dialog, "Right");
            // Lets the page finish sliding before the next press, so that each press turns exactly
            // one page.
            scene.RunFor(0.4);
        }
    }
    const MatchInfo& Info() const { return scene.progress->matchInfo; }

    EconomyTestScene scene;
};

TEST_F(BetDialogTest, WithoutASavedGameContinueIsHiddenAndNewSitsHalfAUnitHigher) {
    // Opens the dialog with or without a save and returns the height of the New button. A save
    // stays in the store afterwards, so the call without one has to come first.
    const auto newY = [this](bool saved) {
        if (saved) {
            SaveDrawGame(50);
        }
        BetDialog& dialog = OpenBet();
        EXPECT_EQ(dialog.continueButton->ActiveSelf(), saved);
        const float y = Engine2D::RectTransform::Of(*dialog.NewButton).anchoredPosition().y;
        dialog.Hide();
        // Gives the hidden dialog time to go before the next call opens another.
        scene.RunFor(0.2);
        return y;
    };
    // Two separate statements fix the order; as operands of one subtraction the calls could run
    // either way round, and the save would leak into the case without one.
    const float without = newY(false);
    const float with = newY(true);
    // A larger y is higher up, so the button without a save must sit above the other by exactly
    // the raise.
    EXPECT_FLOAT_EQ(without - with, BetDialog::NEW_BUTTON_RAISE);
}

TEST_F(BetDialogTest, ASavedGameShowsItsNextRoundAndPointsAndEachPageItsStake) {
    SaveDrawGame(50);
    BetDialog& dialog = OpenBet();
    EXPECT_EQ(dialog.textInfo->text(), "Saved game: round 3, your points 40");
    // Stops the test if the number of labels is off, so the comparison below speaks about the four
    // expected pages.
    ASSERT_EQ(dialog.betValueText.size(), 4U);
    std::vector<std::string> labels;
    for (auto* label : dialog.betValueText) {
        labels.push_back(label->text());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"0", "50", "500", "2500"}));
}

TEST_F(BetDialogTest, ASavedHandCounterAtItsLimitShowsTheNextRoundWithoutWrapping) {
    SaveDrawGame(50);
    // The largest 32-bit signed value: adding the 1 for the next round in that type would
    // overflow, so the dialog has to count in a wider one to reach 2147483648.
    Engine2D::KeyValueStore::Current().SetInt(Prefs::round_draw_count, 2147483647);
    EXPECT_EQ(OpenBet().textInfo->text(), "Saved game: round 2147483648, your points 40");
}

TEST_F(BetDialogTest, EachPageOfThePagerReadsAsItsStake) {
    BetDialog& dialog = OpenBet();
    // The list starts with the stake of the page shown on opening, 0, and each turn to the right
    // adds the next.
    std::vector<std::int32_t> stakes{dialog.ChosenBet()};
    for (int page = 1; page < 4; ++page) {
        TurnRight(dialog, 1);
        stakes.push_back(dialog.ChosenBet());
    }
    EXPECT_EQ(stakes, (std::vector<std::int32_t>{0, 50, 500, 2500}));
    EXPECT_EQ(scene.dialogs.Clicks(), 3U) << "each arrow clicks once";
}

TEST_F(BetDialogTest, ADragAcrossThePagerTurnsItToTheNextStake) {
    BetDialog& dialog = OpenBet();
    auto* pager = EconomyTestScene::Child(*dialog.GetGameObject(), "Pager");
    const Engine2D::Vector2 middle = Engine2D::RectTransform::Of(*pager).ScreenRect().Center();
    auto& headless = scene.dialogs.Headless();
    headless.Press(middle);
    // Five moves of 24 units, a frame after each, carry the pointer 120 to the left, so the pager
    // sees a gradual drag and not one jump.
    for (int step = 1; step <= 5; ++step) {
        headless.Move(middle - Engine2D::Vector2{24.0F * static_cast<float>(step), 0.0F});
        headless.Step();
    }
    // Released exactly where the last move ended, 5 * 24 = 120, so letting go adds no movement of
    // its own.
    headless.Release(middle - Engine2D::Vector2{120.0F, 0.0F});
    // The pager needs time to snap to the page before its number and stake are read.
    scene.RunFor(0.5);
    EXPECT_EQ(dialog.snapperInside->currentPage(), 1);
    EXPECT_EQ(dialog.ChosenBet(), 50);
}

TEST_F(BetDialogTest, HelpOpensTheRulesOfTheChosenModeOverTheStillOpenDialog) {
    BetDialog& dialog = OpenBet(GameMode::AllFives);
    scene.PressNamed(dialog, "dialog_rule_title");
    scene.RunFor(0.2);
    const auto rules = scene.Showing<RuleDialog>();
    ASSERT_EQ(rules.size(), 1U);
    // Compares the translation key instead of the shown text, so the check does not depend on the
    // language.
    EXPECT_EQ(rules[0]->textMode->multilingual_key, "dialog_select_game_mode_button_all_five_key");
    EXPECT_TRUE(scene.IsShowing<BetDialog>());
}

TEST_F(BetDialogTest, ANewGameTakesThePagesStakeAndGoesToTheTableThroughAnInterstitial) {
    BetDialog& dialog = OpenBet(GameMode::Block);
    // Two turns from the first page pass 50 and stop at 500.
    TurnRight(dialog, 2);
    scene.PressNamed(dialog, "dialog_betvalue_new");
    scene.Step();
    EXPECT_EQ(Info().betValue, 500);
    // State 0 marks a new game; the tests that continue a saved one expect 1.
    EXPECT_EQ(Info().state, 0);
    EXPECT_EQ(Info().numReadyPlayer, 2);
    EXPECT_EQ(Info().numPlayer, 2);
    EXPECT_EQ(Info().winScore, 100);
    EXPECT_EQ(Info().mode, GameMode::Block);
    // The stake is written to the store as well as to the match info, because a later run can
    // continue from the store alone.
    EXPECT_EQ(EconomyTestScene::Stored(Prefs::user_betvalue), 500);
    EXPECT_EQ(EconomyTestScene::Chips(), 1000) << "the table takes the stake when the game starts";
    EXPECT_EQ(scene.TableLoadsAfterTheFades(), 1);
    // Ids are replaced by <id> so the events can be compared as plain text. The vectors must match
    // in order too: the bet first, then the chips going out, then what they buy.
    EXPECT_EQ(
        scene.SentWithoutIds("dialog_bet"),
        (std::vector<std::string>{
            "track_bet_value dialog_bet success 500",
            "track_soft_currency dialog_bet success sink_chip not_set chip 500 <id> bet_by_hard_currency",
            "track_soft_currency dialog_bet success not_set source_play chip 1 <id> bet_by_hard_currency"}));
    // The first event of the loading scene must be the start of the interstitial, which shows that
    // the ad runs on the way to the table.
    EXPECT_EQ(scene.Sent("scene_loading").front(), "track_ad scene_loading interstitial ad_start");
}

TEST_F(BetDialogTest, ADoubleTapOnNewStartsOneGame) {
    // With the ad's answer held back, the trip to the table cannot finish, so the second tap
    // arrives while the first is still under way.
    scene.ads->holdAnswers = true;
    BetDialog& dialog = OpenBet();
    scene.PressNamed(dialog, "dialog_betvalue_new");
    scene.PressNamed(dialog, "dialog_betvalue_new");
    scene.RunFor(EconomyTestScene::FADES);
    EXPECT_EQ(scene.ads->shows, 1) << "one trip through the loading scene";
    // One new game sends three events, so a second start would make six.
    EXPECT_EQ(scene.SentWithoutIds("dialog_bet").size(), 3U);
}

// The same fixture with an empty balance, for the edges of the affordability check.
class PoorBetDialogTest : public BetDialogTest {
protected:
    PoorBetDialogTest() : BetDialogTest(0) {}
};

// A stake of 0 against a balance of 0 has to pass, so the check must accept a balance equal to the
// stake.
TEST_F(PoorBetDialogTest, AStakeOfNothingIsAlwaysAffordable) {
    BetDialog& dialog = OpenBet();
    scene.PressNamed(dialog, "dialog_betvalue_new");
    scene.Step();
    EXPECT_EQ(scene.TableLoadsAfterTheFades(), 1);
    EXPECT_EQ(Info().betValue, 0);
}

TEST_F(PoorBetDialogTest, AStakeAboveTheBalanceOffersChipsAndStaysOpenEvenWithASavedGame) {
    // The save is there to test the order of the checks: the balance is weighed first, so the
    // question about the saved game must not appear when the new stake of 50 cannot be paid.
    SaveDrawGame(0);
    BetDialog& dialog = OpenBet();
    TurnRight(dialog, 1);
    scene.PressNamed(dialog, "dialog_betvalue_new");
    EXPECT_TRUE(scene.IsShowing<GetMoneyVideoDialog>());
    EXPECT_FALSE(scene.IsShowing<NewGameDialog>());
    EXPECT_TRUE(scene.IsShowing<BetDialog>());
    EXPECT_EQ(scene.TableLoadsAfterTheFades(), 0);
    // The failed attempt sends the same three events as a successful one, marked fail and carrying
    // the stake that was asked for.
    EXPECT_EQ(
        scene.SentWithoutIds("dialog_bet"),
        (std::vector<std::string>{
            "track_bet_value dialog_bet fail 50",
            "track_soft_currency dialog_bet fail sink_chip not_set chip 50 <id> bet_by_hard_currency",
            "track_soft_currency dialog_bet fail not_set source_play chip 1 <id> bet_by_hard_currency"}));
}

TEST_F(BetDialogTest, ContinuingAfterARestartPlaysForTheSavedStake) {
    SaveDrawGame(500);
    // Clearing the match info leaves the store as the one source of the 500 expected below.
    scene.progress->matchInfo = MatchInfo(); // what a fresh run has
    BetDialog& dialog = OpenBet();
    scene.PressNamed(dialog, "dialog_betvalue_continue");
    scene.Step();
    EXPECT_EQ(Info().betValue, 500);
    EXPECT_EQ(Info().state, 1);
    EXPECT_EQ(scene.TableLoadsAfterTheFades(), 1);
    // Continuing reports the stake but no chip events, unlike a new game, which sends three
    // events.
    EXPECT_EQ(scene.Sent("dialog_bet"), (std::vector<std::string>{"track_bet_value dialog_bet success 500"}));
}

// A stored stake that no path sets up continues for no stake, so the result never pays back a stake
// that was not taken (and a negative one never takes chips away).
class BrokenSavedStakeTest : public BetDialogTest, public testing::WithParamInterface<std::int32_t> {};

TEST_P(BrokenSavedStakeTest, ContinuesForNoStakeAndSaysSo) {
    SaveDrawGame(GetParam());
    // The capture opens before the dialog does, so the message is caught whether it is logged on
    // opening or on the press.
    Engine2D::ScopedLogCapture log;
    BetDialog& dialog = OpenBet();
    scene.PressNamed(dialog, "dialog_betvalue_continue");
    EXPECT_EQ(Info().betValue, 0);
    EXPECT_EQ(Info().state, 1);
    EXPECT_TRUE(log.Sink().Contains("is not one of the game's stakes"));
}

// One stake below zero, one that falls between the stakes 0 and 50, and one above the highest,
// 2500.
INSTANTIATE_TEST_SUITE_P(Stakes, BrokenSavedStakeTest, testing::Values(-50, 7, 100000));

// For each button, the state and stake the match must end up with, and the result its chip events
// must carry.
struct AnswerCase {
    const char* button;
    std::int32_t state;
    std::int32_t bet;
    const char* result;
};

// A saved game for 50, and 500 on the pager: continue keeps the saved stake, new takes the page's.
class NewGameQuestionTest : public BetDialogTest, public testing::WithParamInterface<AnswerCase> {};

TEST_P(NewGameQuestionTest, WithASavedGameNewAsksAndTheAnswerSetsUpItsGame) {
    const AnswerCase& c = GetParam();
    SaveDrawGame(50);
    BetDialog& dialog = OpenBet();
    // Moves the pager to 500 so that it differs from the saved 50; with equal stakes the test
    // could not tell which one was used.
    TurnRight(dialog, 2);
    scene.PressNamed(dialog, "dialog_betvalue_new");
    scene.RunFor(0.2);
    ASSERT_EQ(scene.Showing<NewGameDialog>().size(), 1U);
    NewGameDialog& question = *scene.Showing<NewGameDialog>().front();
    // The question names the saved stake, 50, and not the 500 on the pager.
    EXPECT_EQ(question.textDescription->text(),
              "You have a game saved for 50 chips. Continue it, or start a new one?");
    scene.PressNamed(question, c.button);
    scene.Step();
    EXPECT_EQ(Info().state, c.state);
    EXPECT_EQ(Info().betValue, c.bet);
    // Continuing leaves the stored stake at 50, while a new game overwrites it with 500.
    EXPECT_EQ(EconomyTestScene::Stored(Prefs::user_betvalue), c.bet);
    EXPECT_EQ(scene.TableLoadsAfterTheFades(), 1);
    const std::string result = c.result;
    // The two kinds of event report different stakes. The bet event carries the stake actually
    // played and is a success either way; the chip events carry the new game's 500, so continuing
    // reports success 50 and then fail 500.
    EXPECT_EQ(scene.SentWithoutIds("dialog_newgame"),
              (std::vector<std::string>{"track_bet_value dialog_newgame success " + std::to_string(c.bet),
                                        "track_soft_currency dialog_newgame " + result +
                                            " sink_chip not_set chip 500 <id> play_by_hard_currency",
                                        "track_soft_currency dialog_newgame " + result +
                                            " not_set source_play chip 1 <id> play_by_hard_currency"}));
}

INSTANTIATE_TEST_SUITE_P(Answers, NewGameQuestionTest,
                         testing::Values(AnswerCase{"dialog_new_game_continue", 1, 50, "fail"},
                                         AnswerCase{"dialog_new_game_new", 0, 500, "success"}));

// A balance held against a mode's price: whether the mode unlocks, and the chips left afterwards.
struct UnlockCase {
    GameMode mode;
    std::int32_t chips;
    bool unlocks;
    std::int32_t chipsAfter;
};

class UnlockTest : public testing::TestWithParam<UnlockCase> {};

TEST_P(UnlockTest, BuysTheModeWhenTheChipsCoverItAndOffersChipsWhenNot) {
    const UnlockCase& c = GetParam();
    EconomyTestScene scene(c.chips);
    UnLockModeDialog& dialog = scene.Open(UnLockModeDialog::Create(scene.menu, c.mode));
    scene.PressNamed(dialog, "dialog_unlock_yes");
    // Covers just the two modes used in the cases; any mode other than Block would be read from
    // the All Fives key.
    const auto key = c.mode == GameMode::Block ? Prefs::unlock_block_mode : Prefs::unlock_allfives_mode;
    EXPECT_EQ(EconomyTestScene::Stored(key), c.unlocks ? 1 : 0);
    EXPECT_EQ(EconomyTestScene::Chips(), c.chipsAfter);
    // The menu's own counter must agree with the store after a purchase, and stay as it was after
    // a refusal.
    EXPECT_EQ(scene.menu->chip, c.chipsAfter);
    // The menu is told once even when the chips fall short, so this count does not show that a
    // mode was unlocked.
    EXPECT_EQ(scene.menu->unlockModeCalls, 1);
    EXPECT_EQ(scene.IsShowing<GetMoneyVideoDialog>(), !c.unlocks);
    EXPECT_FALSE(scene.IsShowing<UnLockModeDialog>());
    const std::string result = c.unlocks ? "success" : "fail";
    // The price is read from the stakes table, so the event texts follow a change of price, while
    // the balances in the cases below would have to be changed by hand.
    const std::string price = std::to_string(Dominoes::Stakes::UnlockPrice(c.mode));
    EXPECT_EQ(scene.SentWithoutIds("dialog_unlock_mode"),
              (std::vector<std::string>{
                  "track_soft_currency dialog_unlock_mode " + result + " sink_chip not_set chip " + price +
                      " <id> unlock_mode_by_hard_currency",
                  "track_soft_currency dialog_unlock_mode " + result +
                      " not_set source_unlock_mode chip 1 <id> unlock_mode_by_hard_currency"}));
}

// Block costs 200, so 199 is one short and 200 pays it exactly, leaving 0. All Fives costs 1000:
// 999 is one short, and 1500 leaves 500.
INSTANTIATE_TEST_SUITE_P(Prices, UnlockTest,
                         testing::Values(UnlockCase{GameMode::Block, 199, false, 199},
                                         UnlockCase{GameMode::Block, 200, true, 0},
                                         UnlockCase{GameMode::AllFives, 999, false, 999},
                                         UnlockCase{GameMode::AllFives, 1500, true, 500}));

TEST(UnlockTextTest, NamesTheModeAndItsPrice) {
    EconomyTestScene scene(0);
    UnLockModeDialog& dialog = scene.Open(UnLockModeDialog::Create(scene.menu, GameMode::AllFives));
    EXPECT_EQ(dialog.modeText->text(), "Unlock All Fives for 1000 chips?");
}

TEST(UnlockTest, ADoubleTapOnYesPaysOnce) {
    EconomyTestScene scene(500);
    UnLockModeDialog& dialog = scene.Open(UnLockModeDialog::Create(scene.menu, GameMode::Block));
    scene.PressNamed(dialog, "dialog_unlock_yes");
    // The second press must do nothing: 500 - 200 leaves 300, and paying twice would leave 100.
    scene.PressNamed(dialog, "dialog_unlock_yes");
    EXPECT_EQ(EconomyTestScene::Chips(), 300);
}

TEST(UnlockTest, ChipsFromTheOfferReachTheStoreButNotTheMenusCounter) {
    // One chip short of the 200 for Block, so Yes leads to the offer of chips.
    EconomyTestScene scene(199);
    UnLockModeDialog& dialog = scene.Open(UnLockModeDialog::Create(scene.menu, GameMode::Block));
    scene.PressNamed(dialog, "dialog_unlock_yes");
    scene.Step();
    ASSERT_EQ(scene.Showing<GetMoneyVideoDialog>().size(), 1U);
    scene.PressNamed(*scene.Showing<GetMoneyVideoDialog>().front(), "dialog_watch_video");
    // The video adds 50 to the untouched 199. No purchase follows by itself, although 249 would
    // now cover the price.
    EXPECT_EQ(EconomyTestScene::Chips(), 249);
    EXPECT_EQ(scene.menu->chip, 199) << "the menu's counter catches up when the menu loads again";
}

// Reaches the quick start through the bet dialog's button, as a player would. The scene is built
// on opening and not with the fixture, since each test brings its own balance.
class QuickStartTest : public testing::Test {
protected:
    SelectNumPlayerOfflineDialog& OpenQuickStart(std::int32_t chips) {
        scene = std::make_unique<EconomyTestScene>(chips);
        BetDialog& bet = scene->Open(BetDialog::Create(scene->menu));
        scene->PressNamed(bet, "dialog_quick_game");
        scene->Step();
        auto open = scene->Showing<SelectNumPlayerOfflineDialog>();
        EXPECT_EQ(open.size(), 1U);
        return *open.front();
    }
    // Turns each button's tint into a word, so a failed comparison reads as a row of colours; any
    // tint other than CHOSEN counts as grey.
    static std::vector<std::string> Colours(const std::array<Engine2D::Button*, 3>& row) {
        std::vector<std::string> colours;
        for (auto* button : row) {
            colours.emplace_back(
                button->targetGraphic()->color() == SelectNumPlayerOfflineDialog::CHOSEN ? "white" : "grey");
        }
        return colours;
    }

    std::unique_ptr<EconomyTestScene> scene;
};

TEST_F(QuickStartTest, EachRowShowsItsChoicesWithTheFirstChosen) {
    SelectNumPlayerOfflineDialog& dialog = OpenQuickStart(100);
    // Both rows go into one list in order, seats first and then winning scores, and each label is
    // found on a child of its button.
    std::vector<std::string> labels;
    for (auto* button : dialog.buttonNumplayers) {
        labels.push_back(button->GetGameObject()->GetComponentInChildren<Engine2D::Text>()->text());
    }
    for (auto* button : dialog.buttonWinscore) {
        labels.push_back(button->GetGameObject()->GetComponentInChildren<Engine2D::Text>()->text());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"2", "3", "4", "50", "100", "250"}));
    EXPECT_EQ(Colours(dialog.buttonNumplayers), (std::vector<std::string>{"white", "grey", "grey"}));
    EXPECT_EQ(Colours(dialog.buttonWinscore), (std::vector<std::string>{"white", "grey", "grey"}));
}

TEST_F(QuickStartTest, TheChosenSeatsAndScoreStartANewGameForOneHundredStraightAtTheTable) {
    SelectNumPlayerOfflineDialog& dialog = OpenQuickStart(100);
    Engine2D::ScopedLogCapture log(false);
    // Index 2 is the last choice in each row, 4 seats and 250 points, so neither value can come
    // from the defaults, 2 and 50.
    scene->Press(*dialog.buttonNumplayers[2]);
    scene->Press(*dialog.buttonWinscore[2]);
    // Choosing the third button must also grey the first, which keeps one choice per row.
    EXPECT_EQ(Colours(dialog.buttonNumplayers), (std::vector<std::string>{"grey", "grey", "white"}));
    EXPECT_TRUE(log.Sink().Contains("select 4"));
    EXPECT_TRUE(log.Sink().Contains("select 250"));
    scene->PressNamed(dialog, "dialog_quick_game_start");
    scene->Step();
    const MatchInfo& info = scene->progress->matchInfo;
    EXPECT_EQ(info.numReadyPlayer, 4);
    EXPECT_EQ(info.numPlayer, 4);
    // The balance of 100 equals the quick start's stake, so this also covers paying with the last
    // chip.
    EXPECT_EQ(info.betValue, Dominoes::Stakes::QUICK_START_BET);
    EXPECT_EQ(info.winScore, 250);
    EXPECT_EQ(info.state, 0);
    EXPECT_EQ(scene->TableLoadsAfterTheFades(), 1);
    EXPECT_EQ(scene->ads->shows, 0) << "the quick start shows no interstitial";
}

TEST_F(QuickStartTest, ABalanceBelowItsStakeOffersChipsInsteadOfTheTable) {
    // One chip short of the stake of 100.
    SelectNumPlayerOfflineDialog& dialog = OpenQuickStart(99);
    // Setting up a new game would write state 0, so a 1 planted here shows whether the match info
    // was touched.
    scene->progress->matchInfo.state = 1;
    scene->PressNamed(dialog, "dialog_quick_game_start");
    scene->Step();
    EXPECT_EQ(scene->TableLoadsAfterTheFades(), 0);
    EXPECT_TRUE(scene->IsShowing<GetMoneyVideoDialog>());
    EXPECT_EQ(scene->progress->matchInfo.state, 1) << "nothing was set up";
    EXPECT_EQ(EconomyTestScene::Chips(), 99);
}

} // namespace
