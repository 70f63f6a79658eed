// Snapshot, missing numbers and the blocking tie-break; the lacking set is worked out once per decision.
#include "Players/AI/BlockingChooser.h"

#include "Engine/Rules/Hand.h"
#include "Players/AI/LastBest.h"
#include "Players/AI/WaysToPlay.h"

#include <initializer_list>
#include <utility>

namespace AI {

namespace {

using Dominoes::Rules::Line;
using Dominoes::Rules::LineIndex;
using Dominoes::Rules::NoTile;
using Dominoes::Rules::NoValue;
using Dominoes::Rules::PositionInHistory;
using Dominoes::Rules::Tile;
using NumberSet = BlockingChooser::NumberSet;

// Picks a tile by score and, between equal scores, prefers one that leaves the opponent a number
// it seems to lack. UpdateOpponentData remembers the end tiles and the opponent's hand size; after
// the opponent's turn, GetOpponentMissingNumber compares the table with them to find the end that
// changed, and takes the numbers at the other ends as lacking. Choose and
// CanPlayDominoBlockOpponent rest on that snapshot, so it has to be taken before the opponent
// moves. A NumberSet has bit n set for number n: ends 3 and 5 give 8 + 32 = 40.
NumberSet NumbersAt(const Line& line, std::initializer_list<PositionInHistory> ends) {
    NumberSet set = 0;
    for (const auto end : ends) {
        const auto value = line.EndValue(end);
        // A value outside 0 to MAXNUM adds nothing; shifting by a negative one would be undefined.
        if (value >= 0 && value <= Dominoes::Rules::MAXNUM) {
            set = static_cast<NumberSet>(set | (1U << static_cast<unsigned>(value)));
        }
    }
    return set;
}

// The end `place` is found at, by identity in the order left, right, top, bottom.
std::optional<PositionInHistory> EndOf(const Line& line, LineIndex place) {
    // The first test that holds decides, so a lone tile that is both leftmost and rightmost counts
    // as Left.
    if (line.IsLeftMostDomino(place)) {
        return PositionInHistory::Left;
    }
    if (line.IsRightMostDomino(place)) {
        return PositionInHistory::Right;
    }
    if (line.IsUpMostDomino(place)) {
        return PositionInHistory::Upper;
    }
    if (line.IsDownMostDomino(place)) {
        return PositionInHistory::Lower;
    }
    return std::nullopt;
}

// The hand tile's value other than `m`; m itself for a double.
std::int32_t LeftOpen(const Tile& chosenDomino, std::int32_t m) {
    // Expects `m` to be on the tile: 3-5 laid at a 3 leaves 5, and so does 5-3.
    return m == chosenDomino.FirstValue() ? chosenDomino.SecondValue() : chosenDomino.FirstValue();
}

} // namespace

void BlockingChooser::UpdateOpponentData(const Line& line, std::int32_t opponentHandSize) {
    lastNumberOfOpponentDominoes = opponentHandSize;
    lastLeft = line.EndTile(PositionInHistory::Left);
    lastRight = line.EndTile(PositionInHistory::Right);
    // Without a main line there are no arms, so both are remembered as NoTile instead of being
    // asked for.
    const bool mainLine = !line.Horizontal().empty();
    lastUpper = mainLine ? line.EndTile(PositionInHistory::Upper) : NoTile;
    lastLower = mainLine ? line.EndTile(PositionInHistory::Lower) : NoTile;
}

BlockingChooser::NumberSet BlockingChooser::GetOpponentMissingNumber(const Line& line) const {
    using enum PositionInHistory;
    const auto& horizontal = line.Horizontal();
    const auto& vertical = line.Vertical();
    if (horizontal.empty()) {
        return 0;
    }
    // The arms count only once a vertical line exists.
    const NumberSet arms = vertical.empty() ? 0 : NumbersAt(line, {Upper, Lower});
    // A new tile at the left means the opponent played there, so the numbers it passed over at the
    // right and on the arms count as lacking. The first end found changed decides.
    if (horizontal.front() != lastLeft) {
        return static_cast<NumberSet>(NumbersAt(line, {Right}) | arms);
    }
    if (horizontal.back() != lastRight) {
        return static_cast<NumberSet>(NumbersAt(line, {Left}) | arms);
    }
    // Neither main end changed and there are no arms, so nothing can be concluded.
    if (vertical.empty()) {
        return 0;
    }
    if (vertical.front() != lastUpper) {
        return NumbersAt(line, {Left, Right, Lower});
    }
    // The top tile is read against the remembered bottom tile, as the table has always done.
    if (vertical.front() == lastLower) {
        return 0;
    }
    return NumbersAt(line, {Left, Right, Upper});
}

bool BlockingChooser::CanPlayDominoBlockOpponent(const Tile& chosenDomino, LineIndex chosenPlace,
                                                 const Line& line, std::int32_t opponentHandSize) const {
    // Choose makes the same test, once for all ways. With 6 tiles remembered and 5 now the answer
    // is false; with 6 and 6, one drawn and one laid, the ends are read.
    if (opponentHandSize < lastNumberOfOpponentDominoes) {
        return false;
    }
    return Blocks(chosenDomino, chosenPlace, line, GetOpponentMissingNumber(line));
}

bool BlockingChooser::Blocks(const Tile& chosenDomino, LineIndex chosenPlace, const Line& line,
                             NumberSet missing) const {
    // An opening has no end to block, and an empty set means nothing is known of the opponent.
    if (chosenPlace == NoTile || missing == 0 || line.Horizontal().empty()) {
        return false;
    }
    const auto end = EndOf(line, chosenPlace);
    if (!end) {
        return false;
    }
    const auto open = LeftOpen(chosenDomino, line.EndValue(*end));
    // NoValue is ruled out before the shift. Tile 3-5 at an end showing 3 opens 5, so it blocks
    // when bit 5, worth 32, is in the set.
    return open != NoValue && (missing & (1U << static_cast<unsigned>(open))) != 0;
}

std::optional<ChosenWayToPlay> BlockingChooser::Choose(std::span<const Tile> hand, const Line& line,
                                                       Dominoes::Rules::GameMode mode,
                                                       std::int32_t opponentHandSize) const {
    // Lives as long as `table`, which may refer to it.
    Line scratch;
    const auto& table = LineInMode(line, mode, scratch);
    const auto ways = WaysToPlay(hand, table, PlacesToPlay(hand, table));
    // The opponent laid a tile without drawing as many: what it left unanswered says nothing.
    const NumberSet missing =
        opponentHandSize < lastNumberOfOpponentDominoes ? 0 : GetOpponentMissingNumber(table);
    // Pairs compare by score first, so blocking only settles ties: 10 without a block beats 5 with
    // one, and 10 with a block beats 10 without.
    return LastBest(ways, [&](const ChosenWayToPlay& way) {
        const auto& tile = hand[way.chosenDomino];
        return std::pair{GetScoreOfChosenWay(tile, way.chosenPlace, table),
                         Blocks(tile, way.chosenPlace, table, missing)};
    });
}

std::optional<ChosenWayToPlay> BlockingChooser::ChooseOpening(std::span<const Tile> hand) {
    if (hand.empty()) {
        return std::nullopt;
    }
    const auto best = Dominoes::Rules::FindMaxDoubleEnd(hand);
    // A negative index from FindMaxDoubleEnd falls back to the first tile of the hand. The place
    // is NoTile because the table is still empty.
    return ChosenWayToPlay{static_cast<HandIndex>(best < 0 ? 0 : best), NoTile};
}

} // namespace AI
