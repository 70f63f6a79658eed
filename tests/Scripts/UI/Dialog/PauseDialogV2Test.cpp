// The pause dialog on the real table: the switches stored and pictured, a restart for the stake or the
// offer of chips when it is short, and the menu through an interstitial with the game kept on record.
#include "UI/Dialog/PauseDialogV2.h"

#include "Engine2D/Ui/Image.h"
#include "UI/Dialog/ShopDialogV2.h"
#include "support/HandEndTable.h"

#include <gtest/gtest.h>

namespace {

using TestSupport::HandEndTable;

// Each test builds a PauseFixture, which plays a whole hand at a real table, deals the next one,
// sets the chip balance and opens the pause dialog. The test then presses buttons by object name
// and reads the result from three places: the stored preferences, the engine's time scale and the
// recorded analytics events. The stake of 500 is shared by the fixture and the expected balances,
// so the restart tests can sit just below it or well above it. Tests check ready before anything
// else, because the later values mean nothing if the first hand did not finish.
constexpr std::int32_t bet = 500;

class PauseFixture {
public:
    // After one finished hand, so the game has points and a hand on record, with the next hand dealt.
    explicit PauseFixture(std::int32_t chips) : table(HandEndTable::BlockWon, bet, 10000) {
        ready = table.PlayFirstHand(HandEndTable::BlockWon);
        table.game->NewRound();
        // The balance is written after the hand and the new deal, so the pause opens on exactly
        // this many chips whatever the earlier steps stored.
        HandEndTable::Store(Prefs::user_chip, chips);
        table.game->OnPauseClicked();
        table.headless.Step();
        pause = table.Open<PauseDialogV2>();
    }
    float TimeScale() { return table.headless.GetEngine().GetTime().TimeScale(); }
    // Joins category, result and reason of each soft-currency event in recorded order. Comparing
    // the whole vector therefore also fails on an extra event, including one sent while the
    // fixture was being set up.
    std::vector<std::string> ChipEvents() const {
        std::vector<std::string> sent;
        for (const auto& event : table.analytics.Events()) {
            if (event.name == "track_soft_currency") {
                sent.push_back(event.Text("category") + " " + event.Text("result") + " " +
                               event.Text("reason"));
            }
        }
        return sent;
    }

