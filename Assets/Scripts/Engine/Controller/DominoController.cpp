// Tile setters on the scene object: the rule values plus the turn of the picture; the parts a new tile
// needs to be drawn and touched, and its extents for fitting the board.
#include "Engine/Controller/DominoController.h"

#include "Engine/Controller/DominoFactoryController.h"
#include "Engine/Rules/Line.h"
#include "Engine2D/BoxCollider2D.h"
#include "Engine2D/Camera.h"
#include "Engine2D/Engine.h"
#include "Engine2D/GameObject.h"
#include "Engine2D/SortingGroup.h"
#include "Engine2D/SpriteRenderer.h"
#include "Engine2D/Transform.h"

namespace {
constexpr float uprightLargerOnTop = 0.0F;
constexpr float uprightFlipped = 180.0F;
constexpr float flatLargerOnLeft = 90.0F;
constexpr float flatFlipped = 270.0F;
constexpr float tileWidth = Dominoes::Rules::LineGeometry::dominoWidth;
constexpr float tileHeight = Dominoes::Rules::LineGeometry::dominoHeight;
} // namespace

void DominoController::Awake() {
    auto* object = GetGameObject();
    _sorting = object->GetComponent<Engine2D::SortingGroup>();
    if (_sorting == nullptr) {
        _sorting = object->AddComponent<Engine2D::SortingGroup>();
    }
    if (object->GetComponent<Engine2D::BoxCollider2D>() == nullptr) {
        object->AddComponent<Engine2D::BoxCollider2D>(Engine2D::Vector2{tileWidth, tileHeight});
    }
    _spriteRenderer = object->GetComponent<Engine2D::SpriteRenderer>();
    if (_spriteRenderer == nullptr) {
        _spriteRenderer = object->AddComponent<Engine2D::SpriteRenderer>();
        _spriteRenderer->SetSize({tileWidth, tileHeight});
    }
    _currentCam = Engine2D::Engine::HasCurrent() ? Engine2D::Camera::main() : nullptr;
    Update();
}

void DominoController::SetUpperLowerValues(std::int32_t upper, std::int32_t lower) {
    Tile::SetUpperLowerValues(upper, lower);
    TurnAboutScreenAxis(lower < upper ? uprightLargerOnTop : uprightFlipped);
}

void DominoController::SetLeftRightValues(std::int32_t left, std::int32_t right) {
    Tile::SetLeftRightValues(left, right);
    TurnAboutScreenAxis(right < left ? flatLargerOnLeft : flatFlipped);
}

void DominoController::SetTile(const Dominoes::Rules::Tile& tile) {
    if (tile.IsVertical()) {
        SetUpperLowerValues(tile.upperValue, tile.lowerValue);
    } else {
        SetLeftRightValues(tile.leftValue, tile.rightValue);
    }
    Tile::ownership = tile.ownership;
    SetOffsets(tile.offsetHorizontal, tile.offsetVertical);
}

void DominoController::SetOffsets(float horizontal, float vertical) {
    Tile::offsetHorizontal = horizontal;
    Tile::offsetVertical = vertical;
}

void DominoController::TurnAboutScreenAxis(float degrees) {
    if (auto* transform = GetTransform()) {
        auto angles = transform->LocalEulerAngles();
        angles.z = degrees;
        transform->SetLocalEulerAngles(angles);
    }
}

// Upward the box reaches only half a width: the board has always been fitted so, and the camera sizes
// the layout settles on depend on it.
float DominoController::GetMinX() const {
    return GetTransform()->Position().x - TABLE_SCALE * tileHeight / 2.0F;
}
float DominoController::GetMaxX() const {
    return GetTransform()->Position().x + TABLE_SCALE * tileHeight / 2.0F;
}
float DominoController::GetMinY() const {
    return GetTransform()->Position().y - TABLE_SCALE * tileHeight / 2.0F;
}
float DominoController::GetMaxY() const {
    return GetTransform()->Position().y + TABLE_SCALE * tileWidth / 2.0F;
}
