// Where a hand tile may go and how a play is turned, lands and is handed to the match controller.
#include "support/SeatTable.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>

namespace {

using Dominoes::Rules::Direction;
using Dominoes::Rules::GameMode;
using Dominoes::Rules::PutPosition;
using TestSupport::SeatTable;

// Spinner [6|6] flanked by [6|1] on the left and [6|4] on the right; returns the spinner.
DominoController* OpenSpinner(SeatTable& table) {
    // The order of the calls decides the sides: the first tile laid against the spinner goes left
    // and the second right. A third then becomes the upper arm, which other tests here rely on.
    auto* spinner = table.Open(6, 6);
    table.Lay(6, 1, spinner);
    table.Lay(6, 4, spinner);
    return spinner;
}

TEST(ValidPlaces, NoneOnAnEmptyLine) {
    SeatTable table(GameMode::AllFives);
    auto& seat = *table.seats[0];
    const auto* tile = table.Give(seat, 3, 4);
    // With no line there is no list at all, rather than an empty one, so a caller must check the
    // optional before reading it. ShowPlayable then greys the whole hand.
    EXPECT_FALSE(seat.ListOfValidPlaces(tile).has_value());
    EXPECT_FALSE(seat.HasCardToPlay());
    seat.ShowPlayable();
    EXPECT_TRUE(tile->isTurnGray);
}

TEST(ValidPlaces, ALoneTileIsOfferedOncePerMatchingEnd) {
    SeatTable doubleOpen(GameMode::Draw);
    auto* four = doubleOpen.Open(4, 4);
    const auto places = doubleOpen.seats[0]->ListOfValidPlaces(doubleOpen.Give(*doubleOpen.seats[0], 4, 2));
    ASSERT_TRUE(places.has_value());
    // The list repeats the same pointer: four times for a lone double, twice for a lone flat tile.
    // Its size therefore counts offers, not different tiles, and this holds in Draw mode too.
    EXPECT_EQ(*places, std::vector<DominoController*>(4, four));

    SeatTable flatOpen(GameMode::Draw);
    auto* flat = flatOpen.Open(3, 5);
    const auto flatPlaces = flatOpen.seats[0]->ListOfValidPlaces(flatOpen.Give(*flatOpen.seats[0], 3, 6));
    ASSERT_TRUE(flatPlaces.has_value());
    EXPECT_EQ(*flatPlaces, std::vector<DominoController*>(2, flat));
}

TEST(ValidPlaces, TheArmsAreOfferedOnlyWhenTheMatchIsAllFives) {
    SeatTable table(GameMode::AllFives);
    auto* spinner = OpenSpinner(table);
    auto* arm = table.Lay(6, 2, spinner);
    ASSERT_EQ(table.history->verticalDominoes().front(), arm);
    auto& seat = *table.seats[0];
    // The row's ends show 1 and 4 and the free side of the spinner a 6, so [2|0] fits nothing but
    // the 2 on the arm.
    const auto* tile = table.Give(seat, 2, 0);
    const auto places = seat.ListOfValidPlaces(tile);
    ASSERT_TRUE(places.has_value());
    EXPECT_EQ(*places, std::vector<DominoController*>{arm});
    EXPECT_TRUE(seat.HasCardToPlay());

    // Only the mode changes; line and hand stay as they were. The seat must look at the mode on
    // each call, since a list kept from before would still offer the arm.
    table.gameMode = GameMode::Draw;
    EXPECT_FALSE(seat.ListOfValidPlaces(tile).has_value());
    EXPECT_FALSE(seat.HasCardToPlay());
}

// One row of the table below: a line to build, the hand tile as it is held, the method to call and
// how the tile must lie afterwards.
struct PlayCase {
    const char* name;
    // The line is built by a function, not stored, because its tiles belong to the table that each
    // case creates for itself.
    std::function<DominoController*(SeatTable&)> line; // returns the end tile clicked
    int upper;
    int lower;
    // A pointer to member lets one test body drive the methods for all four ends.
    bool (PlayerController::*play)(DominoController*);
    Direction direction;
    int first;  // left or upper value after the turn
    int second; // right or lower value
    PutPosition side;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name when it fails, so
// it must stay in the same namespace as PlayCase.
void PrintTo(const PlayCase& c, std::ostream* out) {
    *out << c.name;
}

class PlayOnEnd : public ::testing::TestWithParam<PlayCase> {};

TEST_P(PlayOnEnd, TurnsTheTileToFaceTheEndAndHandsItOver) {
    const auto& c = GetParam();
    SeatTable table(GameMode::AllFives);
    auto* end = c.line(table);
    auto& seat = *table.seats[0];
    auto* tile = table.Give(seat, c.upper, c.lower);
    // A second tile stays behind, so the hand size of 1 checked below shows that the played tile
    // left and nothing else did.
    table.Give(seat, 0, 0);
    // The play methods take no hand tile: they use the seat's chosen one, and the seat must be
    // ready before it will play.
    seat.SetChosenDomino(tile);
    seat.SetReadytoplay(true);

    ASSERT_TRUE((seat.*c.play)(end));
    EXPECT_EQ(tile->direction, c.direction);
    EXPECT_EQ(tile->FirstValue(), c.first);
    EXPECT_EQ(tile->SecondValue(), c.second);
    // The match controller's side of the play: it gets the tile and the end clicked, once. The
    // choice is then cleared, so the next play needs a new one.
    ASSERT_EQ(table.plays.size(), 1U);
    EXPECT_EQ(table.plays[0].domino, tile);
    EXPECT_EQ(table.plays[0].place, end);
    EXPECT_EQ(table.history->putPosition(), c.side);
    EXPECT_EQ(seat.dominoControllers().size(), 1U);
    EXPECT_EQ(seat.chosenDomino(), nullptr);
    EXPECT_EQ(seat.chosenPlace(), nullptr);
}

const auto flat25 = [](SeatTable& t) { return t.Open(2, 5); };
const auto double44 = [](SeatTable& t) { return t.Open(4, 4); };
const auto spinner = [](SeatTable& t) { return OpenSpinner(t); };
// Left and right are taken by now, so [6|2] goes on top with its 2 facing outwards.
const auto upperArm = [](SeatTable& t) { return t.Lay(6, 2, OpenSpinner(t)); };

// The half that matches must touch the line. For left_of_flat, [2|6] goes before [2|5], so the 2
// faces right and the tile reads 6, 2. A double lies across its line: upright in the row, flat on
// an arm. The names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Orientation, PlayOnEnd,
    ::testing::Values(
        PlayCase{"right_of_flat", flat25, 5, 3, &PlayerController::PlayDominoOnRightMost,
                 Direction::Horizontal, 5, 3, PutPosition::Right},
        PlayCase{"left_of_flat", flat25, 2, 6, &PlayerController::PlayDominoOnLeftMost, Direction::Horizontal,
                 6, 2, PutPosition::Left},
        PlayCase{"double_on_flat_stays_upright", flat25, 5, 5, &PlayerController::PlayDominoOnRightMost,
                 Direction::Vertical, 5, 5, PutPosition::Right},
        PlayCase{"left_of_upright_double", double44, 4, 2, &PlayerController::PlayDominoOnLeftMost,
                 Direction::Horizontal, 2, 4, PutPosition::Left},
        PlayCase{"right_of_upright_double", double44, 1, 4, &PlayerController::PlayDominoOnRightMost,
                 Direction::Horizontal, 4, 1, PutPosition::Right},
        PlayCase{"top_of_spinner_turned_over", spinner, 6, 3, &PlayerController::PlayDominoOnUpMost,
                 Direction::Vertical, 3, 6, PutPosition::Up},
        PlayCase{"bottom_of_spinner_turned_over", spinner, 3, 6, &PlayerController::PlayDominoOnDownMost,
                 Direction::Vertical, 6, 3, PutPosition::Down},
        PlayCase{"double_on_upright_arm_lies_flat", upperArm, 2, 2, &PlayerController::PlayDominoOnUpMost,
                 Direction::Horizontal, 2, 2, PutPosition::Up}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlayOnEndRefusal, AnUnfittingTileOrAnotherEndChangesNothing) {
    SeatTable table(GameMode::Draw);
    auto* left = table.Open(2, 5);
    table.Lay(5, 3, left);
    auto& seat = *table.seats[0];
    auto* tile = table.Give(seat, 1, 2);
    seat.SetChosenDomino(tile);
    seat.SetReadytoplay(true);
    const auto before = tile->GetTile();
    // The right end shows a 3, which [1|2] lacks. The three refusals must leave the tile chosen
    // and in the hand, or the accepted play on the left below would fail.
    EXPECT_FALSE(seat.PlayDominoOnRightMost(table.history->horizontalDominoes().back()));
    EXPECT_FALSE(seat.PlayDominoOnRightMost(left)) << "the left tile is not the right end";
    EXPECT_FALSE(seat.PlayDominoOnUpMost(left));
    EXPECT_TRUE(seat.PlayDominoOnLeftMost(left));
    // The accepted play cleared the choice, so another tile is chosen. [1|4] has no 2 to lay
    // against [2|5].
    seat.SetChosenDomino(table.Give(seat, 1, 4));
    EXPECT_FALSE(seat.PlayDominoOnLeftMost(left));
    EXPECT_EQ(table.plays.size(), 1U);
    // The play turned the tile from upright to flat, which moves its values to the other pair, so
    // it differs from the copy taken in the hand.
    EXPECT_NE(before, tile->GetTile());
}

TEST(PlayerPlayDomino, NeedsAChosenHeldTileThatIsReady) {
    SeatTable table(GameMode::Draw);
    auto& seat = *table.seats[0];
    auto* held = table.Give(seat, 3, 4);
    seat.SetChosenDomino(held);
    seat.PlayerPlayDomino();
    EXPECT_TRUE(table.plays.empty()) << "not ready";
    seat.SetReadytoplay(true);
    // This tile exists on the table but was never given to the seat; being chosen and ready is not
    // enough.
    seat.SetChosenDomino(table.NewTile(5, 6));
    seat.PlayerPlayDomino();
    EXPECT_TRUE(table.plays.empty()) << "not in the hand";
    int layouts = 0;
    // The hook is added after the refused calls, so the count of one below belongs to the play
    // that succeeds.
    seat.AddHandChangedHook([&](const PlayerController&) { ++layouts; });
    seat.SetChosenDomino(held);
    // None of the PlayDominoOn methods runs here, so the test turns the opening tile itself. A
    // null place marks it as the opening.
    PlayerController::PlaceDomino(*held, nullptr, *table.history);
    seat.PlayerPlayDomino();
    ASSERT_EQ(table.plays.size(), 1U);
    EXPECT_EQ(table.plays[0].place, nullptr);
    EXPECT_TRUE(seat.dominoControllers().empty());
    EXPECT_EQ(layouts, 1);
    EXPECT_EQ(table.history->center(), held);
}

TEST(PlaceDomino, OpeningTilesAndFallThroughToTheNextEnd) {
    SeatTable table(GameMode::AllFives);
    // An opening tile lies flat unless it is a double, which stands upright.
    auto* opening = table.NewTile(3, 5);
    PlayerController::PlaceDomino(*opening, nullptr, *table.history);
    EXPECT_EQ(opening->GetTile(), Dominoes::Rules::Tile::Flat(3, 5));
    auto* doubleOpening = table.NewTile(2, 2);
    PlayerController::PlaceDomino(*doubleOpening, nullptr, *table.history);
    EXPECT_EQ(doubleOpening->GetTile(), Dominoes::Rules::Tile::Upright(2, 2));

    // A lone [3|5]: [5|1] fits only its right end, so the left row falls through to it.
    table.history->Add(opening, nullptr, false);
    auto* tile = table.NewTile(5, 1);
    PlayerController::PlaceDomino(*tile, opening, *table.history);
    EXPECT_EQ(tile->GetTile(), Dominoes::Rules::Tile::Flat(5, 1));

    // [3|3] would match the 3 of [3|6], but it was never added to the history, so the tile keeps
    // the upright values it was made with.
    auto* stranger = table.NewTile(3, 3);
    auto* unchanged = table.NewTile(3, 6);
    PlayerController::PlaceDomino(*unchanged, stranger, *table.history);
    EXPECT_EQ(unchanged->GetTile(), Dominoes::Rules::Tile::Upright(3, 6)) << "not a tile of the line";
}

} // namespace
