// The compact line's answers, each the counterpart of a Line, Placement or Scoring rule.
#include "Engine/Rules/CompactLine.h"

namespace Dominoes::Rules {

namespace {

// Keeps a position as four end records, two lengths, a spinner and a mask of tiles down, and plays
// on from there without the full line. Of takes a snapshot of a Line; Open and Lay then advance
// it, and Play chooses between them after checking the move. Each of these finishes by refreshing
// the playable mask, which ValidPlaces uses to turn away a tile early. CountAfter tries a move on
// a copy, so scoring a candidate leaves the position as it was.
constexpr std::array<PositionInHistory, 4> allEnds{PositionInHistory::Left, PositionInHistory::Right,
                                                   PositionInHistory::Upper, PositionInHistory::Lower};

bool IsArm(PositionInHistory end) {
    return end == PositionInHistory::Upper || end == PositionInHistory::Lower;
}

CompactLine::End EndOf(const Line& line, PositionInHistory end) {
    const auto index = line.EndTile(end);
    if (index == NoTile) {
        return {};
    }
    const Tile& tile = line.At(index);
    // Across the main line a double stands upright; across an arm it lies flat.
    const bool crosswise = IsArm(end) ? !tile.IsVertical() : tile.IsVertical();
    return {IdOf(tile), static_cast<std::int8_t>(Line::GetOutsideNumber(tile, end)), crosswise};
}

} // namespace

CompactLine CompactLine::Of(const Line& line) {
    CompactLine compact(line.Mode());
    for (const auto end : allEnds) {
        compact.EndRef(end) = EndOf(line, end);
    }
    // The spinner sits in both lists of the line but is one tile, so setting its bit marks it
    // once.
    for (std::size_t i = 0; i < line.TileCount(); ++i) {
        compact._onTable |= BitOf(IdOf(line.At(static_cast<LineIndex>(i))));
    }
    compact._horizontalCount = static_cast<std::uint8_t>(line.Horizontal().size());
    compact._verticalCount = static_cast<std::uint8_t>(line.Vertical().size());
    compact._spinner = line.IsSpinnerPlaced() ? IdOf(line.At(line.Spinner())) : NoTileId;
    // Must come last: it reads the mode, both counts and the ends set above.
    compact.UpdatePlayable();
    return compact;
}

// Joins the suits of the offered ends: with 6 and 2 open, that is each tile holding a 6 or a 2.
// Tiles already down are not taken out, so the mask says what fits, not what is still to be had.
void CompactLine::UpdatePlayable() {
    // An empty line has NoValue at its ends, which must not reach the SUIT index below.
    if (IsEmpty()) {
        _playable = FULL_SET;
        return;
    }
    _playable = SUIT[static_cast<std::size_t>(EndAt(PositionInHistory::Left).value)] |
                SUIT[static_cast<std::size_t>(EndAt(PositionInHistory::Right).value)];
    if (OffersArms()) {
        _playable |= SUIT[static_cast<std::size_t>(EndAt(PositionInHistory::Upper).value)] |
                     SUIT[static_cast<std::size_t>(EndAt(PositionInHistory::Lower).value)];
    }
}

// An end tile is listed once per candidate end and fitting end it holds. After opening with 5-5 in
// All Fives, all four ends belong to that tile, so 5-2 yields 4 x 4 = 16 entries, which is the
// full capacity of CompactPlaces. An empty line yields no places, because the opening is played
// with NoTileId instead.
CompactPlaces CompactLine::ValidPlaces(TileId tile) const {
    CompactPlaces places;
    if (IsEmpty() || (_playable & BitOf(tile)) == 0) {
        return places;
    }
    // Each offered end the tile fits, then for each candidate end tile every such end it is the tile of.
    const std::size_t offered = OffersArms() ? allEnds.size() : 2;
    std::array<bool, 4> fits{};
    for (std::size_t e = 0; e < offered; ++e) {
        fits[e] = TileHas(tile, _ends[e].value);
    }
    for (std::size_t c = 0; c < offered; ++c) {
        const TileId candidate = _ends[c].tile;
        for (std::size_t e = 0; e < offered; ++e) {
            if (fits[e] && _ends[e].tile == candidate) {
                places.push_back(candidate);
            }
        }
    }
    return places;
}

// Expects an empty line, since nothing laid earlier is reset. A 3-5 opens with 3 at the left and 5
// at the right; a 5-5 puts itself at all four ends and counts in both lengths, as the spinner does
// in Line.
void CompactLine::Open(TileId tile) {
    _onTable |= BitOf(tile);
    _horizontalCount = 1;
    const auto& pips = PIPS_OF[tile];
    if (IsDoubleTile(tile)) {
        EndRef(PositionInHistory::Left) = EndRef(PositionInHistory::Right) = {tile, pips.low, true};
        EndRef(PositionInHistory::Upper) = EndRef(PositionInHistory::Lower) = {tile, pips.low, false};
        _spinner = tile;
        _verticalCount = 1;
        UpdatePlayable();
        return;
    }
    EndRef(PositionInHistory::Left) = {tile, pips.low, false};
    EndRef(PositionInHistory::Right) = {tile, pips.high, false};
    UpdatePlayable();
}

// The caller must have made sure that the tile fits this end; Play does so through EndFor.
void CompactLine::Lay(TileId tile, PositionInHistory end) {
    LayEnds(tile, end);
    UpdatePlayable();
}

void CompactLine::LayEnds(TileId tile, PositionInHistory end) {
    const bool isDouble = IsDoubleTile(tile);
    auto& at = EndRef(end);
    // The old open value is read before the record is replaced: 5-2 laid on an open 5 leaves 2
    // open. A double leaves the value unchanged and only sets crosswise.
    at = {tile, static_cast<std::int8_t>(OtherValue(tile, at.value)), isDouble};
    _onTable |= BitOf(tile);
    if (IsArm(end)) {
        ++_verticalCount;
    } else {
        ++_horizontalCount;
        // The first double across the main line opens the arms, in every mode.
        if (isDouble && _spinner == NoTileId) {
            _spinner = tile;
            // The spinner itself is the first entry of the vertical list, so a count of 1 means
            // that neither arm has a tile yet.
            _verticalCount = 1;
            EndRef(PositionInHistory::Upper) = EndRef(PositionInHistory::Lower) = {tile, at.value, false};
        }
    }
}

bool CompactLine::Play(TileId tile, TileId place) {
    if (place == NoTileId) {
        if (!IsEmpty()) {
            return false;
        }
        Open(tile);
        return true;
    }
    // The main line's ends are tried first, so a tile played on the spinner reaches an arm only
    // when the spinner is no longer the left or right end. After opening with 5-5, the first 5-2
    // goes left.
    const auto end = EndFor(tile, place);
    if (!end) {
        return false;
    }
    Lay(tile, *end);
    return true;
}

std::int32_t CompactLine::EndCount(PositionInHistory end) const {
    const End& at = EndAt(end);
    return at.crosswise ? 2 * at.value : at.value;
}

std::int32_t CompactLine::AllFivesCount() const {
    if (_horizontalCount == 0) {
        return 0;
    }
    // Left and right are the same tile here, so adding both ends would count an opening 5-5 as 20
    // instead of 10.
    if (_horizontalCount == 1) {
        return PipsOfTile(EndAt(PositionInHistory::Left).tile);
    }
    // With 5-5 opened and 5-2 laid at the left, this gives 2 + 10 = 12: the double still stands
    // across the right end.
    auto sum = EndCount(PositionInHistory::Left) + EndCount(PositionInHistory::Right);
    // A spinner side without an arm tile counts nothing.
    if (_verticalCount > 1) {
        for (const auto end : {PositionInHistory::Upper, PositionInHistory::Lower}) {
            if (EndAt(end).tile != _spinner) {
                sum += EndCount(end);
            }
        }
    }
    return sum;
}

std::int32_t CompactLine::CountAfter(TileId tile, PositionInHistory end) const {
    CompactLine after = *this;
    // The count never reads the playable mask, so the copy can skip refreshing it.
    after.LayEnds(tile, end);
    return after.AllFivesCount();
}

Tile CompactLine::LaidTile(TileId tile, std::optional<PositionInHistory> end) const {
    const auto& pips = PIPS_OF[tile];
    const bool isDouble = IsDoubleTile(tile);
    if (!end) {
        return isDouble ? Tile::Upright(pips.low, pips.low) : Tile::Flat(pips.low, pips.high);
    }
    // The value m must face the line and the other half outward. For 2-5 on an open 5, the left
    // end gives Flat(2, 5) and the right end Flat(5, 2). Doubles are turned across the direction
    // of play.
    const std::int32_t m = EndAt(*end).value;
    const std::int32_t other = OtherValue(tile, m);
    switch (*end) {
    case PositionInHistory::Left:
        return isDouble ? Tile::Upright(m, m) : Tile::Flat(other, m);
    case PositionInHistory::Right:
        return isDouble ? Tile::Upright(m, m) : Tile::Flat(m, other);
    case PositionInHistory::Upper:
        return isDouble ? Tile::Flat(m, m) : Tile::Upright(other, m);
    case PositionInHistory::Lower:
        return isDouble ? Tile::Flat(m, m) : Tile::Upright(m, other);
    }
    return {};
}

} // namespace Dominoes::Rules
