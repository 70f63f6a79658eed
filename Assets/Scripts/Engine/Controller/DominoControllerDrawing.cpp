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

constexpr float tileWidth = Dominoes::Rules::LineGeometry::dominoWidth;
constexpr float tileHeight = Dominoes::Rules::LineGeometry::dominoHeight;
constexpr float halfStep = tileHeight / 4.0F;
constexpr float dotSize = tileWidth * 0.9F;
constexpr std::int32_t playerDominoLayer = 8;
constexpr const char* playerCameraTag = "Player";

GameObject* AddPart(GameObject& parent, const char* name, float degrees) {
    auto* part = parent.Graph().CreateObject(name, &parent.GetTransform());
    part->GetTransform().SetLocalEulerAngles({0.0F, 0.0F, degrees});
    return part;
}

SpriteRenderer* AddPicture(GameObject& parent, const char* name, Engine2D::Vector2 at, Engine2D::Vector2 size,
                           float degrees, std::int32_t order) {
    auto* part = AddPart(parent, name, degrees);
    part->GetTransform().SetLocalPosition({at.x, at.y, 0.0F});
    auto* picture = part->AddComponent<SpriteRenderer>();
    picture->SetSize(size);
    picture->SetSortingOrder(order);
    return picture;
}

template <class Visit>
void ForEachPicture(GameObject& object, const Visit& visit) {
    for (auto* picture : object.GetComponents<SpriteRenderer>()) {
        visit(*picture);
    }
    for (auto* child : object.GetTransform().Children()) {
        ForEachPicture(*child->GetGameObject(), visit);
    }
}

void SetActive(GameObject* part, bool active) {
    if (part != nullptr && part->ActiveSelf() != active) {
        part->SetActive(active);
    }
}

GameObject* HolderOf(SpriteRenderer* picture) {
    return picture == nullptr ? nullptr : picture->GetGameObject()->GetTransform().Parent()->GetGameObject();
}

void SetPicture(SpriteRenderer* picture, const std::string& path) {
    if (picture != nullptr && picture->sprite() != path) {
        picture->SetSprite(path);
    }
}

std::int32_t RoundHalfEven(float value) {
    return static_cast<std::int32_t>(std::nearbyint(value));
}

bool IsQuarterTurn(std::int32_t angle) {
    return angle == 90 || angle == 270 || angle == -90 || angle == -270;
}

bool IsHalfTurn(std::int32_t angle) {
    return angle == 180 || angle == -180;
}

} // namespace

void DominoController::UseComposedStyle() {
    if (!usePrevRender) {
        return;
    }
    usePrevRender = false;
    auto* tile = GetGameObject();
    const auto blank = DominoFactoryController::SpritePath(DominoFactoryController::BLANK_INDEX);
    const auto back = DominoFactoryController::SpritePath(DominoFactoryController::BACK_INDEX);
    spriteRenderer->SetSprite("");
    vBG = AddPart(*tile, "vBG", 0.0F);
    SetPicture(AddPicture(*vBG, "face", {}, {tileWidth, tileHeight}, 0.0F, 0), blank);
    upperDot = AddPicture(*vBG, "upperDot", {0.0F, halfStep}, {dotSize, dotSize}, 0.0F, 1);
    lowerDot = AddPicture(*vBG, "lowerDot", {0.0F, -halfStep}, {dotSize, dotSize}, 0.0F, 1);
    hBG = AddPart(*tile, "hBG", 0.0F);
    SetPicture(AddPicture(*hBG, "face", {}, {tileWidth, tileHeight}, 90.0F, 0), blank);
    leftDot = AddPicture(*hBG, "leftDot", {-halfStep, 0.0F}, {dotSize, dotSize}, 0.0F, 1);
    rightDot = AddPicture(*hBG, "rightDot", {halfStep, 0.0F}, {dotSize, dotSize}, 0.0F, 1);
    vBackBG = AddPicture(*AddPart(*tile, "vBack", 0.0F), "back", {}, {tileWidth, tileHeight}, 0.0F, 2);
    hBackBG = AddPicture(*AddPart(*tile, "hBack", 0.0F), "back", {}, {tileWidth, tileHeight}, 90.0F, 2);
    SetPicture(vBackBG, back);
    SetPicture(hBackBG, back);
    SyncPartLayers();
    ApplyColors();
    Update();
}

void DominoController::Update() {
    if (usePrevRender) {
        ShowWholeTile(isObservableByAll ? spriteIndex : DominoFactoryController::BACK_INDEX);
    } else if (isObservableByAll) {
        UpdateUI();
    } else {
        ShowBackSprite();
    }
    if (!_flying) {
        ApplySortingOrder(SortingOrder());
    }
    SyncPartLayers();
}

void DominoController::ShowWholeTile(std::int32_t index) {
    if (index != _shownSprite && spriteRenderer != nullptr) {
        _shownSprite = index;
        spriteRenderer->SetSprite(DominoFactoryController::SpritePath(index));
    }
}

// The backgrounds and backs hang under holders that stay upright in the world whatever the tile's turn.
void DominoController::KeepPartsUpright() {
    for (auto* part : {vBG, hBG, HolderOf(vBackBG), HolderOf(hBackBG)}) {
        if (part != nullptr) {
            part->GetTransform().SetEulerAngles({0.0F, 0.0F, 0.0F});
        }
    }
}

