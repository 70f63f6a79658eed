// Valid places with their repeats, and how a tile is turned for the end it joins.
#include "Engine/Rules/Placement.h"

#include "support/LineBuilder.h"

#include <gtest/gtest.h>

namespace {

using Dominoes::Rules::Direction;
using Dominoes::Rules::GameMode;
using Dominoes::Rules::ListOfValidPlaces;
using Dominoes::Rules::NoTile;
using Dominoes::Rules::OrientForEnd;
using Dominoes::Rules::PlaceDomino;
using Dominoes::Rules::Tile;
using End = Dominoes::Rules::PositionInHistory;
using TestSupport::Lay;
using TestSupport::Open;

// An opening tile has no tile to join, so it gets no place from this list; it is handled through
// PlaceDomino with NoTile instead.
TEST(ValidPlaces, EmptyLineOffersNothing) {
    Dominoes::Rules::Line line(GameMode::AllFives);
    EXPECT_TRUE(ListOfValidPlaces(line, Tile::Upright(1, 2)).empty());
}

// The expected number counts entries of the returned list, repeats included, and is not a number
// of different places.
struct RepeatCase {
    GameMode mode;
    int a, b;         // the opening tile
    int handA, handB; // the tile looking for a place
    std::size_t expected;
};

class ValidPlacesRepeats : public ::testing::TestWithParam<RepeatCase> {};

// A lone tile is at once the left and the right end, so its index can come back several times. The
// loop checks that the repeats all name that same tile.
TEST_P(ValidPlacesRepeats, LoneTileIsOfferedOncePerMatchingEndIdentity) {
    const auto& c = GetParam();
    const auto line = Open(c.mode, c.a, c.b);
    const auto places = ListOfValidPlaces(line, Tile::Upright(c.handA, c.handB));
    EXPECT_EQ(places.size(), c.expected);
    for (const auto place : places) {
        EXPECT_EQ(place, line.Horizontal().front());
    }
}

// Each end that is a candidate is tested against each side it could take. In Draw a lone 4-4 is
// two candidates with two matching sides, giving 4; in All Fives it is also both arm ends, giving
// 4 x 4 = 16. A lone 3-5 has no arms in either mode: 3-6 matches one side for each of two
// candidates, giving 2, and 5-3 matches both, giving 4.
INSTANTIATE_TEST_SUITE_P(Rules, ValidPlacesRepeats,
                         ::testing::Values(RepeatCase{GameMode::Draw, 4, 4, 4, 2, 4},
                                           RepeatCase{GameMode::Block, 4, 4, 4, 2, 4},
                                           RepeatCase{GameMode::AllFives, 4, 4, 4, 2, 16},
                                           RepeatCase{GameMode::Draw, 3, 5, 3, 6, 2},
                                           RepeatCase{GameMode::AllFives, 3, 5, 3, 6, 2},
                                           RepeatCase{GameMode::Draw, 3, 5, 5, 3, 4},
                                           RepeatCase{GameMode::Draw, 3, 5, 1, 2, 0}));

TEST(ValidPlaces, ArmEndsAreCandidatesOnlyInAllFives) {
    // The open ends of the main line are 3 and 1, so 6-2 can fit nowhere but on the flanked
    // spinner. That isolates the arms: two candidates by two sides give 4 in All Fives, and Draw
    // gives 0.
    for (const auto& [mode, expected] : {std::pair{GameMode::AllFives, 4U}, std::pair{GameMode::Draw, 0U}}) {
        auto line = Open(mode, 3, 6);
        Lay(line, 6, 6, End::Right);
        Lay(line, 6, 1, End::Right);
        const auto places = ListOfValidPlaces(line, Tile::Upright(6, 2));
        ASSERT_EQ(places.size(), expected);
        // Both ends of the bare arms are the spinner, each tested at the top and at the bottom.
        for (const auto place : places) {
            EXPECT_EQ(place, line.Spinner());
        }
    }
}

// The hand tile is given upright as handA over handB, and the name becomes the suffix of the
// generated test name.
struct OrientCase {
    const char* name;
    int openA, openB; // opening tile
    End end;
    int handA, handB;
    Direction direction;
    int first, second; // upper/lower or left/right after the turn
};

class Orientation : public ::testing::TestWithParam<OrientCase> {};

TEST_P(Orientation, TurnsTheTileToFaceTheEnd) {
    const auto& c = GetParam();
    auto line = Open(GameMode::AllFives, c.openA, c.openB);
    // The arm cases must open with a double, since both extra tiles are built from openA alone.
    // For 6-6 the remainders give 6-0 on the left and 6-1 on the right, which keeps them apart
    // from the 6-2 and 4-6 under test.
    if (c.end == End::Upper || c.end == End::Lower) {
        // Flank the spinner so its arms are open.
        Lay(line, c.openA, (c.openA + 1) % 7, End::Left);
        Lay(line, c.openA, (c.openA + 2) % 7, End::Right);
    }
    auto tile = Tile::Upright(c.handA, c.handB);
    // OrientForEnd turns the tile in place and reports whether it fits. The values below mean
    // nothing after a refusal, hence the assertion that stops the case.
    ASSERT_TRUE(OrientForEnd(tile, line, line.EndTile(c.end), c.end));
    EXPECT_EQ(tile.direction, c.direction);
    EXPECT_EQ(tile.FirstValue(), c.first);
    EXPECT_EQ(tile.SecondValue(), c.second);
    // Add does not turn tiles, so its acceptance shows that the chosen orientation is the one the
    // line itself requires.
    EXPECT_NO_THROW(line.Add(tile, line.EndTile(c.end)));
}

// The matching value must end up next to the joined tile. At the left end of 3-5, a hand tile 3-6
// turns to 6-3 so that its 3 faces right; below the 6-6, a tile 4-6 turns to 6 over 4. A double
// goes across its neighbour, so 5-5 stays upright beside a flat tile.
INSTANTIATE_TEST_SUITE_P(
    Rules, Orientation,
    ::testing::Values(OrientCase{"LeftOfFlat", 3, 5, End::Left, 6, 3, Direction::Horizontal, 6, 3},
                      OrientCase{"LeftOfFlatTurned", 3, 5, End::Left, 3, 6, Direction::Horizontal, 6, 3},
                      OrientCase{"RightOfFlat", 3, 5, End::Right, 5, 2, Direction::Horizontal, 5, 2},
                      OrientCase{"DoubleOnFlatStaysUpright", 3, 5, End::Right, 5, 5, Direction::Vertical, 5,
                                 5},
                      OrientCase{"LeftOfUprightDouble", 4, 4, End::Left, 4, 2, Direction::Horizontal, 2, 4},
                      OrientCase{"RightOfUprightDouble", 4, 4, End::Right, 2, 4, Direction::Horizontal, 4, 2},
                      OrientCase{"TopOfSpinner", 6, 6, End::Upper, 6, 2, Direction::Vertical, 2, 6},
                      OrientCase{"BottomOfSpinner", 6, 6, End::Lower, 4, 6, Direction::Vertical, 6, 4}),
    [](const auto& info) { return std::string(info.param.name); });

// On an arm the ordinary tiles are upright, so lying across the chain means lying flat, the
// reverse of the main line.
TEST(Orientation, DoubleOnAnUprightArmTileLiesFlat) {
    auto line = Open(GameMode::AllFives, 6, 6);
    Lay(line, 6, 1, End::Left);
    Lay(line, 6, 2, End::Right);
    Lay(line, 6, 3, End::Upper); // upright, 3 open on top
    auto tile = Tile::Upright(3, 3);
    ASSERT_TRUE(OrientForEnd(tile, line, line.EndTile(End::Upper), End::Upper));
    EXPECT_EQ(tile.direction, Direction::Horizontal);
    const auto flatDouble = line.Add(tile, line.EndTile(End::Upper));
    EXPECT_EQ(line.EndValue(End::Upper), 3);
    // The flat 3-3 is the second double of the line and does not take over the role of the
    // spinner.
    EXPECT_NE(line.Spinner(), flatDouble);
}

TEST(Orientation, TileThatDoesNotFitIsLeftAlone) {
    const auto line = Open(GameMode::Draw, 3, 5);
    auto tile = Tile::Upright(1, 2);
    const auto before = tile;
    EXPECT_FALSE(OrientForEnd(tile, line, line.EndTile(End::Left), End::Left));
    // NoTile is refused as well, since the line has tiles but the place names none of them.
    EXPECT_FALSE(OrientForEnd(tile, line, NoTile, End::Left));
    // PlaceDomino has the same duty on a misfit: 1-2 shares no value with 3-5, so the tile must
    // come through all three calls untouched.
    PlaceDomino(tile, line, line.EndTile(End::Left));
    EXPECT_EQ(tile, before);
}

TEST(Orientation, PlaceDominoFallsThroughToTheNextEndOfALoneTile) {
    const auto line = Open(GameMode::Draw, 3, 5);
    auto leftFit = Tile::Upright(3, 6);
    PlaceDomino(leftFit, line, line.EndTile(End::Left));
    EXPECT_EQ(leftFit, Tile::Flat(6, 3));
    // The left and right ends are the same index here, so naming the left end does not limit the
    // search to it. 1-5 fails against the 3, then matches the 5 on the right and is turned to 5-1.
    auto rightFit = Tile::Upright(1, 5);
    PlaceDomino(rightFit, line, line.EndTile(End::Left));
    EXPECT_EQ(rightFit, Tile::Flat(5, 1));
}

// With NoTile on an empty line there is no value to match, so only the direction is decided. 2-5
// is laid flat with its upper value on the left, and the upright 4-4 is already as it should be.
TEST(Orientation, OpeningTileLiesFlatUnlessADouble) {
    const Dominoes::Rules::Line empty;
    auto tile = Tile::Upright(2, 5);
    PlaceDomino(tile, empty, NoTile);
    EXPECT_EQ(tile, Tile::Flat(2, 5));
    auto doubleTile = Tile::Upright(4, 4);
    PlaceDomino(doubleTile, empty, NoTile);
    EXPECT_EQ(doubleTile, Tile::Upright(4, 4));
}

} // namespace
