// A seat's scores, chips, block notice, hand changes and drawing.
#include "Data/DataManager.h"
#include "Data/Prefs.h"
#include "UI/SoundManager.h"
#include "support/ScopedSilentAudio.h"
#include "support/SeatTable.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using Dominoes::Rules::GameMode;
using SitPosition = PlayerController::SitPosition;
using TestSupport::SeatTable;

// The members are built in the order they are declared, before the constructor's body runs. The
// table must therefore stand above the references into it, and its seats and displays must exist
// before SeatEveryone is called.
class Seat : public ::testing::Test {
protected:
    Seat() {
        table.SeatEveryone();
        sounds = table.graph.CreateObject("SoundManager")->AddComponent<SoundManager>();
        // Short generated clips with known names, so that a test can count by name which sound was
        // started.
        sounds->sumAllFives = TestSupport::SquareClip("sum_all_fives", 0.1);
        sounds->getDomino = TestSupport::SquareClip("get_domino", 0.1);
    }
    // How often the effects player started `clip`.
    std::size_t Played(const std::string& clip) const {
        const auto& played = audio->Played();
        return static_cast<std::size_t>(std::count_if(
            played.begin(), played.end(), [&](const auto& record) { return record.clip == clip; }));
    }

    // Declared first, so the silent audio is there before the sound manager is created and goes
    // away after the table.
    TestSupport::ScopedSilentAudio audio;
    SeatTable table{GameMode::AllFives};
    SoundManager* sounds = nullptr;
    PlayerController& human = *table.seats[0];
    PlayerController& bot = *table.seats[1];
    TestSupport::RecordingSeatDisplay& humanPanel = table.DisplayAt(SitPosition::Bottom);
    TestSupport::RecordingSeatDisplay& botPanel = table.DisplayAt(SitPosition::Top);
};

TEST_F(Seat, HandWinnerGainsTheOtherPipsAndResetKeepsTheGameTotal) {
    table.Give(bot, 2, 3);
    // The total goes from 35 to 40 with the 5 points. The bot then gains the 30 pips less the 5 it
    // still holds in [2|3]: 40 + 25 = 65 in total and 5 + 25 = 30 for the score.
    table.matchRecords.SetTotalscore(1, 35);
    table.matchRecords.AddScore(1, 5);
    bot.UpdateScore_vs2(30);
    EXPECT_EQ(bot.totalscore(), 65);
    EXPECT_EQ(bot.score(), 30);
    EXPECT_EQ(botPanel.totalscoreText, "65");
    EXPECT_EQ(botPanel.scoreText, "30");

    bot.SetIsBlocked(true);
    bot.SetNewGame(true);
    // Reset clears the score and the flags and shows the 0 on the panel, but the total carries on.
    bot.Reset();
    EXPECT_EQ(bot.totalscore(), 65);
    EXPECT_EQ(bot.score(), 0);
    EXPECT_FALSE(bot.IsBlocked());
    EXPECT_FALSE(bot.newGame());
    EXPECT_EQ(botPanel.scoreText, "0");
}

TEST_F(Seat, AllFivesPointsAreAnnouncedOnTheHumansPanel) {
    human.AddScore(10);
    bot.AddScore(15);
    EXPECT_EQ(human.totalscore(), 10);
    EXPECT_EQ(bot.score(), 15);
    EXPECT_EQ(botPanel.totalscoreText, "15");
    EXPECT_EQ(Played("sum_all_fives"), 1U) << "only the human's points play the sound";
    // Both notices appear on the human's panel, with different keys for the two seats, while the
    // bot's new total is still written on its own panel.
    ASSERT_EQ(humanPanel.notices.size(), 2U);
    EXPECT_EQ(humanPanel.notices[0].key, "notify_allfives_your_score_multiple_5 {0}");
    EXPECT_EQ(humanPanel.notices[0].params, std::vector<std::string>{"10"});
    EXPECT_EQ(humanPanel.notices[1].key, "notify_allfives_bot_score_multiple_5 {0}");
    EXPECT_EQ(humanPanel.notices[1].params, std::vector<std::string>{"15"});
    EXPECT_FLOAT_EQ(humanPanel.notices[1].seconds, 3.0F);
    EXPECT_TRUE(botPanel.notices.empty());
}

TEST_F(Seat, OnlyAnotherSeatsBlockIsAnnouncedOnItsOwnPanel) {
    human.SetIsBlocked(true);
    // Clearing the flag announces nothing; a notice needs another seat that becomes blocked.
    bot.SetIsBlocked(false);
    EXPECT_TRUE(human.IsBlocked());
    EXPECT_TRUE(humanPanel.notices.empty());
    EXPECT_TRUE(botPanel.notices.empty());
    bot.SetIsBlocked(true);
    ASSERT_EQ(botPanel.notices.size(), 1U);
    EXPECT_EQ(botPanel.notices[0].key, "notification_block_key");
    EXPECT_FLOAT_EQ(botPanel.notices[0].seconds, 3.0F);
    EXPECT_TRUE(humanPanel.notices.empty());
}

