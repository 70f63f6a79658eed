// The end-of-hand dialog on the real table: the hand credited once, the count-ups from the totals before
// the hand, the replay check at the end of each total's count-up, and continue dealing the next hand.
#include "UI/Dialog/EndRoundDialog.h"

#include "Data/Config/Level.h"
#include "Engine2D/Log.h"
#include "Engine2D/Ui/Text.h"
#include "UI/Dialog/LuckyDrawDialog.h"
#include "UI/Dialog/ReRoundDialog.h"
#include "UI/LanguageManager.h"
#include "UI/MultilingualText.h"
#include "support/HandEndTable.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using GameMode = GameConfigs::GameMode;
using TestSupport::HandEndTable;

EndRoundDialog* OpenEndRound(HandEndTable& table) {
    table.real->ShowEndRoundDialog(*table.game);
    table.headless.Step();
    return table.Open<EndRoundDialog>();
}

std::string Shown(const EndRoundDialog& dialog) {
    return dialog.round[0]->text() + " " + dialog.round[1]->text() + " " + dialog.total[0]->text() + " " +
           dialog.total[1]->text();
}

class EndRoundCountUpTest : public testing::TestWithParam<HandEndTable::FirstHand> {};

// In Block and Draw the loser's hand points are 0: its text stays at 0 while the winner's counts up.
TEST_P(EndRoundCountUpTest, CreditsTheHandOnceAndCountsEachSeatFromItsTotalBefore) {
    HandEndTable table(GetParam(), 0, 1000);
    ASSERT_TRUE(table.PlayFirstHand(GetParam()));
    auto& game = *table.game;
    const std::int32_t w = GetParam().winner;
    const std::int32_t points = game.GetRoundScoreOfPlayer(w);
    ASSERT_GT(points, 4);
    EXPECT_EQ(game.GetRoundScoreOfPlayer(1 - w), 0);
    EXPECT_EQ(game.GetTotalScoreOfPlayerBefore(w), 0) << "the first hand of a visit counts up from 0";

    EndRoundDialog* dialog = OpenEndRound(table);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(HandEndTable::Stored(Prefs::user_game_played), 1);
    EXPECT_EQ(HandEndTable::Stored(Prefs::user_win), w == 0 ? 1 : 0);
    EXPECT_EQ(HandEndTable::Stored(Prefs::user_exp),
              w == 0 ? Dominoes::Config::Level::EXP_REWARD_WIN_2P : Dominoes::Config::Level::EXP_REWARD_LOSE);

    // Three steps in: the winner's texts have moved on, the loser's hand points are still 0.
    table.headless.RunFor(EndRoundDialog::COUNT_STEP * 3.5);
    EXPECT_EQ(dialog->round[static_cast<std::size_t>(w)]->text(), "3");
    EXPECT_EQ(dialog->total[static_cast<std::size_t>(w)]->text(), "3");
    EXPECT_EQ(dialog->round[static_cast<std::size_t>(1 - w)]->text(), "0");

    table.headless.RunFor(EndRoundDialog::COUNT_STEP * (points + 2));
    const std::string expected = w == 0 ? std::to_string(points) + " 0 " + std::to_string(points) + " 0"
                                        : "0 " + std::to_string(points) + " 0 " + std::to_string(points);
    EXPECT_EQ(Shown(*dialog), expected);
    EXPECT_EQ(dialog->maxPoint(), points);
    EXPECT_EQ(HandEndTable::Stored(Prefs::user_game_played), 1) << "counted once";
}

INSTANTIATE_TEST_SUITE_P(Hands, EndRoundCountUpTest,
                         testing::Values(HandEndTable::BlockWon, HandEndTable::DrawLost));

