// All Fives counts, the preview of a play, and the points at the end of a hand and of a game.
#include "Engine/Rules/Scoring.h"

#include "Engine/Rules/Hand.h"
#include "support/LineBuilder.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Dominoes::Rules::AllFivesCount;
using Dominoes::Rules::BlockedHandResult;
using Dominoes::Rules::GameMode;
using Dominoes::Rules::GameWinner;
using Dominoes::Rules::GetSumDominoeClickedAllFives;
using Dominoes::Rules::Line;
using Dominoes::Rules::PointsOfCount;
using Dominoes::Rules::Tile;
using End = Dominoes::Rules::PositionInHistory;
using TestSupport::Lay;
using TestSupport::Open;

Line Opened(int a, int b) {
    return Open(GameMode::AllFives, a, b);
}

// The count adds what is open at each end, and a crosswise double counts both halves. The spinner
// stops counting once it is flanked, and an arm counts only when a tile has been laid on it.
TEST(AllFives, CountOfTheOpenEnds) {
    struct Case {
        const char* name;
        Line line;
        int count;
        int points;
    };
    auto sixFour = Opened(6, 4);
    Lay(sixFour, 4, 3, End::Right);
    auto fiveFive = Opened(5, 5);
    Lay(fiveFive, 5, 2, End::Right);
    // Each stage is copied before the next tile is laid, so the table can hold the shorter and the
    // longer line side by side.
    auto thirteen = fiveFive;
    Lay(thirteen, 2, 3, End::Right);
    auto flanked = Opened(6, 6);
    Lay(flanked, 6, 1, End::Left);
    Lay(flanked, 6, 4, End::Right);
    auto withArm = flanked;
    Lay(withArm, 6, 3, End::Upper);
    auto bothArms = withArm;
    Lay(bothArms, 6, 5, End::Lower);
    auto doubleOnArm = withArm;
    Lay(doubleOnArm, 3, 3, End::Upper);

    // A lone 5-5 counts 10 once, not once per end. With 5-2 beside it the count is 10 + 2 = 12,
    // and 2-3 makes it 10 + 3 = 13. The flanked 6-6 leaves 1 + 4 = 5; the arm ending in 3 adds up
    // to 8, the second arm ending in 5 to 13. The flat 3-3 counts 6, so 1 + 4 + 6 = 11.
    const std::vector<Case> cases{{"first 5-5", Opened(5, 5), 10, 10},
                                  {"first 0-0", Opened(0, 0), 0, 0},
                                  {"6-4 then 4-3", sixFour, 9, 0},
                                  {"5-5 crosswise, 5-2", fiveFive, 12, 0},
                                  {"then 2-3", thirteen, 13, 0},
                                  {"flanked spinner", flanked, 5, 5},
                                  {"one arm", withArm, 8, 0},
                                  {"both arms", bothArms, 13, 0},
                                  {"flat double on the arm", doubleOnArm, 11, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(AllFivesCount(c.line), c.count) << c.name;
        // A count that is a multiple of five scores its full value, and any other count scores 0.
        EXPECT_EQ(PointsOfCount(AllFivesCount(c.line)), c.points) << c.name;
    }
    EXPECT_EQ(AllFivesCount(Line(GameMode::AllFives)), 0);
}

// The same expected number is checked twice, against the preview on the untouched line and against
// the real count after laying the tile, so the two calculations cannot drift apart.
TEST(AllFives, PreviewMatchesTheCountAfterThePlay) {
    struct Case {
        const char* name;
        Line line;
        int handA, handB;
        End end;
        int preview;
    };
    auto flanked = Opened(6, 6);
    Lay(flanked, 6, 1, End::Left);
    Lay(flanked, 6, 4, End::Right);
    auto crossAtEnd = Opened(2, 5);
    Lay(crossAtEnd, 5, 5, End::Right);
    // 3-3 against 2-3 leaves 2 + 6 = 8. On a lone 4-4 the double stays open on its other side, so
    // 4-1 gives 8 + 1 = 9. Covering the 5-5 at the end with 5-0 removes its 10 and leaves 2 + 0 =
    // 2.
    const std::vector<Case> cases{{"3-3 against a lone 2-3", Opened(2, 3), 3, 3, End::Right, 8},
                                  {"against a lone double", Opened(4, 4), 4, 1, End::Left, 9},
                                  {"into an arm", flanked, 6, 3, End::Upper, 8},
                                  {"covering a double at an end", crossAtEnd, 5, 0, End::Right, 2},
                                  {"plain", Opened(2, 5), 5, 1, End::Right, 3}};
    for (const auto& c : cases) {
        const auto hand = Tile::Upright(c.handA, c.handB);
        const auto place = c.line.EndTile(c.end);
        EXPECT_EQ(GetSumDominoeClickedAllFives(c.line, hand, place), c.preview) << c.name;
        auto after = c.line;
        Lay(after, c.handA, c.handB, c.end);
        EXPECT_EQ(AllFivesCount(after), c.preview) << c.name;
    }
    // On an empty line the preview is the opening tile's own count, 6 + 4 = 10, although index 0
    // names no laid tile.
    EXPECT_EQ(GetSumDominoeClickedAllFives(Line(GameMode::AllFives), Tile::Upright(6, 4), 0), 10);
}

TEST(AllFives, CompareValueDominoTakesTheFirstSharedValueInOrder) {
    using Dominoes::Rules::CompareValueDomino;
    EXPECT_EQ(CompareValueDomino(Tile::Upright(3, 3), Tile::Flat(2, 3)), 3);
    // Both values are shared here, and the result 2 is the first value of the second tile, so it
    // is that tile's order that decides.
    EXPECT_EQ(CompareValueDomino(Tile::Upright(1, 2), Tile::Flat(2, 1)), 2);
    EXPECT_EQ(CompareValueDomino(Tile::Upright(4, 5), Tile::Flat(1, 2)), 0);
}

TEST(EndOfHand, BlockedHandGoesToTheLowestCountTiesToTheEarlierSeat) {
    struct Case {
        std::vector<int> pips;
        std::vector<bool> inGame;
        int winner;
        int gain;
    };
    // Gain is the total minus the winner's own pips. In the third case seat 3 holds the fewest but
    // is out of the game, so seats 0 and 2 tie at 5 and seat 0 wins. The pips of seat 3 still
    // belong to the total: 21 - 5 = 16.
    const std::vector<Case> cases{{{12, 12}, {true, true}, 0, 12},
                                  {{13, 12}, {true, true}, 1, 13},
                                  {{5, 9, 5, 2}, {true, true, true, false}, 0, 16},
                                  {{0, 0}, {true, true}, 0, 0}};
    for (const auto& c : cases) {
        // A vector of bool packs its values and cannot be viewed through a span, so they are
        // copied to a plain array. The size tests come first to keep two-seat cases from reading
        // past their end.
        const bool inGame[4] = {c.inGame[0], c.inGame[1], c.inGame.size() > 2 && c.inGame[2],
                                c.inGame.size() > 3 && c.inGame[3]};
        const auto result = BlockedHandResult(c.pips, std::span(inGame, c.pips.size()));
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->winner, c.winner);
        EXPECT_EQ(result->totalPips - c.pips[static_cast<std::size_t>(result->winner)], c.gain);
    }
    const bool nobody[2] = {false, false};
    // Without a seat in the game there is no winner to name, so the result is empty.
    EXPECT_FALSE(BlockedHandResult(std::vector<int>{1, 2}, nobody).has_value());
}

