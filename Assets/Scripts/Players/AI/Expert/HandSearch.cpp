// Alpha-beta over the hand in one world, with a pass costing no depth (two in a row end the hand) and a
// play-out by a simple rule past the depth: most All Fives points, then the heaviest tile.
#include "Players/AI/Expert/HandSearch.h"

#include "Engine/Rules/Scoring.h"

#include <algorithm>
#include <limits>

namespace AI {

using Dominoes::Rules::CompactLine;
using Dominoes::Rules::GameMode;
using Dominoes::Rules::PositionInHistory;
using Dominoes::Rules::TileId;
using Dominoes::Rules::TileMask;

namespace {

// Left and Right must stay first: MovesOf looks at just the first two entries when the line offers
// no arms.
constexpr std::array<PositionInHistory, 4> allEnds{PositionInHistory::Left, PositionInHistory::Right,
                                                   PositionInHistory::Upper, PositionInHistory::Lower};
constexpr double infinity = std::numeric_limits<double>::infinity();
// Ordering and the play-out rule weigh All Fives points above a tile's pips.
constexpr std::int32_t pointsWeight = 16;

// Clearing the lowest set bit on each pass visits every tile of the hand once; an empty hand
// counts 0.
std::int32_t PipsOf(TileMask hand) {
    std::int32_t pips = 0;
    for (; hand != 0; hand &= hand - 1) {
        pips += Dominoes::Rules::PipsOfTile(Dominoes::Rules::FirstOf(hand));
    }
    return pips;
}

bool Fits(const CompactLine& line, TileMask hand) {
    return line.IsEmpty() || (hand & line.Playable()) != 0;
}

} // namespace

// Moves come out in tile order, then in the order of allEnds. Callers that keep the first of equal
// moves depend on this order. An opening move carries no end, which is how Apply tells Open from
// Lay.
SearchMoves MovesOf(const CompactLine& line, TileMask hand) {
    SearchMoves moves;
    if (line.IsEmpty()) {
        for (TileMask left = hand; left != 0; left &= left - 1) {
            moves.push_back({Dominoes::Rules::FirstOf(left), std::nullopt});
        }
        return moves;
    }
    const std::size_t ends = line.OffersArms() ? allEnds.size() : 2;
    for (TileMask left = hand & line.Playable(); left != 0; left &= left - 1) {
        const auto tile = Dominoes::Rules::FirstOf(left);
        // An end tile offered at several ends takes the tile at the first of them, as the table turns it.
        std::array<TileId, 4> taken{};
        std::size_t takenCount = 0;
        for (std::size_t e = 0; e < ends; ++e) {
            const auto& at = line.EndAt(allEnds[e]);
            const bool seen =
                std::find(taken.begin(), taken.begin() + takenCount, at.tile) != taken.begin() + takenCount;
            // An end tile is recorded only once the tile fits it. With a lone tile showing 3 at
            // Left and 5 at Right, a 5-6 fails at Left, is not marked as taken, and is still
            // offered at Right.
            if (!seen && Dominoes::Rules::TileHas(tile, at.value)) {
                taken[takenCount++] = at.tile;
                moves.push_back({tile, allEnds[e]});
            }
        }
    }
    return moves;
}

HandSearch::HandSearch(const HandSearchSetup& setup, const SampledWorld& world)
    : _setup(setup), _world(world) {}

// Inside the search side 0 is the seat being advised and side 1 the other, whatever their seat
// numbers. Each move gets the full window, so its value is exact rather than a bound and can be
// summed over several deals. At depth 1 the reply is already played out by the rule.
void HandSearch::ValueMoves(const CompactLine& line, TileMask hand, std::span<const SearchMove> moves,
                            std::int32_t depth, std::int64_t steps, std::span<double> values) {
    Node root;
    root.line = line;
    root.hands = {hand, _world.opponent};
    // Every move gets an equal share: one budget for all would leave the last moves only a play-out, and
    // compare deep values with shallow ones.
    const auto count = static_cast<std::int64_t>(std::min(moves.size(), values.size()));
    const std::int64_t share = std::max<std::int64_t>(1, steps / std::max<std::int64_t>(1, count));
    for (std::size_t i = 0; i < moves.size() && i < values.size(); ++i) {
        // The step counter keeps running from move to move, so the limit is set relative to it.
        // With 585 steps and 6 moves, each move may use 97 more.
        _stepLimit = _steps + share;
        values[i] = After(root, 0, moves[i], depth, -infinity, infinity);
    }
}

void HandSearch::Apply(Node& node, std::int32_t side, const SearchMove& move) const {
    const auto at = static_cast<std::size_t>(side);
    if (move.end) {
        node.line.Lay(move.tile, *move.end);
    } else {
        node.line.Open(move.tile);
    }
    node.hands[at] &= ~Dominoes::Rules::BitOf(move.tile);
    // Only the mover's flag is cleared. The other side's may stay set, but that side rewrites or
    // clears it on its own next turn, so both are set only after two passes in a row.
    node.blocked[at] = false;
    if (_setup.mode == GameMode::AllFives) {
        node.gains[at] += Dominoes::Rules::PointsOfCount(node.line.AllFivesCount());
    }
}

// Draws from the deal's fixed stock order until a tile fits or the stock runs out; false means the
// side must pass. The stock position lives in the node, so sibling branches draw independently of
// each other.
bool HandSearch::DrawOrPass(Node& node, std::int32_t side) {
    auto& hand = node.hands[static_cast<std::size_t>(side)];
    if (_setup.mode != GameMode::Block) {
        while (!Fits(node.line, hand) && node.stockNext < _world.stockCount) {
            hand |= Dominoes::Rules::BitOf(_world.stock[static_cast<std::size_t>(node.stockNext++)]);
        }
    }
    return Fits(node.line, hand);
}

// Gains are indexed by side but totals by seat: for seat 1, gains[0] adds to totals[1].
bool HandSearch::Decided(const Node& node) const {
    return _setup.totals[static_cast<std::size_t>(_setup.seat)] + node.gains[0] >= _setup.winScore ||
           _setup.totals[static_cast<std::size_t>(1 - _setup.seat)] + node.gains[1] >= _setup.winScore;
}

// An undecided hand is worth the difference in points gained. A decided game adds or subtracts
// GAME_VALUE: totals 95 and 90 with gains 10 and 5 at a win score of 100 give seat 0 GAME_VALUE +
// 5.
double HandSearch::Value(const Node& node) const {
    const double points = node.gains[0] - node.gains[1];
    if (!Decided(node)) {
        return points;
    }
    const auto mine = _setup.totals[static_cast<std::size_t>(_setup.seat)] + node.gains[0];
    const auto theirs = _setup.totals[static_cast<std::size_t>(1 - _setup.seat)] + node.gains[1];
    // The first seat holding the highest total wins the game.
    const bool won = mine > theirs || (mine == theirs && _setup.seat == 0);
    return (won ? GAME_VALUE : -GAME_VALUE) + points;
}

double HandSearch::DominoValue(Node& node, std::int32_t side) const {
    node.gains[static_cast<std::size_t>(side)] += PipsOf(node.hands[static_cast<std::size_t>(1 - side)]);
    return Value(node);
}

double HandSearch::BlockedValue(Node& node) const {
    const auto mine = PipsOf(node.hands[0]);
    const auto theirs = PipsOf(node.hands[1]);
    // The lowest count wins; a tie goes to seat 0.
    const bool won = mine < theirs || (mine == theirs && _setup.seat == 0);
    // The winner gains the loser's whole count, not the difference: 4 against 9 gives side 0 nine
    // points.
    node.gains[won ? 0 : 1] += won ? theirs : mine;
    return Value(node);
}

double HandSearch::After(const Node& node, std::int32_t side, const SearchMove& move, std::int32_t depth,
                         double alpha, double beta) {
    Node child = node;
    Apply(child, side, move);
    // Checked before the empty hand, so points that end the game on the last tile stop the count
    // before the other hand's pips are added.
    if (Decided(child)) {
        return Value(child);
    }
    if (child.hands[static_cast<std::size_t>(side)] == 0) {
        return DominoValue(child, side);
    }
    return Search(child, 1 - side, depth - 1, alpha, beta);
}

std::int32_t HandSearch::MoveOrder(const Node& node, const SearchMove& move) const {
    std::int32_t points = 0;
    if (_setup.mode == GameMode::AllFives) {
        points = move.end ? Dominoes::Rules::PointsOfCount(node.line.CountAfter(move.tile, *move.end))
                          : Dominoes::Rules::PointsOfCount(Dominoes::Rules::PipsOfTile(move.tile));
    }
    // Points come in fives, so the smallest score weighs 80 and outranks the 12 pips of the
    // heaviest tile. Outside All Fives only pips count.
    return points * pointsWeight + Dominoes::Rules::PipsOfTile(move.tile);
}

// Side 0 maximises and side 1 minimises. The node is taken by value, so draws and pass flags here
// do not reach the caller's position.
double HandSearch::Search(Node node, std::int32_t side, std::int32_t depth, double alpha, double beta) {
    ++_steps;
    if (!DrawOrPass(node, side)) {
        node.blocked[static_cast<std::size_t>(side)] = true;
        if (node.blocked[static_cast<std::size_t>(1 - side)]) {
            return BlockedValue(node);
        }
        return Search(node, 1 - side, depth, alpha, beta);
    }
    // Tested after drawing, so the play-out starts with a side that can move.
    if (depth <= 0 || _steps >= _stepLimit) {
        return PlayOut(node, side);
    }
    auto moves = MovesOf(node.line, node.hands[static_cast<std::size_t>(side)]);
    std::array<std::int32_t, SearchMoves::Capacity()> order{};
    for (std::size_t i = 0; i < moves.size(); ++i) {
        order[i] = MoveOrder(node, moves[i]);
    }
    // Likely best first, for the cut-offs; a stable sort keeps the search the same on every machine.
    std::array<std::size_t, SearchMoves::Capacity()> index{};
    for (std::size_t i = 0; i < moves.size(); ++i) {
        index[i] = i;
    }
    std::stable_sort(index.begin(), index.begin() + moves.size(),
                     [&](std::size_t a, std::size_t b) { return order[a] > order[b]; });
    double best = side == 0 ? -infinity : infinity;
    for (std::size_t k = 0; k < moves.size(); ++k) {
        const double value = After(node, side, moves[index[k]], depth, alpha, beta);
        if (side == 0) {
            best = std::max(best, value);
            alpha = std::max(alpha, best);
        } else {
            best = std::min(best, value);
            beta = std::min(beta, best);
        }
        if (alpha >= beta) {
            break;
        }
    }
    return best;
}

// Needs at least one move, which a true DrawOrPass just before provides. The first of equal moves
// is kept.
SearchMove HandSearch::RuleMove(const Node& node, std::int32_t side) const {
    const auto moves = MovesOf(node.line, node.hands[static_cast<std::size_t>(side)]);
    SearchMove best = moves[0];
    std::int32_t bestOrder = MoveOrder(node, best);
    for (std::size_t i = 1; i < moves.size(); ++i) {
        const auto order = MoveOrder(node, moves[i]);
        if (order > bestOrder) {
            best = moves[i];
            bestOrder = order;
        }
    }
    return best;
}

// Steps are counted but not limited here, so a play-out runs to the end of the hand even past the
// limit. It ends because each turn lays a tile or passes, and two passes in a row stop it.
double HandSearch::PlayOut(Node node, std::int32_t side) {
    for (;; side = 1 - side) {
        ++_steps;
        if (!DrawOrPass(node, side)) {
            node.blocked[static_cast<std::size_t>(side)] = true;
            if (node.blocked[static_cast<std::size_t>(1 - side)]) {
                return BlockedValue(node);
            }
            // The loop's own step still hands the turn to the other side.
            continue;
        }
        Apply(node, side, RuleMove(node, side));
        if (Decided(node)) {
            return Value(node);
        }
        if (node.hands[static_cast<std::size_t>(side)] == 0) {
            return DominoValue(node, side);
        }
    }
}

} // namespace AI