    HandEndTable table;
    PauseDialogV2* pause = nullptr;
    // A constructor cannot use the ASSERT macros, since they return from the function, so the
    // outcome is kept here for the test body to assert.
    bool ready = false;
};

TEST(PauseDialogV2Test, TheSwitchesAreStoredAndPicturedAndTheBackdropResumes) {
    PauseFixture fixture(1000);
    ASSERT_TRUE(fixture.ready);
    ASSERT_NE(fixture.pause, nullptr);
    EXPECT_EQ(fixture.TimeScale(), 0.0F);
    EXPECT_EQ(fixture.pause->imgSound->sprite(), PauseDialogV2::SOUND_ON);
    ASSERT_TRUE(fixture.table.Press("SoundButton"));
    EXPECT_EQ(HandEndTable::Stored(Prefs::sound), 0) << "kept for the next launch";
    EXPECT_EQ(fixture.pause->imgSound->sprite(), PauseDialogV2::SOUND_OFF);
    // Two presses bring the music back to 1 and its on picture, which shows that the switch
    // toggles both ways; the sound above is pressed once and stays at 0.
    ASSERT_TRUE(fixture.table.Press("MusicButton"));
    ASSERT_TRUE(fixture.table.Press("MusicButton"));
    EXPECT_EQ(HandEndTable::Stored(Prefs::music), 1);
    EXPECT_EQ(fixture.pause->imgMusic->sprite(), PauseDialogV2::MUSIC_ON);
    EXPECT_EQ(fixture.table.Open<PauseDialogV2>(), fixture.pause) << "the switches leave it open";
    ASSERT_TRUE(fixture.table.Press("ShopButton"));
    auto* shop = fixture.table.Open<ShopDialogV2>();
    ASSERT_NE(shop, nullptr) << "the shop opens over the pause";
    EXPECT_EQ(fixture.TimeScale(), 0.0F) << "and the game stays frozen";
    shop->Hide();
    // Time for the hidden shop to go before the tap, which is meant for the pause dialog beneath
    // it.
    fixture.table.headless.RunFor(0.5);
    fixture.table.TapOutside();
    EXPECT_EQ(fixture.table.Open<PauseDialogV2>(), nullptr);
    EXPECT_EQ(fixture.TimeScale(), 1.0F);
}

// Too few chips: the pause stays, the game runs behind it, nothing is taken.
TEST(PauseDialogV2Test, ARestartWithTooFewChipsLeavesThePauseOpenAndTheGameRunning) {
    // 499 chips against a stake of 500, the largest balance that must still be refused.
    PauseFixture fixture(bet - 1);
    ASSERT_TRUE(fixture.ready);
    auto& game = *fixture.table.game;
    const auto roundCount = HandEndTable::Stored(fixture.table.Keys().roundCount);
    ASSERT_TRUE(fixture.table.Press("RemakeButton"));
    EXPECT_EQ(fixture.table.Open<PauseDialogV2>(), fixture.pause);
    EXPECT_EQ(fixture.TimeScale(), 1.0F);
    EXPECT_EQ(HandEndTable::Stored(Prefs::user_chip), bet - 1);
    EXPECT_EQ(HandEndTable::Stored(fixture.table.Keys().roundCount), roundCount) << "the game goes on";
    // One refused press sends two events that read the same here, so the expected list has two
    // entries, not one.
    EXPECT_EQ(fixture.ChipEvents(), (std::vector<std::string>{"dialog_pause fail remake_by_hard_currency",
                                                              "dialog_pause fail remake_by_hard_currency"}));
    // Counted after the press, so a change in the line can only come from play that went on behind
    // the open dialog. The time scale alone would not prove that the seats really move.
    const auto laid = game.history()->horizontalDominoes().size();
    EXPECT_TRUE(fixture.table.headless.RunUntil(
        [&] { return game.history()->horizontalDominoes().size() != laid; }, HandEndTable::patience))
        << "the seats play on behind the pause";
}

TEST(PauseDialogV2Test, ARestartTakesTheStakeAndClearsTheGame) {
    PauseFixture fixture(1000);
    ASSERT_TRUE(fixture.ready);
    const auto keys = fixture.table.Keys();
    // Makes sure there is a score to clear; otherwise the zero expected below would hold even if
    // the restart did nothing.
    ASSERT_GT(HandEndTable::Stored(keys.userTotalScore), 0);
    ASSERT_TRUE(fixture.table.Press("RemakeButton"));
    // The result is left unchecked because the first press may already have removed the button.
    // What matters is the balance: 1000 - 500 = 500, where a second charge would leave 0.
    fixture.table.Press("RemakeButton");
    EXPECT_EQ(fixture.table.Open<PauseDialogV2>(), nullptr);
    EXPECT_EQ(fixture.TimeScale(), 1.0F);
    EXPECT_EQ(HandEndTable::Stored(Prefs::user_chip), 1000 - bet) << "one stake for a double tap";
    EXPECT_EQ(HandEndTable::Stored(keys.userTotalScore), 0);
    EXPECT_EQ(HandEndTable::Stored(keys.roundCount), 0);
    EXPECT_EQ(fixture.ChipEvents(),
              (std::vector<std::string>{"dialog_pause success remake_by_hard_currency",
                                        "dialog_pause success remake_by_hard_currency"}));
}

// The menu comes after the interstitial; the game stays on record to continue and counts no loss.
TEST(PauseDialogV2Test, TheMenuFollowsAnInterstitialAndKeepsTheGame) {
    PauseFixture fixture(1000);
    ASSERT_TRUE(fixture.ready);
    const auto keys = fixture.table.Keys();
    const auto total = HandEndTable::Stored(keys.userTotalScore);
    const auto lost = HandEndTable::Stored(Prefs::user_lose);
    // Holds the ad's answer back so that the moment between the press and the scene change can be
    // examined; it has to be set before the press.
    fixture.table.ads->holdAnswers = true;
    ASSERT_TRUE(fixture.table.Press("MenuButton"));
    auto& scenes = fixture.table.headless.GetEngine().GetSceneManager();
    EXPECT_EQ(scenes.ActiveSceneName(), Dominoes::Scenes::TableScene::Name) << "not before the ad";
    ASSERT_EQ(fixture.table.ads->pending.size(), 1U);
    // Even a failed ad must lead on to the menu, so the player is not stuck at the table.
    fixture.table.ads->AnswerPending(Ovra::AdResult::Failed);
    EXPECT_TRUE(fixture.table.ArriveAt(Configs::SCENE_MENU));
    EXPECT_EQ(fixture.TimeScale(), 1.0F);
    EXPECT_EQ(HandEndTable::Stored(keys.userTotalScore), total);
    EXPECT_NE(HandEndTable::Stored(keys.time), 0) << "a game to continue";
    EXPECT_EQ(HandEndTable::Stored(Prefs::user_lose), lost);
    const auto lines = fixture.table.analytics.Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "track_ad dialog_pause interstitial ad_start"), 1);
}

} // namespace
