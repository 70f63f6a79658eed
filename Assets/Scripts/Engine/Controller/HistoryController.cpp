// Laying tiles on the scene's line: the rule line decides, the object lists and positions follow.
#include "Engine/Controller/HistoryController.h"

#include "Engine/Rules/ArgumentError.h"
#include "Engine/Rules/DominoData.h"
#include "Engine2D/Log.h"
#include "Engine2D/SceneGraph.h"
#include "Engine2D/Transform.h"

#include <algorithm>

using Dominoes::Rules::LineIndex;
using Dominoes::Rules::NoTile;

LineIndex HistoryController::IndexOf(const DominoController* tile) const {
    const auto found = std::find(_tiles.begin(), _tiles.end(), tile);
    return tile == nullptr || found == _tiles.end() ? NoTile : static_cast<LineIndex>(found - _tiles.begin());
}

DominoController* HistoryController::TileAt(LineIndex index) const {
    return index < _tiles.size() ? _tiles[index] : nullptr;
}

void HistoryController::Add(DominoController* playedDomino, DominoController* chosenPlaceDomino,
                            bool animation) {
    putPosition = PutPosition::NA;
    if (playedDomino == nullptr) {
        throw Dominoes::Rules::ArgumentNullError("playedDomino");
    }
    auto place = IndexOf(chosenPlaceDomino);
    if (chosenPlaceDomino != nullptr && place == NoTile) {
        // Not a tile of this line: no side can take it, whatever its values.
        place = static_cast<LineIndex>(NoTile - 1);
    }
    playedDomino->SetObserveByAll(true);
    const auto index = _line.Add(playedDomino->GetTile(), place);
    historyDomino.push_back(DominoController::DominoData::FromDominoController(*playedDomino));
    _tiles.push_back(playedDomino);
    playedDomino->offsetHorizontal = _line.At(index).offsetHorizontal;
    playedDomino->offsetVertical = _line.At(index).offsetVertical;
    if (const auto* transform = playedDomino->GetTransform()) {
        laidFrom = {transform->LocalPosition(), transform->LocalEulerAngles(), transform->LocalScale()};
    }
    Mirror();
    Rearrange();
    if (animation && layoutBoard) {
        layoutBoard(*this, *playedDomino);
    }
}

HistoryController::PutPosition
HistoryController::GetPutPosition(const DominoController* playedDomino,
                                  const DominoController* chosenPlaceDomino) const {
    const auto place = IndexOf(chosenPlaceDomino);
    if (playedDomino == nullptr || place == NoTile) {
        return PutPosition::NA;
    }
    return _line.GetPutPosition(playedDomino->GetTile(), place);
}

void HistoryController::Mirror() {
    horizontalDominoes.clear();
    for (const auto index : _line.Horizontal()) {
        horizontalDominoes.push_back(_tiles[index]);
    }
    verticalDominoes.clear();
    for (const auto index : _line.Vertical()) {
        verticalDominoes.push_back(_tiles[index]);
    }
    spinner = TileAt(_line.Spinner());
    center = TileAt(_line.Center());
    isSpinnerPlaced = _line.IsSpinnerPlaced();
    putPosition = _line.LastPutPosition();
}

void HistoryController::Rearrange() {
    const auto scale = _line.Geometry().dominoScale;
    const auto straight = [&](const DominoController* tile) {
        return Engine2D::Vector3{startPositionX + tile->offsetHorizontal + _line.GeneralHorizontalOffset(),
                                 startPositionY + tile->offsetVertical, 0.0F};
    };
    horizontalPositions.clear();
    for (auto* tile : horizontalDominoes) {
        horizontalPositions.push_back(straight(tile));
        if (auto* transform = tile->GetTransform()) {
            transform->SetLocalScale({scale, scale, 0.0F});
        }
    }
    verticalPositions.clear();
    for (auto* tile : verticalDominoes) {
        verticalPositions.push_back(straight(tile));
    }
}

void HistoryController::ResetHand() {
    for (auto* tile : _tiles) {
        if (auto* object = tile->GetGameObject()) {
            object->Graph().Destroy(object);
        }
    }
    _tiles.clear();
    _line.ResetHand();
    Mirror();
    horizontalPositions.clear();
    verticalPositions.clear();
}

bool HistoryController::IsLeftMostDomino(const DominoController* tile) const {
    return !horizontalDominoes.empty() && horizontalDominoes.front() == tile;
}
bool HistoryController::IsRightMostDomino(const DominoController* tile) const {
    return !horizontalDominoes.empty() && horizontalDominoes.back() == tile;
}
bool HistoryController::isUpMostDomino(const DominoController* tile) const {
    return !verticalDominoes.empty() && verticalDominoes.front() == tile;
}
bool HistoryController::IsDownMostDomino(const DominoController* tile) const {
    return !verticalDominoes.empty() && verticalDominoes.back() == tile;
}

std::string HistoryController::ShowLog() const {
    std::vector<Dominoes::Rules::DominoData> records(historyDomino.begin(), historyDomino.end());
    auto json = Dominoes::Rules::ItemsToJson(records);
    Engine2D::Log::Info(json);
    return json;
}
