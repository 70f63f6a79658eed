// How a tile looks: whole picture or backgrounds and pips, face up or down, bent, greyed or highlighted,
// and where it sorts among the other tiles.
#include "Data/GameConfigs.h"
#include "Engine/Controller/DominoController.h"
#include "Engine/Controller/DominoFactoryController.h"
#include "Engine/Rules/Line.h"
#include "Engine2D/Camera.h"
#include "Engine2D/GameObject.h"
#include "Engine2D/SceneGraph.h"
#include "Engine2D/SortingGroup.h"
#include "Engine2D/SpriteRenderer.h"
#include "Engine2D/Transform.h"

#include <cmath>

using Engine2D::GameObject;
using Engine2D::SpriteRenderer;

namespace {

// Draws a tile in one of two styles: one whole-tile picture on the tile's own renderer, or, after
// UseComposedStyle, child parts with an upright and a lying background, two pips on each, and two
// backs. Update follows the path of the current style each frame, then renews the sorting order
// unless the tile is flying, and in the composed style copies the tile's layer to its parts. The
// setters change the shared face-up flag, bend angle and tint, which the drawing methods read.
constexpr float tileWidth = Dominoes::Rules::LineGeometry::dominoWidth;
constexpr float tileHeight = Dominoes::Rules::LineGeometry::dominoHeight;
// The centre of each half lies a quarter of the height from the middle: a tile 2 high would have
// its pips at +0.5 and -0.5.
constexpr float halfStep = tileHeight / 4.0F;
constexpr float dotSize = tileWidth * 0.9F;
constexpr std::int32_t playerDominoLayer = 8;
constexpr const char* playerCameraTag = "Player";

GameObject* AddPart(GameObject& parent, const char* name, float degrees) {
    auto* part = parent.Graph().CreateObject(name, &parent.GetTransform());
    part->GetTransform().SetLocalEulerAngles({0.0F, 0.0F, degrees});
    return part;
}

// Position and angle are local to the parent. The order ranks the pictures within one tile:
// background 0, pips 1, backs 2.
SpriteRenderer* AddPicture(GameObject& parent, const char* name, Engine2D::Vector2 at, Engine2D::Vector2 size,
                           float degrees, std::int32_t order) {
    auto* part = AddPart(parent, name, degrees);
    part->GetTransform().SetLocalPosition({at.x, at.y, 0.0F});
    auto* picture = part->AddComponent<SpriteRenderer>();
    picture->SetSize(size);
    picture->SetSortingOrder(order);
    return picture;
}

// Walks the whole subtree depth first, the object's own renderers before its children's. Hidden
// parts are not filtered out here.
template <class Visit>
void ForEachPicture(GameObject& object, const Visit& visit) {
    for (const auto& component : object.Components()) {
        if (auto* picture = Engine2D::ComponentAs<SpriteRenderer>(component.get())) {
            visit(*picture);
        }
    }
    for (auto* child : object.GetTransform().Children()) {
        ForEachPicture(*child->GetGameObject(), visit);
    }
}

// The drawing methods call this every frame, so a part already in the wanted state is left alone.
void SetActive(GameObject* part, bool active) {
    if (part != nullptr && part->ActiveSelf() != active) {
        part->SetActive(active);
    }
}

// Only the picture may be null: its object must have a parent, as the two backs have in vBack and
// hBack.
GameObject* HolderOf(SpriteRenderer* picture) {
    return picture == nullptr ? nullptr : picture->GetGameObject()->GetTransform().Parent()->GetGameObject();
}

void SetPicture(SpriteRenderer* picture, const std::string& path) {
    if (picture != nullptr && picture->sprite() != path) {
        picture->SetSprite(path);
    }
}

// In the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
std::int32_t RoundHalfEven(float value) {
    return static_cast<std::int32_t>(std::nearbyint(value));
}

// Both signs are listed because the % in SetRotateArround keeps the sign, so the same turn can be
// held as 270 or as -90.
bool IsQuarterTurn(std::int32_t angle) {
    return angle == 90 || angle == 270 || angle == -90 || angle == -270;
}

bool IsHalfTurn(std::int32_t angle) {
    return angle == 180 || angle == -180;
}

} // namespace

