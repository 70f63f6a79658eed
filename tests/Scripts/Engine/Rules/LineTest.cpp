// The line of play: the spinner, which side a tile joins, the arms, refusals and the chain's offsets.
#include "Engine/Rules/Line.h"

#include "Engine/Rules/ArgumentError.h"
#include "support/LineBuilder.h"

#include <gtest/gtest.h>

namespace {

using Dominoes::Rules::ArgumentError;
using Dominoes::Rules::GameMode;
using Dominoes::Rules::NoTile;
using Dominoes::Rules::PutPosition;
using Dominoes::Rules::Tile;
using End = Dominoes::Rules::PositionInHistory;
using TestSupport::Lay;
using TestSupport::Open;

// A double laid first enters both lists under the same tile index. Each of the four ends therefore
// resolves to that one tile and reads 6.
TEST(Line, OpeningDoubleIsTheSpinnerWithFourEnds) {
    const auto line = Open(GameMode::AllFives, 6, 6);
    ASSERT_TRUE(line.IsSpinnerPlaced());
    EXPECT_EQ(line.Horizontal().size(), 1U);
    EXPECT_EQ(line.Vertical().size(), 1U);
    EXPECT_EQ(line.Horizontal().front(), line.Spinner());
    EXPECT_EQ(line.Vertical().front(), line.Spinner());
    for (const auto end : {End::Left, End::Right, End::Upper, End::Lower}) {
        EXPECT_EQ(line.EndValue(end), 6);
    }
}

// The spinner is fixed by the first double and stays fixed for later ones, in each of the three
// modes. The line opens with 2-5, which is no double, so no spinner exists until 5-5 joins on the
// right.
TEST(Line, FirstDoubleOnTheMainLineBecomesTheSpinnerAndLaterOnesDoNot) {
    for (const auto mode : {GameMode::AllFives, GameMode::Block, GameMode::Draw}) {
        auto line = Open(mode, 2, 5);
        EXPECT_FALSE(line.IsSpinnerPlaced());
        const auto fiveFive = Lay(line, 5, 5, End::Right);
        EXPECT_EQ(line.LastPutPosition(), PutPosition::Right);
        // A double lies across the main line, so it is upright where its neighbours are flat.
        EXPECT_TRUE(line.At(fiveFive).IsVertical());
        EXPECT_EQ(line.Spinner(), fiveFive);

        const auto twoTwo = Lay(line, 2, 2, End::Left);
        EXPECT_EQ(line.LastPutPosition(), PutPosition::Left);
        EXPECT_TRUE(line.At(twoTwo).IsVertical());
        EXPECT_EQ(line.Spinner(), fiveFive);
        // The vertical list holds the spinner alone. The later 2-2 lies upright too but belongs to
        // the main line only, so the size stays 1.
        EXPECT_EQ(line.Vertical().size(), 1U);
    }
}

// The same spinner index answers Right or Up depending on what already lies beside it. With 3-6 on
// its left and nothing on its right it still extends the main line; once 6-1 covers the right
// side, its top and bottom open.
TEST(Line, ArmsAreEnteredOnlyThroughAFlankedSpinner) {
    auto line = Open(GameMode::AllFives, 3, 6);
    const auto spinner = Lay(line, 6, 6, End::Right);
    // Still an end of the main line: the spinner takes the tile into the main line.
    auto sideways = Tile::Flat(6, 1);
    EXPECT_EQ(line.GetPutPosition(sideways, spinner), PutPosition::Right);
    Lay(line, 6, 1, End::Right);

    auto upward = Tile::Upright(2, 6);
    // GetPutPosition only reports where the tile would go; the line changes with Add below, which
    // takes the same tile and place.
    EXPECT_EQ(line.GetPutPosition(upward, spinner), PutPosition::Up);
    const auto two = line.Add(upward, spinner);
    // The vertical list runs from top to bottom, so a tile added above goes in front and moves the
    // spinner from position 0 to 1. Nothing lies below the spinner yet, so the lower end still
    // reads its 6.
    ASSERT_EQ(line.Vertical().size(), 2U);
    EXPECT_EQ(line.Vertical()[0], two);
    EXPECT_EQ(line.Vertical()[1], spinner);
    EXPECT_EQ(line.EndValue(End::Upper), 2);
    EXPECT_EQ(line.EndValue(End::Lower), 6);

    // The lower arm grows at the back of the list. The 6 meets the spinner and the 4 is left open.
    const auto down = Lay(line, 6, 4, End::Lower);
    EXPECT_EQ(line.LastPutPosition(), PutPosition::Down);
    EXPECT_EQ(line.Vertical().back(), down);
    EXPECT_EQ(line.EndValue(End::Lower), 4);
}

// The tile is judged as it is turned, without being rotated to fit. On a lone 3-5, a flat 5-1 has
// its 5 on the left and joins the right end, while 1-3 has its 3 on the right and joins the left
// end.
TEST(Line, LoneTileTakesTheSideItsOrientationGivesRightFirst) {
    const auto line = Open(GameMode::Draw, 3, 5);
    const auto lone = line.Horizontal().front();
    EXPECT_EQ(line.GetPutPosition(Tile::Flat(5, 1), lone), PutPosition::Right);
    EXPECT_EQ(line.GetPutPosition(Tile::Flat(1, 3), lone), PutPosition::Left);
    // 5-3 fits both ways, its 5 against the right end and its 3 against the left, so this case
    // pins that the right side is tried first.
    EXPECT_EQ(line.GetPutPosition(Tile::Flat(5, 3), lone), PutPosition::Right);
    EXPECT_EQ(line.GetPutPosition(Tile::Flat(1, 2), lone), PutPosition::NA);
    EXPECT_EQ(line.GetPutPosition(Tile::Upright(5, 5), lone), PutPosition::Right);
}

TEST(Line, TileThatFitsNoSideIsRefusedAndTheLineUnchanged) {
    auto line = Open(GameMode::AllFives, 3, 6);
    Lay(line, 6, 6, End::Right);
    Lay(line, 6, 1, End::Right);
    // The line is now 3-6, 6-6, 6-1 with 3 and 1 open. Each case below works on its own copy of
    // this state, so one case cannot affect the next.
    const auto before = line;

    struct Case {
        Tile played;
        Dominoes::Rules::LineIndex place;
    };
    // Places come from three kinds of bad input: a real tile with the wrong values, the NoTile
    // marker on a line already opened, and indexes past the last tile. The last case uses the tile
    // count itself, the first index out of range, with a 1 that would otherwise fit the right end.
    const Case cases[] = {
        {Tile::Flat(4, 2), line.Horizontal().front()}, // matches neither side
        {Tile::Flat(3, 0), NoTile},                    // a second opening tile
        {Tile::Flat(6, 2), 200},                       // not a tile of the line
        {Tile::Flat(1, 0), static_cast<Dominoes::Rules::LineIndex>(line.TileCount())},
    };
    for (const auto& c : cases) {
        auto copy = before;
        try {
            copy.Add(c.played, c.place);
            // Reached only if Add accepts the tile. The failure is recorded without leaving the
            // test, so the remaining cases still run.
            ADD_FAILURE() << "laid " << c.played.spriteIndex;
        } catch (const ArgumentError& error) {
            EXPECT_STREQ(error.what(), "No valid historyDomino");
            EXPECT_EQ(error.ParamName(), "historyDomino");
        }
        EXPECT_EQ(copy.Horizontal(), before.Horizontal());
        EXPECT_EQ(copy.Vertical(), before.Vertical());
        EXPECT_EQ(copy.TileCount(), before.TileCount());
        // The last position is the one thing a refusal does change: the copy starts with the
        // position of the 6-1 and ends with NA.
        EXPECT_EQ(copy.LastPutPosition(), PutPosition::NA);
    }
    Lay(line, 3, 0, End::Left);
    // After 3-0 joins on the left, position 1 holds the old 3-6. The values of a flat 0-3 would
    // still match its 3, but that side is covered, so being an end matters as well as the value.
    const auto inside = line.Horizontal()[1];
    EXPECT_EQ(line.GetPutPosition(Tile::Flat(0, 3), inside), PutPosition::NA) << "not an end any more";
}

TEST(Line, ResetHandEmptiesEverything) {
    auto line = Open(GameMode::AllFives, 6, 6);
    Lay(line, 6, 2, End::Left);
    line.ResetHand();
    EXPECT_TRUE(line.IsEmpty());
    EXPECT_EQ(line.TileCount(), 0U);
    EXPECT_FALSE(line.IsSpinnerPlaced());
    EXPECT_EQ(line.Center(), NoTile);
    EXPECT_EQ(line.LastPutPosition(), PutPosition::NA);
    // The mode outlives the hand: tiles, spinner, centre and last position go, but the next hand
    // is played under the same rules.
    EXPECT_EQ(line.Mode(), GameMode::AllFives);
    EXPECT_FALSE(line.IsSpinnerOffset());
}

// Offsets run from the opening tile at 0, negative to the left. Two flat tiles are one length of
// 1.665 apart. Next to a crosswise double the step is half a length plus half a width, 0.8325 +
// 0.4125 = 1.245, and the tile beyond the double adds the same step again, giving -2.49.
TEST(Line, OffsetsStepByTileLengthOrByHalfOfBothAcrossADouble) {
    auto line = Open(GameMode::Draw, 2, 5);
    const auto flat = Lay(line, 5, 1, End::Right);
    const auto crosswise = Lay(line, 2, 2, End::Left);
    const auto beyond = Lay(line, 2, 4, End::Left);
    EXPECT_FLOAT_EQ(line.At(flat).offsetHorizontal, 1.665F);
    EXPECT_FLOAT_EQ(line.At(crosswise).offsetHorizontal, -1.245F);
    EXPECT_FLOAT_EQ(line.At(beyond).offsetHorizontal, -2.49F);
    EXPECT_FLOAT_EQ(line.At(beyond).offsetVertical, 0.0F);
}

// The shift is half of the 1.665 tile length, with a minus sign because the spinner lies to the
// right of the first tile.
TEST(Line, AllFivesShiftCentresBetweenFirstTileAndSpinnerOnlyInAllFives) {
    for (const auto& [mode, shift] :
         {std::pair{GameMode::AllFives, -0.8325F}, std::pair{GameMode::Draw, 0.0F}}) {
        auto line = Open(mode, 3, 6);
        Lay(line, 6, 6, End::Right);
        Lay(line, 6, 1, End::Right);
        EXPECT_FLOAT_EQ(line.GeneralHorizontalOffset(), shift);
        // Growing the left side changes the extent of the chain but must not move the shift, or
        // tiles already laid would jump.
        Lay(line, 3, 0, End::Left);
        EXPECT_FLOAT_EQ(line.GeneralHorizontalOffset(), shift) << "fixed for the rest of the hand";
    }
}

} // namespace
