// The line of play reduced to what decides a move: the four ends (their tile, the value they offer and
// whether a crosswise double counts twice there), the lengths of the main line and of the arms, the spinner
// and the set of tiles down. It answers as Line does (places with their repeats, the end a tile goes to,
// the All Fives count) and copies in a few words, for the search and the arena.
#pragma once

#include "Engine/Rules/FixedList.h"
#include "Engine/Rules/GameMode.h"
#include "Engine/Rules/Line.h"
#include "Engine/Rules/TileMask.h"

#include <array>
#include <cstdint>
#include <optional>

namespace Dominoes::Rules {

// End tiles as Line's ListOfValidPlaces lists them, repeats included.
using CompactPlaces = FixedList<TileId, 16>;

class CompactLine {
public:
    struct End {
        TileId tile = NoTileId;
        std::int8_t value = NoValue;
        // A double lying across this end: it counts both halves in All Fives.
        bool crosswise = false;
        friend bool operator==(const End&, const End&) = default;
    };

    CompactLine() : CompactLine(GameMode::Block) {}
    explicit CompactLine(GameMode mode) : _mode(mode) {}
    // The same position as `line`, tile for tile.
    static CompactLine Of(const Line& line);

    GameMode Mode() const { return _mode; }
    bool IsEmpty() const { return _horizontalCount == 0; }
    std::int32_t HorizontalCount() const { return _horizontalCount; }
    std::int32_t VerticalCount() const { return _verticalCount; }
    TileId Spinner() const { return _spinner; }
    TileMask OnTable() const { return _onTable; }
    // Tiles down, the spinner (in both lists) once.
    std::int32_t TilesOnTable() const { return CountOf(_onTable); }
    // The arms' ends are offered only in All Fives, once a spinner is down.
    bool OffersArms() const { return _mode == GameMode::AllFives && _verticalCount > 0; }
    const End& EndAt(PositionInHistory end) const { return _ends[static_cast<std::size_t>(end)]; }

    // The tiles of the set that fit some offered end; every tile on an empty line. Kept up to date by every
    // tile laid: the arena and the search ask it several times a turn.
    TileMask Playable() const { return _playable; }
    CompactPlaces ValidPlaces(TileId tile) const;
    // Calls `visit(place)` once per candidate end tile of ValidPlaces(tile), in its order: the same list
    // with each run of repeats of one candidate told once, enough for a choice that keeps the last best.
    template <class Visit>
    void ForEachPlace(TileId tile, Visit&& visit) const {
        if (IsEmpty() || (_playable & BitOf(tile)) == 0) {
            return;
        }
        const std::size_t offered = OffersArms() ? _ends.size() : 2;
        for (std::size_t c = 0; c < offered; ++c) {
            for (std::size_t e = 0; e < offered; ++e) {
                if (_ends[e].tile == _ends[c].tile && TileHas(tile, _ends[e].value)) {
                    visit(_ends[c].tile);
                    break;
                }
            }
        }
    }
    // Where `tile` goes when laid against the end tile `place`: the first of its ends, in the order left,
    // right, top, bottom, that the tile fits; nothing when it fits none.
    std::optional<PositionInHistory> EndFor(TileId tile, TileId place) const {
        if (place == NoTileId) {
            return std::nullopt;
        }
        for (std::size_t e = 0; e < _ends.size(); ++e) {
            if (_ends[e].tile == place && TileHas(tile, _ends[e].value)) {
                return static_cast<PositionInHistory>(e);
            }
        }
        return std::nullopt;
    }

    // The opening tile: a double stands across and becomes the spinner.
    void Open(TileId tile);
    // Lays a tile that fits `end`.
    void Lay(TileId tile, PositionInHistory end);
    // Opens with `place` NoTileId, else lays at EndFor(tile, place); false when it does not fit there.
    bool Play(TileId tile, TileId place);

    std::int32_t AllFivesCount() const;
    // The count after laying `tile` at `end`, worked out without laying it.
    std::int32_t CountAfter(TileId tile, PositionInHistory end) const;
    // The tile as it would lie at `end` (nothing: as the opening tile), values turned as Line turns them.
    Tile LaidTile(TileId tile, std::optional<PositionInHistory> end) const;

    friend bool operator==(const CompactLine&, const CompactLine&) = default;

private:
    End& EndRef(PositionInHistory end) { return _ends[static_cast<std::size_t>(end)]; }
    std::int32_t EndCount(PositionInHistory end) const;
    void UpdatePlayable();
    // Lay without bringing Playable up to date.
    void LayEnds(TileId tile, PositionInHistory end);

    std::array<End, 4> _ends{};
    TileMask _onTable = 0;
    TileMask _playable = FULL_SET;
    std::uint8_t _horizontalCount = 0;
    std::uint8_t _verticalCount = 0;
    TileId _spinner = NoTileId;
    GameMode _mode;
};

} // namespace Dominoes::Rules