void DominoController::UpdateUI() {
    if (usePrevRender) {
        return;
    }
    KeepPartsUpright();
    SetActive(HolderOf(vBackBG), false);
    SetActive(HolderOf(hBackBG), false);
    if (isRotated) {
        UpdateRotateArroundUI();
        return;
    }
    if (IsVertical()) {
        ShowComposed(true, upperValue, lowerValue);
    } else {
        ShowComposed(false, leftValue, rightValue);
    }
}

void DominoController::ShowComposed(bool vertical, std::int32_t first, std::int32_t second) {
    SetActive(vBG, vertical);
    SetActive(hBG, !vertical);
    SetPicture(vertical ? upperDot : leftDot, DominoFactoryController::DotPath(first));
    SetPicture(vertical ? lowerDot : rightDot, DominoFactoryController::DotPath(second));
}

void DominoController::ShowBackSprite() {
    if (usePrevRender || isObservableByAll) {
        return;
    }
    KeepPartsUpright();
    SetActive(vBG, false);
    SetActive(hBG, false);
    bool showVertical = IsVertical();
    if (isRotated && IsQuarterTurn(rotateAngle)) {
        showVertical = !IsVertical();
    }
    SetActive(HolderOf(vBackBG), showVertical);
    SetActive(HolderOf(hBackBG), !showVertical);
}

void DominoController::SetObserveByAll(bool observable) {
    isObservableByAll = observable;
    if (usePrevRender) {
        ShowWholeTile(observable ? spriteIndex : DominoFactoryController::BACK_INDEX);
    } else if (!observable) {
        ShowBackSprite();
    } else {
        SetActive(HolderOf(vBackBG), false);
        SetActive(HolderOf(hBackBG), false);
    }
}

void DominoController::SetShowHand() {
    SetActive(vBG, IsVertical());
    SetActive(hBG, !IsVertical());
}

void DominoController::UpdateRotateArroundUI() {
    if (usePrevRender || !isRotated) {
        return;
    }
    const bool quarter = rotateAngle == 90 || rotateAngle == -270;
    const bool threeQuarters = rotateAngle == 270 || rotateAngle == -90;
    if (IsVertical()) {
        if (quarter || threeQuarters) {
            ShowComposed(false, quarter ? upperValue : lowerValue, quarter ? lowerValue : upperValue);
        } else if (IsHalfTurn(rotateAngle)) {
            ShowComposed(true, lowerValue, upperValue);
        }
    } else if (quarter || threeQuarters) {
        ShowComposed(true, quarter ? rightValue : leftValue, quarter ? leftValue : rightValue);
    } else if (IsHalfTurn(rotateAngle)) {
        ShowComposed(false, rightValue, leftValue);
    }
}

void DominoController::UpdateAfterRotateAround(bool rotate, bool rotateRight) {
    if (usePrevRender) {
        return;
    }
    SetRotateArround(rotate, rotateRight ? -90 : 90);
}

// An explicit turn adds to the bend, so a quarter turn and its reverse leave the tile unbent.
void DominoController::SetRotateArround(bool rotate, std::int32_t angle) {
    if (!rotate) {
        isRotated = false;
        rotateAngle = 0;
        return;
    }
    rotateAngle = (rotateAngle + angle) % 360;
    isRotated = rotateAngle != 0;
    UpdateRotateArroundUI();
}

void DominoController::TurnGray(bool enable) {
    isTurnGray = enable;
    ApplyColors();
}

void DominoController::Highlight(bool enable, std::int32_t index) {
    isHighLight = enable;
    if (index == 0) {
        TurnGreen(enable);
    } else {
        TurnYellow(enable);
    }
}

void DominoController::TurnGreen(bool enable) {
    _tint = enable ? std::optional(highlightColor) : std::nullopt;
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
    if (isSelect || isHighLight) {
        return GameConfigs::MAX_SORTING_ORDER;
    }
    const auto position = GetTransform()->Position();
    return RoundHalfEven(position.x * -10.0F) + RoundHalfEven(position.y * -100.0F);
}

void DominoController::ApplySortingOrder(std::int32_t order) {
    if (sorting != nullptr) {
        sorting->SetSortingOrder(order);
    } else if (spriteRenderer != nullptr) {
        spriteRenderer->SetSortingOrder(order);
    }
}

void DominoController::SyncPartLayers() {
    if (usePrevRender) {
        return;
    }
    const auto layer = GetGameObject()->Layer();
    ForEachPicture(*GetGameObject(), [&](SpriteRenderer& picture) {
        if (picture.GetGameObject()->Layer() != layer) {
            picture.GetGameObject()->SetLayer(layer);
        }
    });
    for (auto* holder : {vBG, hBG, HolderOf(vBackBG), HolderOf(hBackBG)}) {
        if (holder != nullptr && holder->Layer() != layer) {
            holder->SetLayer(layer);
        }
    }
}

void DominoController::ChangeLayer(std::int32_t layer) {
    GetGameObject()->SetLayer(layer);
    SyncPartLayers();
    if (layer != playerDominoLayer) {
        currentCam = Engine2D::Camera::main();
        return;
    }
    const auto cameras = Engine2D::Camera::allCameras(GetGameObject()->Graph());
    if (cameras.size() == 2 && cameras[1]->GetGameObject()->CompareTag(playerCameraTag)) {
        currentCam = cameras[1];
    } else if (!cameras.empty() && cameras[0]->GetGameObject()->CompareTag(playerCameraTag)) {
        currentCam = cameras[0];
    }
}
