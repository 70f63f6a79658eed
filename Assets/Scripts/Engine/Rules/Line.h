// The line of play as a plain value: the main line, the spinner's arms, the open ends and where a tile joins.
// Tiles live in a fixed pool in laying order; the two lists hold pool indices, so the spinner can sit in
// both and a whole line copies in one flat move for the computer seats' look-ahead.
#pragma once

#include "Engine/Rules/FixedList.h"
#include "Engine/Rules/GameMode.h"
#include "Engine/Rules/Tile.h"

#include <array>
#include <cstdint>
#include <span>

namespace Dominoes::Rules {

using LineIndex = std::uint8_t;
inline constexpr LineIndex NoTile = 0xFF;

enum class PutPosition : std::int32_t {
    Left = 0,
    Right = 1,
    Up = 2,
    Down = 3,
    NA = 4
};

// The four ends of the line.
enum class PositionInHistory : std::int32_t {
    Left = 0,
    Right = 1,
    Upper = 2,
    Lower = 3
};

// Spacing of tiles along the straight chain, in world units.
struct LineGeometry {
    static constexpr float dominoWidth = 0.55F;
    static constexpr float dominoHeight = 1.11F;
    float dominoScale = 1.5F;
    float interval = 0.0F;
};

class Line {
public:
    using List = FixedList<LineIndex, NUMTILE>;

    explicit Line(GameMode mode = GameMode::Block, LineGeometry geometry = {})
        : _mode(mode), _geometry(geometry) {}

    // Lays `played` against the end tile `chosenPlace` (NoTile for the first tile of the hand) and returns
    // its pool index. Throws ArgumentError "No valid historyDomino" when it joins no side; the line is then
    // unchanged.
    LineIndex Add(const Tile& played, LineIndex chosenPlace);
    PutPosition GetPutPosition(const Tile& played, LineIndex chosenPlace) const;
    void ResetHand();

    // The value an end tile shows at a given end; -1 for a position outside the four.
    static std::int32_t GetOutsideNumber(const Tile& tile, PositionInHistory position);

    GameMode Mode() const { return _mode; }
    void SetMode(GameMode mode) { _mode = mode; }
    const LineGeometry& Geometry() const { return _geometry; }

    const Tile& At(LineIndex index) const { return _tiles[index]; }
    std::size_t TileCount() const { return _count; }
    bool IsEmpty() const { return _horizontal.empty() && _vertical.empty(); }
    const List& Horizontal() const { return _horizontal; }
    const List& Vertical() const { return _vertical; }
    LineIndex Spinner() const { return _spinner; }
    LineIndex Center() const { return _center; }
    bool IsSpinnerPlaced() const { return _spinner != NoTile; }
    PutPosition LastPutPosition() const { return _putPosition; }

    // The end tile of an end, or NoTile when its list is empty.
    LineIndex EndTile(PositionInHistory position) const;
    // The value open at an end, or -1 when that end does not exist.
    std::int32_t EndValue(PositionInHistory position) const;

    bool IsLeftMostDomino(LineIndex index) const { return IsEndOf(_horizontal, index, true); }
    bool IsRightMostDomino(LineIndex index) const { return IsEndOf(_horizontal, index, false); }
    bool IsUpMostDomino(LineIndex index) const { return IsEndOf(_vertical, index, true); }
    bool IsDownMostDomino(LineIndex index) const { return IsEndOf(_vertical, index, false); }

    // The All Fives shift of the whole chain, and whether it has been fixed for this hand.
    float GeneralHorizontalOffset() const { return _generalHorizontalOffset; }
    bool IsSpinnerOffset() const { return _isSpinnerOffset; }

private:
    static bool IsEndOf(const List& list, LineIndex index, bool first) {
        return !list.empty() && (first ? list.front() : list.back()) == index;
    }
    LineIndex AddFirst(const Tile& played);
    PutPosition SideOnMainLine(const Tile& played, const Tile& chosen) const;
    PutPosition SideOnArm(const Tile& played, const Tile& chosen) const;
    void UpdateSpinnerOffset();
    void ComputeOffsets(Tile& played, const Tile& chosen, PutPosition side) const;
    void Insert(LineIndex index, PutPosition side);

    std::array<Tile, NUMTILE> _tiles{};
    std::uint8_t _count = 0;
    List _horizontal;
    List _vertical;
    LineIndex _spinner = NoTile;
    LineIndex _center = NoTile;
    PutPosition _putPosition = PutPosition::NA;
    GameMode _mode;
    LineGeometry _geometry;
    float _generalHorizontalOffset = 0.0F;
    float _fixOffset = 0.0F;
    bool _isSpinnerOffset = false;
};

} // namespace Dominoes::Rules