// A continued game's first hand counts its totals up from 0, not from the saved totals.
TEST(EndRoundDialogTest, AContinuedGameCountsUpFromZeroOnItsFirstHand) {
    ScopedMemoryStore outer;
    Engine2D::Headless headless;
    DataManager::Reopen();
    const auto keys = Prefs::ForMode(GameMode::Block);
    HandEndTable::Store(keys.userTotalScore, 30);
    HandEndTable::Store(keys.botTotalScore, 40);
    HandEndTable::Store(keys.roundCount, 2);
    DataManager::Instance()->matchInfo = MatchInfo(Configs::NUM_READY_PLAYER, GameMode::Block, 0,
                                                   Configs::WIN_SCORE, Configs::NUM_READY_PLAYER, 1);
    Dominoes::Scenes::TableScene::Register(headless.GetEngine().GetSceneManager());
    Dominoes::Scenes::DialogTemplates::Register(headless.GetEngine().GetTemplates());
    headless.GetEngine().GetSceneManager().LoadScene(Dominoes::Scenes::TableScene::Name);
    headless.Step();
    headless.Step();
    auto* game = headless.GetEngine().GetSceneGraph().FindObjectOfType<GameController>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->GetTotalScoreOfPlayer(0), 30);
    EXPECT_EQ(game->GetTotalScoreOfPlayer(1), 40);
    EXPECT_EQ(game->GetTotalScoreOfPlayerBefore(0), 0);
    EXPECT_EQ(game->GetTotalScoreOfPlayerBefore(1), 0);
}

struct ReRoundCase {
    const char* name;
    std::int32_t botExtra;    // All Fives points seat 1 scored in the hand, on top of what it really did
    std::int32_t storedCount; // offers already made in this game
    bool opens;
};

class EndRoundReRoundTest : public testing::TestWithParam<ReRoundCase> {};

// The human won the hand; seat 1's hand points are shaped before the dialog opens.
TEST_P(EndRoundReRoundTest, OffersAReplayOnlyForABadHandAndAtMostThreeTimes) {
    const Engine2D::ScopedLogCapture log;
    HandEndTable table(HandEndTable::AllFivesWon, 500, 1000);
    ASSERT_TRUE(table.PlayFirstHand(HandEndTable::AllFivesWon));
    auto& game = *table.game;
    const std::int32_t gap = game.GetRoundScoreOfPlayer(0) - game.GetRoundScoreOfPlayer(1);
    game.records()->AddScore(1, gap + GetParam().botExtra);
    HandEndTable::Store(table.Keys().reroundCount, GetParam().storedCount);

    EndRoundDialog* dialog = OpenEndRound(table);
    ASSERT_NE(dialog, nullptr);
    table.headless.RunFor(EndRoundDialog::COUNT_STEP * (dialog->maxPoint() + 5));
    EXPECT_EQ(table.Open<ReRoundDialog>() != nullptr, GetParam().opens);
    EXPECT_EQ(table.Open<EndRoundDialog>(), dialog) << "the end-of-hand dialog stays under the offer";
}

