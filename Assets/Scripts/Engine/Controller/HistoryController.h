// The line of play of the table scene: a Rules::Line whose tiles are the scene's tile objects.
#pragma once

#include "Engine/Controller/DominoController.h"
#include "Engine/Rules/Line.h"
#include "Engine2D/Component.h"
#include "Engine2D/Vector3.h"

#include <functional>
#include <vector>

class BoardLayout;

class HistoryController : public Engine2D::Component {
public:
    using PutPosition = Dominoes::Rules::PutPosition;
    using Tiles = std::vector<DominoController*>;
    using TileLaidHook = std::function<void(const HistoryController&, DominoController& laid)>;

    // Where the tile just laid was before Add rescaled it: the start of its flight onto the board.
    struct Pose {
        Engine2D::Vector3 position;
        Engine2D::Vector3 eulerAngles;
        Engine2D::Vector3 scale{1.0F, 1.0F, 1.0F};
    };

    // Lays `playedDomino` against the end tile `chosenPlaceDomino` (null for the first tile). Throws
    // ArgumentNullError for a null tile and ArgumentError "No valid historyDomino" for one that joins no
    // side; a refused tile is neither laid nor recorded. With `animation` the board is laid out again and the
    // tile flies to its place.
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

    // The line's lists and marks, read from the rule line each time: the main line left end first, the
    // spinner's arms top end first (the spinner is in both).
    Tiles horizontalDominoes() const;
    Tiles verticalDominoes() const;
    DominoController* spinner() const { return TileAt(_line.Spinner()); }
    bool isSpinnerPlaced() const { return _line.IsSpinnerPlaced(); }
    DominoController* center() const { return TileAt(_line.Center()); }
    PutPosition putPosition() const { return _line.LastPutPosition(); }
    // The end tile the last tile laid was joined to (the spinner heads both arms, so an arm's first tile
    // finds it too); none for the first tile of a hand.
    DominoController* LastJoined() const;
    // The values of every tile laid since the scene started, as each was laid.
    const std::vector<DominoController::DominoData>& historyDomino() const { return _historyDomino; }
    // The straight chain's positions, in list order, before the board layout bends it.
    const std::vector<Engine2D::Vector3>& horizontalPositions() const { return _horizontalPositions; }
    const std::vector<Engine2D::Vector3>& verticalPositions() const { return _verticalPositions; }
    const Pose& laidFrom() const { return _laidFrom; }

    // The layout that bends, centres and fits the board on screen; a line without one (the simulation) only
    // keeps the straight positions.
    void SetBoardLayout(BoardLayout* layout) { _layout = layout; }
    // Run after every tile laid, once the board is laid out: the match trace hears each play here.
    void AddTileLaidHook(TileLaidHook hook) { _onTileLaid.push_back(std::move(hook)); }

private:
    Tiles TilesOf(const Dominoes::Rules::Line::List& indices) const;
    void Rearrange();

    Dominoes::Rules::Line _line;
    // The scene's tile of each pool index of the line.
    Tiles _tiles;
    std::vector<DominoController::DominoData> _historyDomino;
    std::vector<Engine2D::Vector3> _horizontalPositions;
    std::vector<Engine2D::Vector3> _verticalPositions;
    Pose _laidFrom;
    BoardLayout* _layout = nullptr;
    std::vector<TileLaidHook> _onTileLaid;
};
