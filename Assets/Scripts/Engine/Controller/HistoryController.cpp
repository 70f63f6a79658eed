// Laying tiles on the scene's line: the rule line decides, the straight positions and the board follow.
#include "Engine/Controller/HistoryController.h"

#include "Engine/Controller/BoardLayout.h"
#include "Engine/Rules/ArgumentError.h"
#include "Engine/Rules/DominoData.h"
#include "Engine2D/Log.h"
#include "Engine2D/SceneGraph.h"
#include "Engine2D/Transform.h"

#include <algorithm>

using Dominoes::Rules::LineIndex;
using Dominoes::Rules::NoTile;

namespace {

// The straight chain starts at the table's centre; the board layout moves it from there.
constexpr float startPositionX = 0.0F;
constexpr float startPositionY = 0.0F;

} // namespace

// A linear search by pointer. Null and a tile that is not on this line both give NoTile, so
// callers need only one test. The place found in _tiles serves as the rule line's index, because
// Add appends to both in step.
LineIndex HistoryController::IndexOf(const DominoController* tile) const {
    const auto found = std::find(_tiles.begin(), _tiles.end(), tile);
    return tile == nullptr || found == _tiles.end() ? NoTile : static_cast<LineIndex>(found - _tiles.begin());
}

// An index past the last tile laid gives null instead of reading outside the vector; LastJoined,
// spinner and center all look their tiles up this way.
DominoController* HistoryController::TileAt(LineIndex index) const {
    return index < _tiles.size() ? _tiles[index] : nullptr;
}

// Indices are not range-checked here, so they must come from _line itself, whose tiles match
// _tiles one for one.
HistoryController::Tiles HistoryController::TilesOf(const Dominoes::Rules::Line::List& indices) const {
    Tiles tiles;
    tiles.reserve(indices.size());
    for (const auto index : indices) {
        tiles.push_back(_tiles[index]);
    }
    return tiles;
}

HistoryController::Tiles HistoryController::horizontalDominoes() const {
    return TilesOf(_line.Horizontal());
}

HistoryController::Tiles HistoryController::verticalDominoes() const {
    return TilesOf(_line.Vertical());
}

// The tile just laid sits at the end of its list, so the tile it joined is its neighbour. After a
// play on the right of a five-tile main line, the new tile is main[4] and the answer main[3];
// after one on the left it is main[1]. A list of one tile has no neighbour and gives null.
DominoController* HistoryController::LastJoined() const {
    const auto& main = _line.Horizontal();
    const auto& arms = _line.Vertical();
    switch (_line.LastPutPosition()) {
    case PutPosition::Left:
        return main.size() > 1 ? TileAt(main[1]) : nullptr;
    case PutPosition::Right:
        return main.size() > 1 ? TileAt(main[main.size() - 2]) : nullptr;
    case PutPosition::Up:
        return arms.size() > 1 ? TileAt(arms[1]) : nullptr;
    case PutPosition::Down:
        return arms.size() > 1 ? TileAt(arms[arms.size() - 2]) : nullptr;
    case PutPosition::NA:
        break;
    }
    return nullptr;
}

void HistoryController::Add(DominoController* playedDomino, DominoController* chosenPlaceDomino,
                            bool animation) {
    if (playedDomino == nullptr) {
        throw Dominoes::Rules::ArgumentNullError("playedDomino");
    }
    // A null place becomes NoTile, which the line takes to mean that no end was chosen, as for the
    // first tile. A tile from elsewhere also gives NoTile, so the check below must keep the two
    // apart.
    auto place = IndexOf(chosenPlaceDomino);
    if (chosenPlaceDomino != nullptr && place == NoTile) {
        // Not a tile of this line: no side can take it, whatever its values.
        place = static_cast<LineIndex>(NoTile - 1);
    }
    playedDomino->SetObserveByAll(true);
    // The line throws when it refuses a tile, so the record and the tile list are extended only
    // after this call; otherwise _tiles would hold a tile the line has no index for.
    const auto index = _line.Add(playedDomino->GetTile(), place);
    _historyDomino.push_back(DominoController::DominoData::FromDominoController(*playedDomino));
    _tiles.push_back(playedDomino);
    // Rearrange reads these offsets back from the tile, so they must be set before it runs.
    playedDomino->SetOffsets(_line.At(index).offsetHorizontal, _line.At(index).offsetVertical);
    if (const auto* transform = playedDomino->GetTransform()) {
        _laidFrom = {transform->LocalPosition(), transform->LocalEulerAngles(), transform->LocalScale()};
    }
    // Comes after the pose is kept, since it rescales the main line's tiles and the flight has to
    // start from the old scale.
    Rearrange();
    if (animation && _layout != nullptr) {
        _layout->LayoutBoard(*this, *playedDomino);
    }
    // The match trace (MatchTraceHooks::OnTileLaid) hears the play here, with the board already laid out.
    for (const auto& hook : _onTileLaid) {
        // A hook must not add another hook from here: growing the vector would invalidate the loop
        // running over it.
        hook(*this, *playedDomino);
    }
}

