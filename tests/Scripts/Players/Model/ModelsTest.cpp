// The value models' hashes and equality, which decide whether a learned record is found again.
#include "Players/Model/GameStatusModel.h"
#include "Players/Model/PlayActionModel.h"
#include "support/HandOf.h"
#include "support/LineBuilder.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <unordered_map>

namespace {

using namespace Dominoes::Rules;
using Model::DominoModel;
using Model::DominoModelSet;
using Model::GameStatusModel;
using TestSupport::HandOf;

// Each tile goes in through Add, so duplicates, turned tiles and bad values meet the same checks
// as anywhere else the set is filled.
DominoModelSet SetOf(std::initializer_list<DominoModel> models) {
    DominoModelSet set;
    for (const auto& model : models) {
        set.Add(model);
    }
    return set;
}

TEST(ModelsTest, SetsCompareAndHashByMembersAlone) {
    // [2|4] and [4|2] are the same member, so three additions leave a count of two.
    const auto a = SetOf({{1, 6}, {2, 4}, {4, 2}});
    const auto b = SetOf({{4, 2}, {6, 1}});
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.Count(), 2);
    // Each tile counts as its lower value times 33 plus its higher one: 39 for [1|6] and 70 for
    // [2|4]. The sum, 109, does not depend on the order of insertion.
    EXPECT_EQ(a.GetHashCode(), (1 * 33 + 6) + (2 * 33 + 4));
    EXPECT_NE(a, SetOf({{1, 6}}));
    // The values tried, -1 and 7, lie just outside the range 0 to 6 at either end.
    EXPECT_THROW(DominoModelSet{}.Add(DominoModel(-1, 3)), std::invalid_argument);
    EXPECT_THROW(DominoModelSet{}.Add(DominoModel(2, 7)), std::invalid_argument);
}

TEST(ModelsTest, SnapshotHashIsThirtyThreeTimesEachPartPlusTheNext) {
    // [1|4] alone on the table, the hand [1|6] and [2|4]: ((((37·33 + 109)·33 + 37)·33 + 37)·33 + 0)·33 + 0.
    const auto line = TestSupport::Open(GameMode::AllFives, 1, 4);
    // 37 is 1·33 + 4 for [1|4], and 109 is the sum for the hand. The two absent arms add 0 each.
    const auto status = GameStatusModel::Of(line, HandOf({{1, 6}, {2, 4}}));
    EXPECT_EQ(status.GetHashCode(), 1578644892);
    EXPECT_FALSE(status.upperDomino);
    const Model::PlayActionModel action{status, {DominoModel(1, 6), DominoModel(1, 4)}};
    // 1578644892·33 + 1324 wraps around 32 bits.
    EXPECT_EQ(action.GetHashCode(), 555675208);
}

TEST(ModelsTest, SnapshotsOfTheSamePositionAreEqualHoweverTaken) {
    // The same tiles and ends, reached by laying in another order and holding the hand in another order.
    auto first = TestSupport::Open(GameMode::AllFives, 3, 3);
    // The left end is laid first here and the right end first in the second line.
    TestSupport::Lay(first, 3, 5, PositionInHistory::Left);
    TestSupport::Lay(first, 3, 1, PositionInHistory::Right);
    auto second = TestSupport::Open(GameMode::AllFives, 3, 3);
    TestSupport::Lay(second, 3, 1, PositionInHistory::Right);
    TestSupport::Lay(second, 3, 5, PositionInHistory::Left);
    const auto a = GameStatusModel::Of(first, HandOf({{6, 6}, {2, 0}}));
    const auto b = GameStatusModel::Of(second, HandOf({{0, 2}, {6, 6}}));
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    // The spinner, in both lists, is one member.
    EXPECT_EQ(a.historySet.Count(), 3);

    // A lookup needs equal hashes and equal keys, so this covers both: [5|3] finds the record
    // stored under [3|5], while another place for the same hand tile does not.
    std::unordered_map<Model::PlayActionModel, int> records;
    records[{a, {DominoModel(6, 6), DominoModel(3, 5)}}] = 7;
    EXPECT_EQ(records.count({b, {DominoModel(6, 6), DominoModel(5, 3)}}), 1U);
    EXPECT_EQ(records.count({b, {DominoModel(6, 6), DominoModel(1, 3)}}), 0U);
}

TEST(ModelsTest, AnAbsentEndEqualsOnlyAnAbsentEnd) {
    const auto line = TestSupport::Open(GameMode::AllFives, 2, 4);
    auto status = GameStatusModel::Of(line, HandOf({{6, 6}}));
    auto other = status;
    // [0|0] hashes to 0·33 + 0 = 0, just what an absent end adds to the snapshot's hash. Only the
    // comparison can tell the two apart.
    other.upperDomino = DominoModel(0, 0);
    EXPECT_NE(status, other);
    other.upperDomino.reset();
    EXPECT_EQ(status, other);
    other.playerSet.Add(DominoModel(5, 5));
    EXPECT_NE(status, other);
}

} // namespace