TEST(EndOfHand, DominoGainsThePipsLeftInOtherHands) {
    const std::vector<Tile> other{Tile::Upright(4, 6), Tile::Upright(0, 1)};
    // The score is the plain sum of pips, 4 + 6 + 0 + 1 = 11. The double blank adds 0 and so does
    // an empty hand.
    EXPECT_EQ(Dominoes::Rules::GetHandScore(other), 11);
    EXPECT_EQ(Dominoes::Rules::GetHandScore(std::vector<Tile>{Tile::Upright(0, 0)}), 0);
    EXPECT_EQ(Dominoes::Rules::GetHandScore(std::vector<Tile>{}), 0);
}

// The threshold is inclusive, so 99 does not end a game to 100 and 100 does. When both seats have
// passed it the higher score wins, 120 over 105, and an equal score goes to the earlier seat.
TEST(EndOfGame, ReachingTheWinScoreEndsItFirstSeatOnTies) {
    EXPECT_EQ(GameWinner(std::vector<int>{99, 98}, 100), std::nullopt);
    EXPECT_EQ(GameWinner(std::vector<int>{100, 20}, 100), 0);
    EXPECT_EQ(GameWinner(std::vector<int>{105, 120}, 100), 1);
    EXPECT_EQ(GameWinner(std::vector<int>{120, 120}, 100), 0);
    EXPECT_EQ(GameWinner(std::vector<int>{}, 100), std::nullopt);
}

} // namespace