HistoryController::PutPosition
HistoryController::GetPutPosition(const DominoController* playedDomino,
                                  const DominoController* chosenPlaceDomino) const {
    // Only asks the line and changes nothing, so it can be called for any pair before a play. A
    // null tile, or a place not on the line, answers NA.
    const auto place = IndexOf(chosenPlaceDomino);
    if (playedDomino == nullptr || place == NoTile) {
        return PutPosition::NA;
    }
    return _line.GetPutPosition(playedDomino->GetTile(), place);
}

// Rebuilds both lists from scratch, because the general horizontal offset is added to every tile
// and a change in it shifts the whole chain. With a tile offset of 2 and a general offset of -1,
// the tile stands at x = 1.
void HistoryController::Rearrange() {
    const auto scale = _line.Geometry().dominoScale;
    const auto straight = [&](const DominoController* tile) {
        return Engine2D::Vector3{startPositionX + tile->offsetHorizontal() + _line.GeneralHorizontalOffset(),
                                 startPositionY + tile->offsetVertical(), 0.0F};
    };
    _horizontalPositions.clear();
    for (const auto index : _line.Horizontal()) {
        auto* tile = _tiles[index];
        _horizontalPositions.push_back(straight(tile));
        if (auto* transform = tile->GetTransform()) {
            transform->SetLocalScale({scale, scale, 0.0F});
        }
    }
    _verticalPositions.clear();
    for (const auto index : _line.Vertical()) {
        _verticalPositions.push_back(straight(_tiles[index]));
    }
}

// The scene objects are destroyed first, while _tiles still lists them. The tiles and the line are
// then emptied together so that their indices keep matching. _historyDomino is left alone and
// carries on into the next hand.
void HistoryController::ResetHand() {
    for (auto* tile : _tiles) {
        if (auto* object = tile->GetGameObject()) {
            object->Graph().Destroy(object);
        }
    }
    _tiles.clear();
    _line.ResetHand();
    _horizontalPositions.clear();
    _verticalPositions.clear();
}

// In this test and the three after it, NoTile is ruled out before the line is asked, so null or a
// tile from elsewhere is simply not an end.
bool HistoryController::IsLeftMostDomino(const DominoController* tile) const {
    const auto index = IndexOf(tile);
    return index != NoTile && _line.IsLeftMostDomino(index);
}
bool HistoryController::IsRightMostDomino(const DominoController* tile) const {
    const auto index = IndexOf(tile);
    return index != NoTile && _line.IsRightMostDomino(index);
}
bool HistoryController::isUpMostDomino(const DominoController* tile) const {
    const auto index = IndexOf(tile);
    return index != NoTile && _line.IsUpMostDomino(index);
}
bool HistoryController::IsDownMostDomino(const DominoController* tile) const {
    const auto index = IndexOf(tile);
    return index != NoTile && _line.IsDownMostDomino(index);
}

std::string HistoryController::ShowLog() const {
    // Copies the records into the rules' own tile type, which is what ItemsToJson takes. Plays of
    // earlier hands are included, as ResetHand does not clear them.
    std::vector<Dominoes::Rules::DominoData> records(_historyDomino.begin(), _historyDomino.end());
    auto json = Dominoes::Rules::ItemsToJson(records);
    Engine2D::Log::Info(json);
    return json;
}
