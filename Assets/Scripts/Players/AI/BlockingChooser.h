// The blocking seat's choice: the greedy one, ties broken in favour of a move that leaves open a number the
// watched opponent is believed not to hold. It remembers the line's end tiles and the opponent's hand size
// at its last snapshot; a number the opponent did not answer since then is taken as missing from its hand.
#pragma once

#include "Engine/Rules/GameMode.h"
#include "Engine/Rules/Line.h"
#include "Engine/Rules/Tile.h"
#include "Players/AI/ChosenWayToPlay.h"

#include <cstdint>
#include <optional>
#include <span>

namespace AI {

class BlockingChooser {
public:
    // The numbers 0..6 as bits: bit v set means the opponent is taken to lack v.
    using NumberSet = std::uint8_t;

    // Taken after every tile this seat is dealt or draws, once it has chosen a move but before the move is
    // laid, and when it reports itself blocked after drawing.
    void UpdateOpponentData(const Dominoes::Rules::Line& line, std::int32_t opponentHandSize);

    NumberSet GetOpponentMissingNumber(const Dominoes::Rules::Line& line) const;
    bool CanPlayDominoBlockOpponent(const Dominoes::Rules::Tile& chosenDomino,
                                    Dominoes::Rules::LineIndex chosenPlace, const Dominoes::Rules::Line& line,
                                    std::int32_t opponentHandSize) const;

    // Highest score, then a blocking move, then the last in candidate order; nothing without a way.
    std::optional<ChosenWayToPlay> Choose(std::span<const Dominoes::Rules::Tile> hand,
                                          const Dominoes::Rules::Line& line, Dominoes::Rules::GameMode mode,
                                          std::int32_t opponentHandSize) const;
    // The opening tile of a new game: the highest double, or the first tile without one.
    static std::optional<ChosenWayToPlay> ChooseOpening(std::span<const Dominoes::Rules::Tile> hand);

    std::int32_t lastNumberOfOpponentDominoes = 0;
    Dominoes::Rules::LineIndex lastLeft = Dominoes::Rules::NoTile;
    Dominoes::Rules::LineIndex lastRight = Dominoes::Rules::NoTile;
    Dominoes::Rules::LineIndex lastUpper = Dominoes::Rules::NoTile;
    Dominoes::Rules::LineIndex lastLower = Dominoes::Rules::NoTile;

private:
    bool Blocks(const Dominoes::Rules::Tile& chosenDomino, Dominoes::Rules::LineIndex chosenPlace,
                const Dominoes::Rules::Line& line, NumberSet missing) const;
};

} // namespace AI