INSTANTIATE_TEST_SUITE_P(Cases, EndRoundReRoundTest,
                         testing::Values(ReRoundCase{"TwentyMoreForTheComputer", 20, 0, true},
                                         ReRoundCase{"FourteenMoreIsNotEnough", 14, 0, false},
                                         ReRoundCase{"FifteenMoreAfterTwoOffers", 15, 2, true},
                                         ReRoundCase{"NoFourthOffer", 20, 3, false},
                                         ReRoundCase{"ADamagedCountReadsAsNone", 20, -4, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Equal totals end both count-ups at the top: the check runs at the end of each, one offer opens.
TEST(EndRoundDialogTest, EqualTotalsOpenOneOffer) {
    HandEndTable table(HandEndTable::BlockWon, 500, 1000);
    ASSERT_TRUE(table.PlayFirstHand(HandEndTable::BlockWon));
    auto& game = *table.game;
    auto& records = *game.records();
    records.AddScore(1, 20 + game.GetRoundScoreOfPlayer(0));
    records.SetTotalscore(0, records.totalscore(1));

    ASSERT_NE(OpenEndRound(table), nullptr);
    table.headless.RunFor(EndRoundDialog::COUNT_STEP * (records.totalscore(1) + 5));
    EXPECT_EQ(table.Graph().FindObjectsOfType<ReRoundDialog>().size(), 1U);
    EXPECT_EQ(HandEndTable::Stored(table.Keys().reroundCount), 1);
}

// What a finished hand leaves to compare: the line's tiles in order and both seats' hand points.
struct PlayedHand {
    std::vector<std::int32_t> line;
    std::int32_t points0 = 0;
    std::int32_t points1 = 0;
    friend bool operator==(const PlayedHand&, const PlayedHand&) = default;
};

PlayedHand Played(const GameController& game) {
    PlayedHand hand{{}, game.GetRoundScoreOfPlayer(0), game.GetRoundScoreOfPlayer(1)};
    for (const auto* tile : game.history()->horizontalDominoes()) {
        hand.line.push_back(tile->spriteIndex);
    }
    return hand;
}

// The small print under the totals names the hand's deal in both languages, and that number deals the
// same hand again at a table whose other draws are seeded otherwise: the same plays, the same points.
TEST(EndRoundDialogTest, ShowsTheDealNumberThatDealsTheHandAgain) {
    std::string shown;
    PlayedHand first;
    {
        HandEndTable table(HandEndTable::BlockWon, 0, 1000);
        ASSERT_TRUE(table.PlayFirstHand(HandEndTable::BlockWon));
        first = Played(*table.game);
        EndRoundDialog* dialog = OpenEndRound(table);
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(dialog->dealText, nullptr);
        shown = dialog->dealText->text();
        const auto number = std::to_string(table.game->tile()->DealNumber());
        EXPECT_EQ(shown, "Deal number " + number);
        LanguageManager::changeLanguage("vi");
        EXPECT_EQ(dialog->dealText->text(), "Mã ván chia " + number);
        LanguageManager::changeLanguage("en");
    }
    const auto deal =
        static_cast<Dominoes::Rules::DealNumber>(std::stoul(shown.substr(shown.rfind(' ') + 1)));
    HandEndTable again(GameMode::Block, 0, 1000, HandEndTable::BlockWon.seed + 40, deal);
    ASSERT_TRUE(again.PlayToHandEnd());
    EXPECT_EQ(again.game->tile()->DealNumber(), deal);
    EXPECT_EQ(Played(*again.game), first);
    ASSERT_GT(first.line.size(), 3U);
}

// Continue refreshes the top bar and opens the lucky draw in its end-of-hand mode, whose way on is the
// interstitial and the next deal; a touch outside does nothing, and a double tap opens one draw.
TEST(EndRoundDialogTest, ContinueGoesThroughTheLuckyDrawToOneNewHand) {
    HandEndTable table(HandEndTable::DrawWon, 0, 1000);
    ASSERT_TRUE(table.PlayToHandEnd());
    ASSERT_NE(OpenEndRound(table), nullptr);
    table.headless.RunFor(10.0);
    table.TapOutside();
    ASSERT_NE(table.Open<EndRoundDialog>(), nullptr) << "a touch outside leaves it open";

    const auto lines = table.analytics.Lines().size();
    auto* dialog = table.Open<EndRoundDialog>();
    dialog->OnContinueClicked();
    dialog->OnContinueClicked();
    table.headless.Step();
    EXPECT_EQ(table.Open<EndRoundDialog>(), nullptr);
    ASSERT_EQ(table.Graph().FindObjectsOfType<LuckyDrawDialog>().size(), 1U);
    auto* draw = table.Open<LuckyDrawDialog>();
    ASSERT_NE(draw, nullptr);
    EXPECT_TRUE(draw->IsEndRoundDialog());
    EXPECT_TRUE(table.game->endRound()) << "no deal before the draw is done";

    ASSERT_TRUE(table.Press("dialog_luckydraw_continue"));
    const auto all = table.analytics.Lines();
    const std::vector<std::string> sent(all.begin() + static_cast<std::ptrdiff_t>(lines), all.end());
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "track_ad dialog_lucky_draw interstitial ad_start"), 1);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "track_play scene_game play_start_round normal"), 1);
    EXPECT_EQ(table.game->humanPlayer1()->dominoControllers().size() +
                  table.game->blockingAI1()->dominoControllers().size(),
              14U - (table.game->history()->horizontalDominoes().empty() ? 0U : 1U))
        << "a fresh deal";
}

} // namespace