TEST_F(Seat, ChipsMoveTheStakeAndOnlyTheHumansCoins) {
    DataManager progress;
    human.SetDataManager(&progress);
    bot.SetDataManager(&progress);
    // Both seats work on the same store, so a bot that touched the coins would show: 100 - 20 = 80
    // is expected, and its 30 would make that 110.
    table.store->SetInt(std::string(Prefs::user_coin), 100);
    table.store->SetInt(std::string(Prefs::user_chip), 70);
    human.SetBuyIn(50);
    human.ChangeCoin(-20);
    bot.ChangeCoin(30);
    // The human's stake is 50 - 20 = 30. The bot was given no stake, so its 30 is the change
    // alone.
    EXPECT_EQ(human.GetBuyIn(), 30);
    EXPECT_EQ(humanPanel.coinText, "30");
    EXPECT_EQ(botPanel.coinText, "30");
    EXPECT_EQ(table.store->GetInt(std::string(Prefs::user_coin), 0), 80);
    EXPECT_EQ(table.store->GetInt(std::string(Prefs::user_chip), 0), 70);
}

TEST_F(Seat, HighestDoubleOnlyCountsForASeatInTheGame) {
    table.Give(bot, 2, 3);
    EXPECT_EQ(bot.FindMaxDoubleEnd(), nullptr);
    EXPECT_EQ(bot.FindMaxDoubleEndValue(), -1);
    table.Give(bot, 1, 1);
    auto* five = table.Give(bot, 5, 5);
    EXPECT_EQ(bot.FindMaxDoubleEnd(), five);
    EXPECT_EQ(bot.FindMaxDoubleEndValue(), 5);
    // 2 + 3 for the first tile, 1 + 1 and 5 + 5 for the doubles.
    EXPECT_EQ(bot.GetHandScore(), 17);
    // The doubles are still in the hand; the role alone makes the answer -1, the same value as for
    // a hand without a double.
    bot.SetGameRole(PlayerController::GameRole::Spectator);
    EXPECT_EQ(bot.FindMaxDoubleEndValue(), -1);
}

TEST_F(Seat, FirstDealTakesSevenGreyedTilesAndResetHandGivesThemUp) {
    int layouts = 0;
    human.AddHandChangedHook([&](const PlayerController&) { ++layouts; });
    human.AddDomino();
    ASSERT_EQ(human.dominoControllers().size(), 7U);
    for (const auto* tile : human.dominoControllers()) {
        EXPECT_TRUE(tile->isTurnGray);
        EXPECT_EQ(tile->GetGameObject()->Layer(), 8);
        EXPECT_TRUE(tile->IsVertical());
    }
    human.AddDomino();
    EXPECT_EQ(human.dominoControllers().size(), 7U) << "only the first call deals";
    EXPECT_EQ(layouts, 2);
    // 28 tiles less the seven dealt; the second call took none.
    EXPECT_EQ(table.tiles->GetStock().DrawableCount(), 21);

    // The object is kept here because the hand is empty after ResetHand. It is only marked for
    // destruction at that point, so it can still be asked about its state.
    auto* object = human.dominoControllers()[0]->GetGameObject();
    human.SetChosenDomino(human.dominoControllers()[0]);
    human.SetReadytoplay(true);
    human.SetIsBlocked(true);
    human.ResetHand();
    EXPECT_TRUE(object->IsDestroying());
    EXPECT_TRUE(human.dominoControllers().empty());
    EXPECT_EQ(human.chosenDomino(), nullptr);
    EXPECT_FALSE(human.readytoplay());
    // With this flag set again, the next AddDomino deals a new hand.
    EXPECT_TRUE(human.isFirstDeal());
    EXPECT_FALSE(human.IsBlocked());
}

TEST_F(Seat, DrawingStopsAtTheFirstPlayableTileOrAnEmptyStock) {
    table.Open(6, 6);
    // [0|1] has no six, so the seat must draw. Its one tile and the seven drawn make the eight
    // below.
    table.Give(bot, 0, 1);
    bot.DrawDomino();
    // The unshuffled stock runs 0-0 .. 0-6: the seventh tile is the first with a six.
    ASSERT_EQ(bot.dominoControllers().size(), 8U);
    EXPECT_TRUE(
        bot.dominoControllers().back()->GetTile().CompareValueTo(Dominoes::Rules::Tile::Upright(0, 6)));
    EXPECT_EQ(Played("get_domino"), 7U) << "the sound of taking a tile, for each";
    bot.DrawDomino();
    EXPECT_EQ(bot.dominoControllers().size(), 8U) << "already holds a playable tile";

    auto& other = human;
    table.Give(other, 1, 2);
    // Draws the stock empty without giving the tiles to a seat, so DrawDomino must end although
    // [1|2] still fits nothing.
    while (table.tiles->DrawCard() != nullptr) {
    }
    other.DrawDomino();
    EXPECT_EQ(other.dominoControllers().size(), 1U);
    EXPECT_FALSE(other.HasCardToPlay());
}

TEST_F(Seat, NothingIsDrawnBeforeTheOpeningTile) {
    table.Give(bot, 0, 1);
    // No tile fits an empty line, so drawing until one does would take the whole stock. Give makes
    // its tile apart from the stock, which therefore stays at 28.
    bot.DrawDomino();
    EXPECT_EQ(bot.dominoControllers().size(), 1U);
    EXPECT_EQ(table.tiles->GetStock().DrawableCount(), 28);
}

TEST_F(Seat, EndTurnGreysTheHandStopsTheTimerAndForgetsTheChoice) {
    auto* tile = table.Give(human, 3, 3);
    human.SetChosenDomino(tile);
    // The place is set to the tile itself merely to have something that EndTurn must clear.
    human.SetChosenPlace(tile);
    human.EndTurn();
    EXPECT_TRUE(tile->isTurnGray);
    EXPECT_EQ(humanPanel.timerStops, 1);
    EXPECT_EQ(human.chosenDomino(), nullptr);
    EXPECT_EQ(human.chosenPlace(), nullptr);
}

} // namespace
