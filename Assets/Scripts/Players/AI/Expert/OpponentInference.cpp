// Reading the other seat's turn from the difference between the table now and as this seat left it. With
// two seats the other has exactly one turn between two of this seat's: it laid at most one tile, and any
// tile it drew came before it (a seat draws only when nothing fits).
#include "Players/AI/Expert/OpponentInference.h"

#include "Engine/Rules/Scoring.h"
#include "Engine/Rules/Stock.h"

#include <algorithm>
#include <numeric>

namespace AI {

using Dominoes::Rules::TileMask;

namespace {

// The doubles above `value` (all of them for -1).
TileMask DoublesAbove(std::int32_t value) {
    TileMask doubles = 0;
    for (std::int32_t v = value + 1; v <= Dominoes::Rules::MAXNUM; ++v) {
        doubles |= Dominoes::Rules::BitOf(
            static_cast<Dominoes::Rules::TileId>(Dominoes::Rules::SpriteIndexOf(v, v)));
    }
    return doubles;
}

std::int32_t HighestDouble(const ExpertObservation& seen) {
    std::int32_t best = Dominoes::Rules::NoValue;
    for (const auto tile : seen.hand) {
        if (Dominoes::Rules::IsDoubleTile(tile)) {
            best = std::max<std::int32_t>(best, Dominoes::Rules::PIPS_OF[tile].low);
        }
    }
    return best;
}

} // namespace

TileMask OpponentInference::Hidden(const ExpertObservation& seen) {
    return Dominoes::Rules::FULL_SET & ~seen.HandMask() & ~seen.line.OnTable();
}

void OpponentInference::NewHand() {
    _groups.clear();
    _choices.clear();
    _handStarted = false;
    _opponentMoved = false;
}

void OpponentInference::FirstLook(const ExpertObservation& seen, bool newGame) {
    _handStarted = true;
    _opponentMoved = false;
    // The highest double leads a game's first hand: when this seat leads it, the other holds no higher one.
    const bool ledGame = newGame && seen.line.IsEmpty();
    _groups.clear();
    _groups.push_back({Dominoes::Rules::NUMDEAL, ledGame ? DoublesAbove(HighestDouble(seen)) : 0U});
    if (!seen.line.IsEmpty()) {
        // The other seat led: its opening tile is the only one down.
        Laid(Dominoes::Rules::FirstOf(seen.line.OnTable()));
    }
}

void OpponentInference::CatchUp(const ExpertObservation& seen, bool newGame) {
    if (!_handStarted) {
        FirstLook(seen, newGame);
    } else if (_opponentMoved) {
        _opponentMoved = false;
        const TileMask laid = seen.line.OnTable() & ~_lineLeft.OnTable();
        const auto plays = Dominoes::Rules::CountOf(laid);
        const auto draws = seen.opponentTiles - _opponentTilesLeft + plays;
        const TileMask fits = _lineLeft.Playable();
        if (!_lineLeft.IsEmpty() && (draws > 0 || plays == 0)) {
            CouldNotPlay(fits);
        }
        // Every tile drawn but the one laid after the draws failed to fit the same ends.
        const auto kept = plays > 0 ? draws - 1 : draws;
        if (kept > 0 && !_groups.full()) {
            _groups.push_back({kept, fits});
        }
        if (plays > 0 && draws == 0) {
            Laid(Dominoes::Rules::FirstOf(laid));
            if (seen.mode == Dominoes::Rules::GameMode::AllFives && !_choices.full()) {
                _choices.push_back({_lineLeft, Dominoes::Rules::FirstOf(laid),
                                    Dominoes::Rules::PointsOfCount(seen.line.AllFivesCount())});
            }
        } else if (draws > 0) {
            // What it held before drawing is no longer its whole hand.
            _choices.clear();
        }
    }
    const auto held = std::accumulate(_groups.begin(), _groups.end(), 0,
                                      [](std::int32_t sum, const Group& group) { return sum + group.count; });
    if (held != seen.opponentTiles) {
        // What was seen does not add up (a hand joined part-way): start again from the count alone.
        _groups.clear();
        _groups.push_back({seen.opponentTiles, 0U});
    }
}

void OpponentInference::Moved(const Dominoes::Rules::CompactLine& lineAfter, std::int32_t opponentTiles) {
    _lineLeft = lineAfter;
    _opponentTilesLeft = opponentTiles;
    _opponentMoved = true;
}

void OpponentInference::CouldNotPlay(TileMask fits) {
    for (auto& group : _groups) {
        group.forbidden |= fits;
    }
}

// The tile came from the most constrained group it fits in: taking it from there leaves every other way
// the tiles could lie still possible, since later groups forbid less.
void OpponentInference::Laid(Dominoes::Rules::TileId tile) {
    for (auto& group : _groups) {
        if (group.count > 0 && (group.forbidden & Dominoes::Rules::BitOf(tile)) == 0) {
            --group.count;
            return;
        }
    }
    // No group could hold it: what was inferred is wrong somewhere, so it is forgotten.
    for (auto it = _groups.end(); it != _groups.begin();) {
        --it;
        if (it->count > 0) {
            --it->count;
            break;
        }
    }
    for (auto& group : _groups) {
        group.forbidden = 0;
    }
}

} // namespace AI
