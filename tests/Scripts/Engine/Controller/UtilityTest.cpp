// The line queries the computer seats use, and the tile-to-model conversion.
#include "Engine/Controller/Utility.h"

#include "support/SeatTable.h"

#include <gtest/gtest.h>
#include <unordered_set>

namespace {

using Dominoes::Rules::GameMode;
using Position = Utility::PositionInHistory;

TEST(Utility, EndsAndTheirValuesFollowTheLine) {
    TestSupport::SeatTable table(GameMode::AllFives);
    // An empty line has no ends, so the queries answer nullptr and callers have to check for it.
    EXPECT_EQ(Utility::GetLeftDomino(*table.history), nullptr);
    EXPECT_EQ(Utility::GetLowerDomino(*table.history), nullptr);
    // Successive tiles laid against the spinner take its left, right and upper sides in that
    // order. Nothing lies below it, so the spinner itself is still the lower end.
    auto* spinner = table.Open(6, 6);
    auto* left = table.Lay(6, 1, spinner);
    auto* right = table.Lay(6, 4, spinner);
    auto* up = table.Lay(6, 3, spinner);
    EXPECT_EQ(Utility::GetLeftDomino(*table.history), left);
    EXPECT_EQ(Utility::GetRightDomino(*table.history), right);
    EXPECT_EQ(Utility::GetUpperDomino(*table.history), up);
    EXPECT_EQ(Utility::GetLowerDomino(*table.history), spinner);

    EXPECT_EQ(Utility::GetOutsideNumber(left, Position::Left), 1);
    EXPECT_EQ(Utility::GetOutsideNumber(right, Position::Right), 4);
    EXPECT_EQ(Utility::GetOutsideNumber(up, Position::Upper), 3);
    EXPECT_EQ(Utility::GetOutsideNumber(spinner, Position::Lower), 6);
    // A position outside the enum gives -1, as does a null tile. No tile has that value, so it
    // cannot be mistaken for a real end.
    EXPECT_EQ(Utility::GetOutsideNumber(spinner, static_cast<Position>(7)), -1);
    EXPECT_EQ(Utility::GetOutsideNumber(nullptr, Position::Left), -1);
    // The spinner's free lower side adds nothing: the sum is 8 and not 14.
    EXPECT_EQ(Utility::GetSumOfHistoryDominoes(*table.history), 1 + 4 + 3);
}

TEST(Utility, NextOutsideNumberIsTheHandTilesOtherValue) {
    TestSupport::SeatTable table(GameMode::Draw);
    auto* end = table.Open(2, 5);
    struct Case {
        int upper;
        int lower;
        Position position;
        int next;
    };
    // The line is just [2|5], open with 2 on the left and 5 on the right. A hand tile that joins
    // the 5 leaves its other value outside, whichever way round it is held; a double leaves the
    // same value again.
    const Case cases[] = {{5, 3, Position::Right, 3},
                          {3, 5, Position::Right, 3},
                          {2, 6, Position::Left, 6},
                          {2, 2, Position::Left, 2},
                          {2, 6, static_cast<Position>(9), -1}};
    for (const auto& c : cases) {
        auto* hand = table.NewTile(c.upper, c.lower);
        EXPECT_EQ(Utility::GetNextOutsideNumber(hand, end, c.position), c.next) << c.upper << c.lower;
    }
}

TEST(Utility, ModelsComeFromTheTilesOrientationAndIgnoreOrder) {
    TestSupport::SeatTable table(GameMode::Draw);
    auto* upright = table.NewTile(5, 3);
    auto* flat = table.NewTile(0, 0);
    // The flat tile was made as [0|0], so a model of 3 and 5 proves that the left and right values
    // are used once they are set.
    flat->SetLeftRightValues(3, 5);
    EXPECT_EQ(Utility::DominoControllerToDominoModel(upright), Model::DominoModel(3, 5));
    EXPECT_EQ(Utility::DominoControllerToDominoModel(flat), Model::DominoModel(5, 3));
    EXPECT_FALSE(Utility::DominoControllerToDominoModel(nullptr).has_value());

    // The constructor puts the smaller number first, which is why equality and the hash ignore the
    // order: 2 * 33 + 6 = 72 for either way of writing it.
    const Model::DominoModel model(6, 2);
    EXPECT_EQ(model.number1, 2);
    EXPECT_EQ(model.number2, 6);
    EXPECT_EQ(model.GetHashCode(), 2 * 33 + 6);
    EXPECT_NE(Model::DominoModel(1, 2), Model::DominoModel(1, 3));
    // [4|1] and [1|4] are the same key, so three entries leave two in the set.
    std::unordered_set<Model::DominoModel> seen{{4, 1}, {1, 4}, {4, 4}};
    EXPECT_EQ(seen.size(), 2U);
}

} // namespace
