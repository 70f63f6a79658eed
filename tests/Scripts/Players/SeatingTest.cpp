// Where each seat sits around the human, which panel it binds and where its hand hangs.
#include "Players/AI/GreedyAIController.h"
#include "support/OpponentSeat.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

using Dominoes::Rules::GameMode;
using SitPosition = PlayerController::SitPosition;

// One seating to check: the table size, the human's index, the seat looked at, and the side and
// sit index expected for it.
struct SeatCase {
    int seats;
    int human;
    int seat;
    SitPosition position;
    int sitIndex;
};

// GoogleTest finds this overload through the argument's namespace and uses it to describe the case
// when a test fails.
void PrintTo(const SeatCase& c, std::ostream* out) {
    *out << "human " << c.human << ", seat " << c.seat << " of " << c.seats;
}

class Seating : public ::testing::TestWithParam<SeatCase> {};

TEST_P(Seating, FollowsTheHumansIndex) {
    const auto& c = GetParam();
    TestSupport::SeatTable table(GameMode::Draw, c.seats, c.human);
    table.SeatEveryone();
    const auto& seat = *table.seats[static_cast<std::size_t>(c.seat)];
    EXPECT_EQ(seat.GetSitPosition(), c.position);
    EXPECT_EQ(seat.GetSitIndex(), c.sitIndex);
    // The position index stays the seat's own place in the table, whoever the human is, while the
    // sit index is counted from the human.
    EXPECT_EQ(seat.GetPositionIndex(), c.seat);
}

// The sit index is (seat - human + seats) % seats: with the human at 3 of 4, seat 1 gives (1 - 3 +
// 4) % 4 = 2. The side depends on more than that index: at four seats, index 1 is Top when the
// human is 0 but Right when the human is 1, 2 or 3.
INSTANTIATE_TEST_SUITE_P(
    Table, Seating,
    ::testing::Values(SeatCase{4, 0, 0, SitPosition::Bottom, 0}, SeatCase{4, 0, 1, SitPosition::Top, 1},
                      SeatCase{4, 0, 2, SitPosition::Right, 2}, SeatCase{4, 0, 3, SitPosition::Left, 3},
                      SeatCase{4, 1, 0, SitPosition::Left, 3}, SeatCase{4, 1, 1, SitPosition::Bottom, 0},
                      SeatCase{4, 1, 2, SitPosition::Right, 1}, SeatCase{4, 1, 3, SitPosition::Top, 2},
                      SeatCase{4, 2, 0, SitPosition::Top, 2}, SeatCase{4, 2, 1, SitPosition::Left, 3},
                      SeatCase{4, 2, 3, SitPosition::Right, 1}, SeatCase{4, 3, 0, SitPosition::Right, 1},
                      SeatCase{4, 3, 1, SitPosition::Top, 2}, SeatCase{4, 3, 2, SitPosition::Left, 3},
                      SeatCase{2, 0, 1, SitPosition::Top, 1}, SeatCase{2, 1, 0, SitPosition::Left, 1},
                      SeatCase{5, 4, 0, SitPosition::Left, 1}, SeatCase{5, 4, 3, SitPosition::Left, 4}));

TEST(SeatSetup, BindsThePanelAndHangsTheHandOffItsAnchor) {
    TestSupport::SeatTable table(GameMode::Draw, 4);
    for (int i = 0; i < 4; ++i) {
        // Each anchor gets its own x and y before anyone sits down, so a hand hung off the wrong
        // anchor lands at least 10 units away from the expected spot.
        table.anchors[static_cast<std::size_t>(i)]->SetLocalPosition(
            {10.0F * static_cast<float>(i), 100.0F * static_cast<float>(i), 0.0F});
    }
    table.SeatEveryone();
    struct Expected {
        SitPosition position;
        float x;
        float y;
    };
    // Each row is the anchor plus an offset for its side: Bottom drops y by 0.0111, Top raises it
    // by 0.555, Right adds 0.777 to x and Left takes 0.777 off, so 30 becomes 29.223.
    const Expected expected[] = {{SitPosition::Bottom, 0.0F, -0.0111F},
                                 {SitPosition::Top, 10.0F, 100.555F},
                                 {SitPosition::Right, 20.777F, 200.0F},
                                 {SitPosition::Left, 29.223F, 300.0F}};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& seat = *table.seats[i];
        EXPECT_EQ(seat.sitPosition(), expected[i].position);
        EXPECT_EQ(seat.controller(), &table.DisplayAt(expected[i].position));
        EXPECT_TRUE(table.DisplayAt(expected[i].position).shown);
        // The tolerance absorbs float rounding near 300 yet stays far below the smallest offset,
        // 0.0111.
        EXPECT_NEAR(seat.startPosition().x, expected[i].x, 1e-4F) << i;
        EXPECT_NEAR(seat.startPosition().y, expected[i].y, 1e-4F) << i;
    }
}

TEST(SeatSetup, RolesShowThePanelOnlyAtTheTableAndOnlySpectatorsBecomeActive) {
    TestSupport::SeatTable table(GameMode::Draw, 2);
    auto& seat = *table.seats[1];
    // Binds seat 1 to its panel, Top at a table of two with the human at 0, so that the role
    // changes below have a panel to show or hide.
    seat.SetupSitPosition();
    auto& panel = table.DisplayAt(SitPosition::Top);
    seat.SetGameRole(PlayerController::GameRole::Spectator);
    EXPECT_TRUE(panel.shown);
    EXPECT_TRUE(seat.IsSpectator());
    seat.SpectatorBecomesActive();
    EXPECT_TRUE(seat.IsActive());
    seat.SetGameRole(PlayerController::GameRole::InLobby);
    EXPECT_FALSE(panel.shown);
    // A seat in the lobby ignores the call that turned the spectator active, so its role must come
    // out unchanged.
    seat.SpectatorBecomesActive();
    EXPECT_EQ(seat.GetGameRole(), PlayerController::GameRole::InLobby);
}

TEST(SeatSetup, TurnFollowsTheControllersIndex) {
    TestSupport::SeatTable table(GameMode::Draw, 2);
    table.turn = 1;
    EXPECT_FALSE(table.seats[0]->IsMyTurn());
    EXPECT_TRUE(table.seats[1]->IsMyTurn());
    // The same index is a bot or not by the kind of controller sitting there: the table's default
    // seat is not, a greedy one is.
    EXPECT_FALSE(table.seats[1]->IsBot());
    EXPECT_TRUE(TestSupport::SeatOfKind<AI::GreedyAIController>(table, 1)->IsBot()) << "a computer seat";
}

} // namespace
