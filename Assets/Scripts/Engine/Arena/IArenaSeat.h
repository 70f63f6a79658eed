// A computer seat of the arena: asked for its move on its turn and told what happens at the table, always
// through what its seat can see.
#pragma once

#include "Engine/Arena/SeatView.h"

#include <cstdint>
#include <optional>

namespace Dominoes::Arena {

// Something every seat sees happen: a seat drew a tile (not which), laid one, or passed.
struct SeenEvent {
    enum class Kind : std::int32_t {
        Draw = 0,
        Play = 1,
        Pass = 2
    };
    Kind kind = Kind::Play;
    std::int32_t seat = 0;
    // The tile laid and the end it went to (nothing for the opening tile); only for a play.
    Rules::TileId tile = Rules::NoTileId;
    std::optional<Rules::PositionInHistory> end;
};

class IArenaSeat {
public:
    virtual ~IArenaSeat() = default;

    // Whether the seat reads the table's own line of play, which the arena then keeps beside the compact one.
    virtual bool NeedsFullLine() const { return false; }
    // Whether the seat follows the draws, plays and passes of the table (Observe is then called).
    virtual bool WantsEvents() const { return false; }
    // Both hands are dealt and `leader` is about to lead; `newGame` on the first hand of a game.
    virtual void OnHandStart(const SeatView& /*view*/, bool /*newGame*/, std::int32_t /*leader*/) {}
    // After the seven tiles of the deal and after every tile the seat draws.
    virtual void OnTileTaken(const SeatView& /*view*/) {}
    // The seat's move; it has a tile that fits (any tile opens an empty line). `newGame` on the opening
    // turn of a game.
    virtual std::optional<ArenaWay> Choose(const SeatView& view, bool newGame) = 0;
    // The seat passes, after drawing what the mode lets it draw.
    virtual void OnPass(const SeatView& /*view*/) {}
    // For a seat that wants events: every draw, play and pass of either seat, its own included: a draw before
    // the tile joins the hand, a pass before it counts, a play once the tile is on the line.
    virtual void Observe(const SeenEvent& /*event*/, const SeatView& /*view*/) {}
};

} // namespace Dominoes::Arena
