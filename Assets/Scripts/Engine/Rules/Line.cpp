// Laying tiles on the line: which side a tile joins, the spinner, and each tile's place along the chain.
#include "Engine/Rules/Line.h"

#include "Engine/Rules/ArgumentError.h"

#include <algorithm>

namespace Dominoes::Rules {

namespace {

// Builds the chain one tile at a time. A play is first matched by value against a chosen end tile
// to find its side, then stored in the pool, given an offset measured from that end tile, and
// finally linked into the main line or the arms. The first upright tile on the main line becomes
// the spinner and is listed in both, which is what lets arms grow from it. Tiles must arrive
// already turned, since matching reads their orientation, and a refused play throws before
// anything is stored.
[[noreturn]] void FailNoSide() {
    throw ArgumentError("No valid historyDomino", "historyDomino");
}

std::int32_t IndexIn(const Line::List& list, LineIndex index) {
    const auto found = std::find(list.begin(), list.end(), index);
    return found == list.end() ? -1 : static_cast<std::int32_t>(found - list.begin());
}

} // namespace

// An upright tile on the main line is a crosswise double, so either half gives its value. On an
// arm the roles swap: a flat tile is the crosswise double there, and its left value stands for
// both halves.
std::int32_t Line::GetOutsideNumber(const Tile& tile, PositionInHistory position) {
    switch (position) {
    case PositionInHistory::Left:
        return tile.IsVertical() ? tile.upperValue : tile.leftValue;
    case PositionInHistory::Right:
        return tile.IsVertical() ? tile.upperValue : tile.rightValue;
    case PositionInHistory::Upper:
        return tile.IsVertical() ? tile.upperValue : tile.leftValue;
    case PositionInHistory::Lower:
        return tile.IsVertical() ? tile.lowerValue : tile.leftValue;
    }
    return NoValue;
}

// One tile can be several ends at once: a lone tile is both left and right, and a spinner without
// arms is both upper and lower.
LineIndex Line::EndTile(PositionInHistory position) const {
    switch (position) {
    case PositionInHistory::Left:
        return _horizontal.empty() ? NoTile : _horizontal.front();
    case PositionInHistory::Right:
        return _horizontal.empty() ? NoTile : _horizontal.back();
    case PositionInHistory::Upper:
        return _vertical.empty() ? NoTile : _vertical.front();
    case PositionInHistory::Lower:
        return _vertical.empty() ? NoTile : _vertical.back();
    }
    return NoTile;
}

std::int32_t Line::EndValue(PositionInHistory position) const {
    const auto index = EndTile(position);
    return index == NoTile ? NoValue : GetOutsideNumber(_tiles[index], position);
}

LineIndex Line::Add(const Tile& played, LineIndex chosenPlace) {
    _putPosition = PutPosition::NA;
    if (_count == NUMTILE) {
        FailNoSide();
    }
    if (chosenPlace == NoTile) {
        // A second "first tile" would break the chain in two.
        if (!IsEmpty()) {
            FailNoSide();
        }
        return AddFirst(played);
    }
    // The side is settled before the count or the pool changes, so a refusal leaves no half-laid
    // tile behind.
    const auto side = GetPutPosition(played, chosenPlace);
    if (side == PutPosition::NA) {
        FailNoSide();
    }
    _putPosition = side;
    // Runs before the new tile is linked, so a spinner laid by this very call shifts the chain
    // only from the next play on.
    UpdateSpinnerOffset();
    const auto index = _count++;
    _tiles[index] = played;
    // The tile must already be in the pool: its offset is written there, and Insert reads its
    // direction to detect a spinner.
    ComputeOffsets(_tiles[index], _tiles[chosenPlace], side);
    Insert(index, side);
    return index;
}

LineIndex Line::AddFirst(const Tile& played) {
    const auto index = _count++;
    _tiles[index] = played;
    _tiles[index].offsetHorizontal = _tiles[index].offsetVertical = 0.0F;
    // Remembered because tiles added on the left later move the first tile away from the front of
    // the list.
    _center = index;
    _horizontal.push_back(index);
    // Seats leave only a double upright as the opening tile; it opens four ends.
    if (played.IsVertical()) {
        _spinner = index;
        _vertical.push_back(index);
    }
    return index;
}

PutPosition Line::GetPutPosition(const Tile& played, LineIndex chosenPlace) const {
    // Also rejects NoTile, whose value lies above any possible count.
    if (chosenPlace >= _count) {
        return PutPosition::NA;
    }
    const Tile& chosen = _tiles[chosenPlace];
    // The main line is tested first: a spinner still at an end of it takes tiles into the main line.
    if (IsLeftMostDomino(chosenPlace) || IsRightMostDomino(chosenPlace)) {
        return SideOnMainLine(played, chosen);
    }
    if (IsUpMostDomino(chosenPlace) || IsDownMostDomino(chosenPlace)) {
        return SideOnArm(played, chosen);
    }
    return PutPosition::NA;
}

// Matches by value, trying the right side first. Against a flat 3|5, an upright 5-5 goes Right and
// an upright 3-3 goes Left; a flat 5|2 goes Right because its left value meets the 5, and a flat
// 2|3 goes Left. Two upright tiles never join here.
PutPosition Line::SideOnMainLine(const Tile& played, const Tile& chosen) const {
    if (played.IsVertical()) {
        const auto d = played.upperValue;
        if (chosen.IsVertical()) {
            return PutPosition::NA;
        }
        if (d == chosen.rightValue) {
            return PutPosition::Right;
        }
        return d == chosen.leftValue ? PutPosition::Left : PutPosition::NA;
    }
    // A crosswise double shows the same value on both sides.
    const auto chosenRight = chosen.IsVertical() ? chosen.upperValue : chosen.rightValue;
    const auto chosenLeft = chosen.IsVertical() ? chosen.upperValue : chosen.leftValue;
    if (played.leftValue == chosenRight) {
        return PutPosition::Right;
    }
    return played.rightValue == chosenLeft ? PutPosition::Left : PutPosition::NA;
}

// The main-line test turned a quarter: a flat tile is now the crosswise double, and two flat tiles
// never join. Against an upright tile with 4 above and 2 below, an upright tile with 2 on top goes
// Down and one with 4 at the bottom goes Up.
PutPosition Line::SideOnArm(const Tile& played, const Tile& chosen) const {
    if (!played.IsVertical()) {
        const auto d = played.leftValue;
        if (!chosen.IsVertical()) {
            return PutPosition::NA;
        }
        if (d == chosen.lowerValue) {
            return PutPosition::Down;
        }
        return d == chosen.upperValue ? PutPosition::Up : PutPosition::NA;
    }
    const auto below = chosen.IsVertical() ? chosen.lowerValue : chosen.leftValue;
    const auto above = chosen.IsVertical() ? chosen.upperValue : chosen.leftValue;
    if (played.upperValue == below) {
        return PutPosition::Down;
    }
    return played.lowerValue == above ? PutPosition::Up : PutPosition::NA;
}

void Line::UpdateSpinnerOffset() {
    _generalHorizontalOffset = 0.0F;
    // Once fixed, the shift is reused for the rest of the hand, so tiles added later on the left
    // do not move the chain again.
    if (_isSpinnerOffset) {
        _generalHorizontalOffset = _fixOffset;
        return;
    }
    if (_mode != GameMode::AllFives || _spinner == NoTile) {
        return;
    }
    // Puts the midpoint between the first tile and the spinner at the chain's origin.
    const auto a = IndexIn(_horizontal, _center);
    const auto b = IndexIn(_horizontal, _spinner);
    const auto step = _geometry.dominoScale * (_geometry.interval + LineGeometry::dominoHeight);
    // With the default geometry a step is 1.5 * 1.11 = 1.665, so a spinner one place right of the
    // first tile gives -0.8325. A spinner that is itself the first tile gives no shift.
    _generalHorizontalOffset = _fixOffset = static_cast<float>(b - a) * -0.5F * step;
    _isSpinnerOffset = true;
}

void Line::ComputeOffsets(Tile& played, const Tile& chosen, PutPosition side) const {
    const auto s = _geometry.dominoScale;
    const auto i = _geometry.interval;
    const bool same = played.direction == chosen.direction;
    // The distance between centres: a full length for tiles lying the same way, or half a length
    // plus half a width when one is crosswise. With default spacing these are 1.665 and 1.245.
    const auto alongMain = same ? s * (i + LineGeometry::dominoHeight)
                                : i + s * 0.5F * (LineGeometry::dominoHeight + LineGeometry::dominoWidth);
    const auto alongArm = same ? i + s * LineGeometry::dominoHeight
                               : i + s * 0.5F * (LineGeometry::dominoHeight + LineGeometry::dominoWidth);
    played.offsetHorizontal = chosen.offsetHorizontal;
    played.offsetVertical = chosen.offsetVertical;
    switch (side) {
    case PutPosition::Left:
        played.offsetHorizontal -= alongMain;
        break;
    case PutPosition::Right:
        played.offsetHorizontal += alongMain;
        break;
    case PutPosition::Up:
        played.offsetVertical += alongArm;
        break;
    case PutPosition::Down:
        played.offsetVertical -= alongArm;
        break;
    case PutPosition::NA:
        break;
    }
}

void Line::Insert(LineIndex index, PutPosition side) {
    switch (side) {
    case PutPosition::Left:
        _horizontal.push_front(index);
        break;
    case PutPosition::Right:
        _horizontal.push_back(index);
        break;
    // The arm cases return instead of breaking, so a tile laid on an arm never reaches the spinner
    // check below.
    case PutPosition::Up:
        _vertical.push_front(index);
        return;
    case PutPosition::Down:
        _vertical.push_back(index);
        return;
    case PutPosition::NA:
        return;
    }
    // The first double laid crosswise into the main line opens the arms, in every mode.
    if (_tiles[index].IsVertical() && _spinner == NoTile) {
        _spinner = index;
        // The spinner becomes the sole entry of the arm list, hence both its top and bottom end
        // until an arm tile is laid.
        _vertical.push_back(index);
    }
}

// Mode and geometry survive the reset; tiles, spinner and the fixed shift return to their initial
// state.
void Line::ResetHand() {
    const auto mode = _mode;
    const auto geometry = _geometry;
    *this = Line(mode, geometry);
}

} // namespace Dominoes::Rules