// The switch goes one way, and a second call returns early, so the parts are built once.
void DominoController::UseComposedStyle() {
    if (!_usePrevRender) {
        return;
    }
    _usePrevRender = false;
    auto* tile = GetGameObject();
    const auto blank = DominoFactoryController::SpritePath(DominoFactoryController::BLANK_INDEX);
    const auto back = DominoFactoryController::SpritePath(DominoFactoryController::BACK_INDEX);
    _spriteRenderer->SetSprite("");
    _vBG = AddPart(*tile, "_vBG", 0.0F);
    SetPicture(AddPicture(*_vBG, "face", {}, {tileWidth, tileHeight}, 0.0F, 0), blank);
    _upperDot = AddPicture(*_vBG, "_upperDot", {0.0F, halfStep}, {dotSize, dotSize}, 0.0F, 1);
    _lowerDot = AddPicture(*_vBG, "_lowerDot", {0.0F, -halfStep}, {dotSize, dotSize}, 0.0F, 1);
    _hBG = AddPart(*tile, "_hBG", 0.0F);
    // The lying background is the same upright picture turned by 90 degrees, hence the unswapped
    // width and height. The turn is on the picture alone, so the pips beside it are placed along x
    // without turning.
    SetPicture(AddPicture(*_hBG, "face", {}, {tileWidth, tileHeight}, 90.0F, 0), blank);
    _leftDot = AddPicture(*_hBG, "_leftDot", {-halfStep, 0.0F}, {dotSize, dotSize}, 0.0F, 1);
    _rightDot = AddPicture(*_hBG, "_rightDot", {halfStep, 0.0F}, {dotSize, dotSize}, 0.0F, 1);
    _vBackBG = AddPicture(*AddPart(*tile, "vBack", 0.0F), "back", {}, {tileWidth, tileHeight}, 0.0F, 2);
    _hBackBG = AddPicture(*AddPart(*tile, "hBack", 0.0F), "back", {}, {tileWidth, tileHeight}, 90.0F, 2);
    SetPicture(_vBackBG, back);
    SetPicture(_hBackBG, back);
    // Layers and colours are copied by walking the children, so this must follow the building of
    // the parts. Update then chooses which of them show.
    SyncPartLayers();
    ApplyColors();
    Update();
}

// The order is worked out again only when the tile moved, was raised or lowered, or someone else set
// another order since.
inline bool DominoController::SortingOrderIsCurrent() const {
    if (!_sorted.valid || _sorted.worldVersion != GetTransform()->WorldVersion() ||
        _sorted.raised != (_isSelect || _isHighLight)) {
        return false;
    }
    if (_sorting != nullptr) {
        return _sorting->sortingOrder() == _sorted.order;
    }
    // With neither a group nor a renderer this is false, and Update works the order out again each
    // frame.
    return _spriteRenderer != nullptr && _spriteRenderer->sortingOrder() == _sorted.order;
}

// Every tile runs this each frame, and most have nothing to change: the checks that say so come first.
void DominoController::Update() {
    if (_usePrevRender) {
        const auto index = _isObservableByAll ? spriteIndex : DominoFactoryController::BACK_INDEX;
        if (index != _shownSprite) {
            ShowWholeTile(index);
        }
    } else if (_isObservableByAll) {
        UpdateUI();
    } else {
        ShowBackSprite();
    }
    // A flying tile keeps the order ApplyFlightOrder gave it; a refresh here would overwrite that
    // before landing.
    if (!_flying && !SortingOrderIsCurrent()) {
        RefreshSortingOrder();
    }
    // The tile's layer can be set directly on its object, as GameController::PlayerPlayDomino
    // does, so the parts catch up here.
    if (!_usePrevRender) {
        SyncPartLayers();
    }
}

void DominoController::RefreshSortingOrder() {
    const auto order = SortingOrder();
    ApplySortingOrder(order);
    _sorted = SortedFor{true, GetTransform()->WorldVersion(), _isSelect || _isHighLight, order};
}

void DominoController::ShowWholeTile(std::int32_t index) {
    // The index is remembered only when a renderer took the picture, so without one a later call
    // tries again.
    if (index != _shownSprite && _spriteRenderer != nullptr) {
        _shownSprite = index;
        _spriteRenderer->SetSprite(DominoFactoryController::SpritePath(index));
    }
}

