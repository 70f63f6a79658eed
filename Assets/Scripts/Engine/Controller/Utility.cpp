// Line queries for the computer seats, as thin reads of the rule line and its scoring.
#include "Engine/Controller/Utility.h"

#include "Engine/Controller/HistoryController.h"
#include "Engine/Rules/Scoring.h"

namespace {

// Answers questions about the line without keeping any state of its own. The end-tile queries pass
// through this helper, which asks the rule line for the index of an end's tile and has the history
// turn that index into the scene object. The number queries accept a null tile and answer NoValue
// for it, so a seat can feed them the result for an empty end without checking first.
DominoController* EndOf(const HistoryController& history, Dominoes::Rules::PositionInHistory end) {
    return history.TileAt(history.GetLine().EndTile(end));
}

} // namespace

DominoController* Utility::GetLeftDomino(const HistoryController& history) {
    return EndOf(history, PositionInHistory::Left);
}
DominoController* Utility::GetRightDomino(const HistoryController& history) {
    return EndOf(history, PositionInHistory::Right);
}
DominoController* Utility::GetUpperDomino(const HistoryController& history) {
    return EndOf(history, PositionInHistory::Upper);
}
DominoController* Utility::GetLowerDomino(const HistoryController& history) {
    return EndOf(history, PositionInHistory::Lower);
}

std::int32_t Utility::GetOutsideNumber(const DominoController* tile, PositionInHistory position) {
    return tile == nullptr ? Dominoes::Rules::NoValue
                           : Dominoes::Rules::Line::GetOutsideNumber(*tile, position);
}

std::int32_t Utility::GetNextOutsideNumber(const DominoController* chosenDomino,
                                           const DominoController* chosenPlace, PositionInHistory position) {
    const auto open = GetOutsideNumber(chosenPlace, position);
    if (chosenDomino == nullptr || open == Dominoes::Rules::NoValue) {
        return Dominoes::Rules::NoValue;
    }
    // The matching half joins the line and the other half becomes open: against an open 5, both
    // 5/2 and 2/5 give 2, and a double gives its own value back. That the tile fits is assumed
    // here, not tested.
    return open == chosenDomino->upperValue ? chosenDomino->lowerValue : chosenDomino->upperValue;
}

std::int32_t Utility::GetSumOfHistoryDominoes(const HistoryController& history) {
    return Dominoes::Rules::AllFivesCount(history.GetLine());
}

std::optional<Model::DominoModel> Utility::DominoControllerToDominoModel(const DominoController* tile) {
    if (tile == nullptr) {
        return std::nullopt;
    }
    return Model::DominoModel(tile->FirstValue(), tile->SecondValue());
}
