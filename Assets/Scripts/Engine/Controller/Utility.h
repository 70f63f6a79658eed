// Questions the computer seats ask of the line of play, answered by the rule line beneath the scene.
#pragma once

#include "Engine/Controller/DominoController.h"
#include "Engine/Rules/Line.h"
#include "Players/Model/DominoModel.h"

#include <cstdint>
#include <optional>

class HistoryController;

class Utility {
public:
    using PositionInHistory = Dominoes::Rules::PositionInHistory;

    // The end tile of that end, or null while its list is empty.
    static DominoController* GetLeftDomino(const HistoryController& history);
    static DominoController* GetRightDomino(const HistoryController& history);
    static DominoController* GetUpperDomino(const HistoryController& history);
    static DominoController* GetLowerDomino(const HistoryController& history);

    // The value `tile` shows at that end; -1 for no tile or a position outside the four.
    static std::int32_t GetOutsideNumber(const DominoController* tile, PositionInHistory position);
    // The value open at that end after laying the upright hand tile `chosenDomino` against `chosenPlace`.
    static std::int32_t GetNextOutsideNumber(const DominoController* chosenDomino,
                                             const DominoController* chosenPlace, PositionInHistory position);
    // The All Fives count of the line's open ends.
    static std::int32_t GetSumOfHistoryDominoes(const HistoryController& history);

    static std::optional<Model::DominoModel> DominoControllerToDominoModel(const DominoController* tile);
};