// The backgrounds and backs hang under holders that stay upright in the world whatever the tile's turn.
void DominoController::KeepPartsUpright() {
    // The world angle is reset on the holders, not on the pictures, so the local 90 degree turn of
    // the lying face and back survives.
    for (auto* part : {_vBG, _hBG, HolderOf(_vBackBG), HolderOf(_hBackBG)}) {
        if (part != nullptr) {
            part->GetTransform().SetEulerAngles({0.0F, 0.0F, 0.0F});
        }
    }
}

void DominoController::UpdateUI() {
    if (_usePrevRender) {
        return;
    }
    KeepPartsUpright();
    SetActive(HolderOf(_vBackBG), false);
    SetActive(HolderOf(_hBackBG), false);
    // A bent tile has its values moved to other places, so it must not reach the plain drawing
    // below.
    if (_isRotated) {
        UpdateRotateArroundUI();
        return;
    }
    if (IsVertical()) {
        ShowComposed(true, upperValue, lowerValue);
    } else {
        ShowComposed(false, leftValue, rightValue);
    }
}

// The first value goes to the upper or left pip, the second to the lower or right one.
void DominoController::ShowComposed(bool vertical, std::int32_t first, std::int32_t second) {
    SetActive(_vBG, vertical);
    SetActive(_hBG, !vertical);
    SetPicture(vertical ? _upperDot : _leftDot, DominoFactoryController::DotPath(first));
    SetPicture(vertical ? _lowerDot : _rightDot, DominoFactoryController::DotPath(second));
}

void DominoController::ShowBackSprite() {
    if (_usePrevRender || _isObservableByAll) {
        return;
    }
    KeepPartsUpright();
    SetActive(_vBG, false);
    SetActive(_hBG, false);
    bool showVertical = IsVertical();
    // A quarter turn swaps upright and lying; a half turn keeps the axis, so the same back serves.
    if (_isRotated && IsQuarterTurn(_rotateAngle)) {
        showVertical = !IsVertical();
    }
    SetActive(HolderOf(_vBackBG), showVertical);
    SetActive(HolderOf(_hBackBG), !showVertical);
}

void DominoController::SetObserveByAll(bool observable) {
    _isObservableByAll = observable;
    if (_usePrevRender) {
        ShowWholeTile(observable ? spriteIndex : DominoFactoryController::BACK_INDEX);
    } else if (!observable) {
        ShowBackSprite();
    } else {
        // Only the backs are hidden here; the face and its pips come with the next Update, through
        // UpdateUI.
        SetActive(HolderOf(_vBackBG), false);
        SetActive(HolderOf(_hBackBG), false);
    }
}

void DominoController::SetShowHand() {
    SetActive(_vBG, IsVertical());
    SetActive(_hBG, !IsVertical());
}

void DominoController::UpdateRotateArroundUI() {
    if (_usePrevRender || !_isRotated) {
        return;
    }
    // 90 and -270 are the same turn. An upright tile with 6 above 2 then shows 6 left and 2 right;
    // at 270 or -90 it shows 2 left and 6 right.
    const bool quarter = _rotateAngle == 90 || _rotateAngle == -270;
    const bool threeQuarters = _rotateAngle == 270 || _rotateAngle == -90;
    if (IsVertical()) {
        if (quarter || threeQuarters) {
            ShowComposed(false, quarter ? upperValue : lowerValue, quarter ? lowerValue : upperValue);
        } else if (IsHalfTurn(_rotateAngle)) {
            ShowComposed(true, lowerValue, upperValue);
        }
    } else if (quarter || threeQuarters) {
        // For a lying tile with 6 left and 2 right, a turn of 90 puts 2 above 6, and 270 puts 6
        // above 2.
        ShowComposed(true, quarter ? rightValue : leftValue, quarter ? leftValue : rightValue);
    } else if (IsHalfTurn(_rotateAngle)) {
        ShowComposed(false, rightValue, leftValue);
    }
}

void DominoController::UpdateAfterRotateAround(bool rotate, bool rotateRight) {
    if (_usePrevRender) {
        return;
    }
    SetRotateArround(rotate, rotateRight ? -90 : 90);
}

