// The line of play of the table scene: a Rules::Line whose tiles are the scene's tile objects.
#pragma once

#include "Engine/Controller/DominoController.h"
#include "Engine/Rules/Line.h"
#include "Engine2D/Component.h"
#include "Engine2D/Vector3.h"

#include <functional>
#include <vector>

class HistoryController : public Engine2D::Component {
public:
    using PutPosition = Dominoes::Rules::PutPosition;

    // Lays `playedDomino` against the end tile `chosenPlaceDomino` (null for the first tile). Throws
    // ArgumentNullError for a null tile and ArgumentError "No valid historyDomino" for one that joins no
    // side; a refused tile is neither laid nor recorded. With `animation` the board layout runs afterwards.
    void Add(DominoController* playedDomino, DominoController* chosenPlaceDomino, bool animation);
    PutPosition GetPutPosition(const DominoController* playedDomino,
                               const DominoController* chosenPlaceDomino) const;
    void ResetHand();

    bool IsLeftMostDomino(const DominoController* tile) const;
    bool IsRightMostDomino(const DominoController* tile) const;
    bool isUpMostDomino(const DominoController* tile) const;
    bool IsDownMostDomino(const DominoController* tile) const;

    // The rule value of the line, for look-ahead on copies and for scoring.
    const Dominoes::Rules::Line& GetLine() const { return _line; }
    Dominoes::Rules::LineIndex IndexOf(const DominoController* tile) const;
    DominoController* TileAt(Dominoes::Rules::LineIndex index) const;
    void SetMode(Dominoes::Rules::GameMode mode) { _line.SetMode(mode); }
    // The every-tile record of the hand's plays, for the debug log.
    std::string ShowLog() const;

    std::vector<DominoController*> horizontalDominoes;
    std::vector<DominoController*> verticalDominoes;
    DominoController* spinner = nullptr;
    bool isSpinnerPlaced = false;
    DominoController* center = nullptr;
    PutPosition putPosition = PutPosition::NA;
    std::vector<DominoController::DominoData> historyDomino;

    float startPositionX = 0.0F;
    float startPositionY = 0.0F;
    std::vector<Engine2D::Vector3> horizontalPositions;
    std::vector<Engine2D::Vector3> verticalPositions;
    // Bending, centring, fitting and the flight of the laid tile belong to the board layout, which hooks in
    // here after the straight positions are known.
    std::function<void(HistoryController&, DominoController& laid)> layoutBoard;
    // Where the tile just laid was before Add rescaled it: the start of its flight onto the board.
    struct Pose {
        Engine2D::Vector3 position;
        Engine2D::Vector3 eulerAngles;
        Engine2D::Vector3 scale{1.0F, 1.0F, 1.0F};
    };
    Pose laidFrom;

private:
    void Mirror();
    void Rearrange();

    Dominoes::Rules::Line _line;
    std::vector<DominoController*> _tiles;
};
