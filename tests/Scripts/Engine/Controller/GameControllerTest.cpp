// The match flow through the table's public surface: who leads, passes, blocked and won hands, the ends of
// games, the back button and late or foreign calls, headless on the virtual clock.
#include "Engine2D/KeyValueStore.h"
#include "Engine2D/Log.h"
#include "Engine2D/SceneManager.h"
#include "support/MatchTable.h"

#include <gtest/gtest.h>

namespace {

using Dominoes::Rules::GameMode;
using TestSupport::MatchTable;

// The first 14 tiles of a deal with no double among them.
const std::vector<std::pair<int, int>> humanNoDouble{{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {1, 2}};
const std::vector<std::pair<int, int>> botNoDouble{{1, 3}, {1, 4}, {1, 5}, {1, 6}, {2, 3}, {2, 4}, {2, 5}};

TEST(GameControllerTest, NobodyHoldingADoubleGivesTheLeadToTheHuman) {
    MatchTable table(GameMode::Draw);
    table.Begin();
    table.Rig(humanNoDouble, botNoDouble);
    EXPECT_EQ(table.game->FindStartHandPlayer(), table.human);
    auto withDouble = botNoDouble;
    // Replaces the bot's [1|4], which makes [6|6] the one double in both hands and moves the lead
    // from the human to the bot.
    withDouble[1] = {6, 6};
    table.Rig(humanNoDouble, withDouble);
    EXPECT_EQ(table.game->FindStartHandPlayer(), table.bot);
}

TEST(GameControllerTest, FirstHandOfAGameIsLedByTheHighestDoubleAndTheTurnPassesAfterAPlay) {
    MatchTable table(GameMode::Draw);
    table.Begin();
    ASSERT_EQ(table.game->players().size(), 2U);
    EXPECT_EQ(table.plays.front(), "play_start_match");
    EXPECT_TRUE(table.HumanPanel().Showed("notify_first_round"));
    // The deal is not rigged here, so the leader is asked for instead of assumed, and the current
    // seat is compared with that answer.
    const auto leader = table.game->FindStartHandPlayer();
    EXPECT_EQ(table.game->players()[static_cast<std::size_t>(table.game->currentIndex())], leader);
    // Whoever leads, a tile is on the line within one think delay and the human then has the turn.
    if (leader == table.human) {
        table.human->AutoPlay();
    }
    ASSERT_TRUE(table.RunUntil([&] { return !table.history->GetLine().IsEmpty(); }, 3.0));
    // Two hands of seven leave 14 of the 28 tiles. The lead is taken from the hand, so no tile has
    // been drawn yet.
    EXPECT_EQ(table.tiles->GetStock().DrawableCount(), 14);
}

TEST(GameControllerTest, TheWinnerOfAHandLeadsTheNextOneWhateverDoublesTheOthersHold) {
    MatchTable table(GameMode::Draw);
    // Keeps the dialog at the end of the hand from going on by itself. The test can then look at
    // the result and prepare the next deal before it calls NewRound.
    table.dialogs.goOn = false;
    table.Begin();
    // The human holds one tile and dominoes with it; the bot keeps [6|6] and [5|5].
    table.Rig({{3, 4}}, {{6, 6}, {5, 5}});
    table.PlayHuman({3, 4});
    EXPECT_TRUE(table.game->endRound());
    // The winner is paid the pips left with the opponent: 12 for [6|6] and 10 for [5|5] make 22.
    EXPECT_EQ(table.human->totalscore(), 22);
    ASSERT_TRUE(table.RunUntil([&] { return table.dialogs.endRounds == 1; }));
    EXPECT_TRUE(table.HumanPanel().Showed("notify_user_win"));
    EXPECT_TRUE(table.HumanPanel().Showed("notify_winner_score"));
    EXPECT_EQ(table.game->roundCount(), 1);
    EXPECT_EQ(table.adEvents, (std::vector<std::string>{"ad_start", "ad_done"}));
    // In the next deal the bot holds the highest double, which would lead a first hand.
    table.RigNextDeal(humanNoDouble, {{6, 6}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {2, 3}, {2, 4}});
    table.game->NewRound();
    EXPECT_EQ(table.plays.back(), "play_start_round");
    ASSERT_NE(MatchTable::HeldBy(*table.bot, {6, 6}), nullptr);
    // The search for the highest double still names the bot, yet the seat on turn is 0. This shows
    // that after the first hand the last winner decides, not the doubles.
    EXPECT_EQ(table.game->FindStartHandPlayer(), table.bot);
    EXPECT_EQ(table.game->currentIndex(), 0);
    EXPECT_EQ(table.human->totalscoreBefore(), 22);
}

TEST(GameControllerTest, AHandWonByTheBotIsFollowedByItsLeadOverTheHumansDouble) {
    MatchTable table(GameMode::Draw);
    table.dialogs.goOn = false;
    table.Begin();
    table.Rig({{6, 6}, {5, 5}}, {{3, 4}}, -1, 1);
    // The human makes no move in this hand: the bot lays its one tile, [3|4], by itself and is
    // out.
    ASSERT_TRUE(table.RunUntil([&] { return table.dialogs.endRounds == 1; }));
    ASSERT_EQ(table.game->winner(), table.bot);
    table.RigNextDeal({{6, 6}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}}, botNoDouble);
    table.game->NewRound();
    ASSERT_EQ(table.game->FindStartHandPlayer(), table.human);
    // The same rule from the other side: the human holds the only double of the deal, but the bot
    // in seat 1 won and has the turn.
    EXPECT_EQ(table.game->currentIndex(), 1);
    ASSERT_TRUE(table.RunUntil([&] { return !table.history->GetLine().IsEmpty(); }, 4.0));
    EXPECT_EQ(table.bot->dominoControllers().size(), 6U) << "the bot led the hand";
}

// Block mode: the bot cannot answer [6|6] and passes, then answers the human's [6|1] with [1|2]. When the
// human then passes, only he has passed since his last tile: play goes on, and the bot dominoes.
TEST(GameControllerTest, ATileLaidEndsTheSeatsPassSoTheHandIsNotBlocked) {
    MatchTable table(GameMode::Block);
    table.dialogs.goOn = false;
    table.Begin();
    // Traced through: after [6|6] and [6|1] the open ends are 6 and 1, and the bot's [1|2] turns
    // them into 6 and 2. The human's [0|0] fits neither, so he passes, and the bot goes out with
    // [2|3].
    table.Rig({{6, 6}, {6, 1}, {0, 0}}, {{1, 2}, {2, 3}});
    table.PlayHuman({6, 6});
    ASSERT_TRUE(table.RunUntil([&] { return table.bot->IsBlocked() && table.human->IsMyTurn(); }, 4.0));
    table.PlayHuman({6, 1}, 0);
    ASSERT_TRUE(table.RunUntil([&] { return table.human->IsBlocked(); }, 4.0));
    EXPECT_FALSE(table.bot->IsBlocked()) << "the bot laid [1|2] since its pass";
    ASSERT_TRUE(table.RunUntil([&] { return table.dialogs.endRounds == 1; }));
    EXPECT_EQ(table.game->winner(), table.bot);
    EXPECT_TRUE(table.bot->dominoControllers().empty());
    EXPECT_TRUE(table.HumanPanel().Showed("notify_user_lose"));
    // The message for the lowest pips belongs to blocked hands, so its absence shows that the hand
    // was won by going out.
    EXPECT_FALSE(table.HumanPanel().Showed("notify_lowest_dot_win"));
}

// Block mode: the human opens with [6|6], the bot has no six and passes at once, then so does the human.
struct BlockedCase {
    std::pair<int, int> humanLeft;
    std::pair<int, int> botHand;
    bool humanWins;
    // The winner's points are all the pips of the loser's hand, without taking off his own: 9
    // against 3 pays 9, not 6.
    std::int32_t gain;
};

class BlockedHandTest : public ::testing::TestWithParam<BlockedCase> {};

TEST_P(BlockedHandTest, LowestPipsWinTiesGoToSeatZero) {
    const auto& c = GetParam();
    MatchTable table(GameMode::Block);
    table.dialogs.goOn = false;
    table.Begin();
    table.Rig({{6, 6}, c.humanLeft}, {c.botHand});
    // Noted before the first play, so that a tile drawn by either seat during the passes would
    // show as a smaller stock.
    const auto stockBefore = table.tiles->GetStock().DrawableCount();
    table.PlayHuman({6, 6});
    ASSERT_TRUE(table.RunUntil([&] { return table.game->isAllBlocked(); }, 3.0));
    EXPECT_EQ(table.bot->dominoControllers().size(), 1U) << "Block mode never draws";
    EXPECT_EQ(table.tiles->GetStock().DrawableCount(), stockBefore);
    EXPECT_TRUE(table.HumanPanel().Showed("notify_bot_no_domino"));
    // With two seats the opponent sits at the top.
    EXPECT_TRUE(table.panels[2]->Showed("notification_block_key"));
    EXPECT_FALSE(table.HumanPanel().Showed("notify_user_no_move_and_draw_domino"));
    ASSERT_TRUE(table.RunUntil([&] { return table.dialogs.endRounds == 1; }));
    EXPECT_TRUE(table.HumanPanel().Showed("notify_lowest_dot_win"));
    // The cast gives both branches of the choice the common base type, which the comparison with
    // the winner needs.
    EXPECT_EQ(table.game->winner(), c.humanWins ? table.human : static_cast<PlayerController*>(table.bot));
    EXPECT_EQ(table.game->winner()->totalscore(), c.gain);
}

// The rows are a win for the human with 1 pip against 5, a tie at 5 that goes to him as seat 0,
// and a win for the bot with 3 against 9.
INSTANTIATE_TEST_SUITE_P(Pips, BlockedHandTest,
                         ::testing::Values(BlockedCase{{0, 1}, {2, 3}, true, 5},
                                           BlockedCase{{2, 3}, {0, 5}, true, 5},
                                           BlockedCase{{4, 5}, {0, 3}, false, 9}));

// Draw: the human dominoes with his one tile from `before`; the game ends only after the next hand's
// first tile, and only when the total reached 100.
struct GameEndCase {
    std::pair<int, int> botTile;
    std::int32_t after;
    bool ends;
};

class GameEndTest : public ::testing::TestWithParam<GameEndCase> {};

TEST_P(GameEndTest, AHandThatReachesTheWinScoreEndsTheGameAfterTheNextFirstTile) {
    const auto& c = GetParam();
    MatchTable table(GameMode::Draw);
    table.dialogs.goOn = false;
    table.Begin();
    // The score is written to the record of seat 0, the human. Starting from 95, the bot's tile
    // decides the case: 5 pips reach 100 exactly, 4 stop at 99 and 12 go past it to 107.
    table.game->records()->SetTotalscore(0, 95);
    table.Rig({{3, 4}}, {c.botTile});
    table.PlayHuman({3, 4});
    // The hand is won at this point, but the game must not count as over, even in the rows where
    // the total reaches 100.
    EXPECT_FALSE(table.game->endGame());
    ASSERT_TRUE(table.RunUntil([&] { return table.dialogs.endRounds == 1; }));
    EXPECT_EQ(table.human->totalscore(), c.after);
    table.game->NewRound();
    // The human won the last hand and so leads this one. His play is the first tile, the moment at
    // which the total is judged.
    table.human->AutoPlay();
    EXPECT_EQ(table.game->endGame(), c.ends);
    if (c.ends) {
        EXPECT_EQ(table.game->winner(), table.human);
        ASSERT_TRUE(table.RunUntil([&] { return table.dialogs.results == 1; }));
    }
}

INSTANTIATE_TEST_SUITE_P(Totals, GameEndTest,
                         ::testing::Values(GameEndCase{{1, 4}, 100, true}, GameEndCase{{0, 4}, 99, false},
                                           GameEndCase{{6, 6}, 107, true}));

TEST(GameControllerTest, AnAllFivesPlayPastTheWinScoreGoesStraightToTheResult) {
    MatchTable table(GameMode::AllFives);
    table.dialogs.goOn = false;
    table.Begin();
    table.game->records()->SetTotalscore(0, 95);
    // The human keeps [0|1] after his play, so the hand is not over. The game can only have ended
    // through the points of the play itself.
    table.Rig({{5, 5}, {0, 1}}, {{2, 3}});
    table.PlayHuman({5, 5});
    // An opening [5|5] counts 10, a multiple of five, and 95 + 10 = 105.
    EXPECT_EQ(table.human->totalscore(), 105);
    EXPECT_TRUE(table.game->endGame());
    EXPECT_TRUE(table.HumanPanel().Showed("notify_allfives_your_score_multiple_5 {0}"));
    ASSERT_TRUE(table.RunUntil([&] { return table.dialogs.results == 1; }));
    EXPECT_EQ(table.dialogs.endRounds, 0);
    // A seat that answers late cannot restart play.
    table.game->StartTurn(0);
    table.bot->AutoPlay();
    EXPECT_EQ(table.history->horizontalDominoes().size(), 1U);
}

TEST(GameControllerTest, BackButtonIsIgnoredWhileAWonHandEndsButLeavesDuringABlockedOne) {
    MatchTable table(GameMode::Block);
    table.dialogs.goOn = false;
    bool menuLoaded = false;
    // Stands in for the real menu. Loading the scene does no more than set the flag, which is
    // captured by reference and so has to outlive the scene's registration.
    table.headless.GetEngine().GetSceneManager().RegisterScene(
        "MenuScene", [&](Engine2D::SceneGraph&) { menuLoaded = true; });
    table.Begin();
    table.Rig({{3, 4}}, {{5, 5}});
    table.PlayHuman({3, 4});
    table.game->OnBackClicked();
    // Two seconds are given for the menu to appear, the same time in which it does appear below.
    // The loss counter staying at 0 shows that the click was not counted either.
    EXPECT_FALSE(table.RunUntil([&] { return menuLoaded; }, 2.0));
    EXPECT_EQ(Engine2D::KeyValueStore::Current().GetInt("user_lose"), 0);

    table.Rig({{6, 6}, {0, 1}}, {{2, 3}});
    table.PlayHuman({6, 6});
    ASSERT_TRUE(table.RunUntil([&] { return table.game->IsEndingRoutineRunning(); }, 3.0));
    // The ending routine runs while endRound is still false, which is how a blocked hand differs
    // from a won one here, and why the button works.
    EXPECT_FALSE(table.game->endRound());
    table.game->OnBackClicked();
    EXPECT_TRUE(table.RunUntil([&] { return menuLoaded; }, 2.0)) << "the menu comes after the fade";
    // Leaving in the middle of a game is counted as a loss, exactly once.
    EXPECT_EQ(Engine2D::KeyValueStore::Current().GetInt("user_lose"), 1);
}

TEST(GameControllerTest, LeavingTheTableReportsTheQuit) {
    auto table = std::make_unique<MatchTable>(GameMode::Draw);
    table->Begin();
    auto* plays = &table->plays;
    // The quit is reported when the game object goes away, with one frame run after the call. The
    // list belongs to the table and survives the object.
    table->game->GetGameObject()->Graph().Destroy(table->game->GetGameObject());
    table->headless.Step();
    EXPECT_EQ(plays->back(), "play_quit");
}

TEST(GameControllerTest, AStakeIsTakenOnlyForANewGame) {
    // State 0 is a new game and pays the stake, 600 - 500 = 100. With state 1 the same stake is
    // set but the chips stay at 600.
    for (const std::int32_t state : {0, 1}) {
        MatchTable table(GameMode::Draw);
        Engine2D::KeyValueStore::Current().SetInt("user_chip", 600);
        table.info.betValue = 500;
        table.info.state = state;
        table.Begin();
        EXPECT_EQ(Engine2D::KeyValueStore::Current().GetInt("user_chip"), state == 0 ? 100 : 600);
    }
}

TEST(GameControllerTest, FewerSeatsThanReadyPlayersSeatsWhatThereIs) {
    MatchTable table(GameMode::Draw, 7, 1, 2);
    table.Begin();
    EXPECT_EQ(table.game->players().size(), 1U);
    EXPECT_EQ(table.game->NumActivePlayer(), 1);
    // A single hand of seven leaves 21 of 28, so nothing was dealt to the player without a seat.
    EXPECT_EQ(table.tiles->GetStock().DrawableCount(), 21);
}

TEST(GameControllerTest, AForeignOrLatePlayChangesNeitherLineNorStock) {
    MatchTable table(GameMode::Draw);
    table.dialogs.goOn = false;
    table.Begin();
    table.Rig({{3, 4}}, {{5, 5}});
    // The human goes out with this tile, so both calls made for the bot below come after the hand
    // is decided.
    table.PlayHuman({3, 4});
    const auto stock = table.tiles->GetStock().DrawableCount();
    auto* late = table.bot->dominoControllers().front();
    table.game->PlayerPlayDomino(*table.bot, late, nullptr);
    table.game->PlayerIsBlocked(*table.bot);
    EXPECT_EQ(table.history->horizontalDominoes().size(), 1U);
    EXPECT_EQ(table.tiles->GetStock().DrawableCount(), stock);
    // A late pass must not mark the seat as blocked either.
    EXPECT_FALSE(table.bot->IsBlocked());
}

} // namespace

namespace {

TEST(GameControllerTest, ARefusedPlayGoesBackIntoTheSeatsHand) {
    MatchTable table(GameMode::Block);
    table.dialogs.goOn = false;
    table.Begin();
    table.Rig({{6, 6}, {0, 1}}, {{2, 3}});
    table.PlayHuman({6, 6});
    auto* stray = MatchTable::HeldBy(*table.human, {0, 1});
    // The tile is taken out of the hand before it is offered. If the refusal did not put it back,
    // it would belong to neither the hand nor the line.
    table.human->LetGo(stray);
    Engine2D::ScopedLogCapture log;
    table.game->PlayerPlayDomino(*table.human, stray, table.history->TileAt(0));
    EXPECT_EQ(log->Count(Engine2D::LogLevel::Error, "refused play"), 1U);
    EXPECT_EQ(table.history->GetLine().TileCount(), 1U);
    // Comparing the whole hand shows that the tile came back once, and not twice.
    EXPECT_EQ(table.human->dominoControllers(), std::vector<DominoController*>{stray});
    EXPECT_EQ(stray->GetGameObject()->Layer(), 8) << "back on the hand's layer";
}

} // namespace