// An explicit turn adds to the bend, so a quarter turn and its reverse leave the tile unbent.
void DominoController::SetRotateArround(bool rotate, std::int32_t angle) {
    if (!rotate) {
        _isRotated = false;
        _rotateAngle = 0;
        return;
    }
    // Turns add up within one full circle: 270 plus 90 gives 0, while -90 plus -90 gives -180.
    _rotateAngle = (_rotateAngle + angle) % 360;
    _isRotated = _rotateAngle != 0;
    // This returns at once when the bend came back to 0, and the next Update draws the straight
    // tile.
    UpdateRotateArroundUI();
}

// Grey is more than a colour: OnMouseDown refuses a press while isTurnGray is set.
void DominoController::TurnGray(bool enable) {
    isTurnGray = enable;
    ApplyColors();
}

void DominoController::Highlight(bool enable, std::int32_t index) {
    // The flag also lifts the tile to the top order at the next Update outside a flight. Both
    // colours share _tint, so switching either off clears the other too.
    _isHighLight = enable;
    if (index == 0) {
        TurnGreen(enable);
    } else {
        TurnYellow(enable);
    }
}

void DominoController::TurnGreen(bool enable) {
    _tint = enable ? std::optional(_highlightColor) : std::nullopt;
    ApplyColors();
}

void DominoController::TurnYellow(bool enable) {
    _tint = enable ? std::optional(YELLOW) : std::nullopt;
    ApplyColors();
}

// A highlight wins over grey, and grey reaches the whole-tile picture too, so both styles show it.
void DominoController::ApplyColors() {
    const auto color = _tint.value_or(isTurnGray ? GRAY : WHITE);
    ForEachPicture(*GetGameObject(), [&](SpriteRenderer& picture) { picture.SetColor(color); });
}

std::int32_t DominoController::SortingOrder() const {
    if (_isSelect || _isHighLight) {
        return GameConfigs::MAX_SORTING_ORDER;
    }
    const auto position = GetTransform()->Position();
    // Lower tiles sort in front, and y weighs ten times as much as x. Each term is rounded alone:
    // x 0.25 and y 0.125 give -2 + -12 = -14, while rounding the sum of -15 would give -15.
    return RoundHalfEven(position.x * -10.0F) + RoundHalfEven(position.y * -100.0F);
}

void DominoController::ApplySortingOrder(std::int32_t order) {
    // With a group the whole tile moves as one, and its pictures keep their own orders inside it.
    if (_sorting != nullptr) {
        _sorting->SetSortingOrder(order);
    } else if (_spriteRenderer != nullptr) {
        _spriteRenderer->SetSortingOrder(order);
    }
}

void DominoController::SyncPartLayers() {
    if (_usePrevRender) {
        return;
    }
    const auto layer = GetGameObject()->Layer();
    ForEachPicture(*GetGameObject(), [&](SpriteRenderer& picture) {
        if (picture.GetGameObject()->Layer() != layer) {
            picture.GetGameObject()->SetLayer(layer);
        }
    });
    // The holders carry no renderer, so the walk over pictures misses them.
    for (auto* holder : {_vBG, _hBG, HolderOf(_vBackBG), HolderOf(_hBackBG)}) {
        if (holder != nullptr && holder->Layer() != layer) {
            holder->SetLayer(layer);
        }
    }
}

void DominoController::ChangeLayer(std::int32_t layer) {
    GetGameObject()->SetLayer(layer);
    SyncPartLayers();
    if (layer != playerDominoLayer) {
        _currentCam = Engine2D::Camera::main();
        return;
    }
    const auto cameras = Engine2D::Camera::allCameras(GetGameObject()->Graph());
    // With exactly two cameras the second is tried first. If no tagged camera is found,
    // _currentCam keeps its earlier value, and TouchPoint falls back to the pointer's world
    // position when that camera does not show the layer.
    if (cameras.size() == 2 && cameras[1]->GetGameObject()->CompareTag(playerCameraTag)) {
        _currentCam = cameras[1];
    } else if (!cameras.empty() && cameras[0]->GetGameObject()->CompareTag(playerCameraTag)) {
        _currentCam = cameras[0];
    }
}
