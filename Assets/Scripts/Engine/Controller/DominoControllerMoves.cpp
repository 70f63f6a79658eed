// How a tile moves: its flight onto the board, its slide off the table, its return after a cancelled
// drag, and the press, drag and release that the seat listens to.
#include "Engine/Controller/DominoController.h"
#include "Engine2D/Camera.h"
#include "Engine2D/Ease.h"
#include "Engine2D/GameObject.h"
#include "Engine2D/SpriteRenderer.h"
#include "Engine2D/Transform.h"
#include "Engine2D/Tweens.h"

#include <cmath>

namespace {

// The end angle as the nearest turn from `from`, so a tile never spins the long way round.
float NearestTurn(float from, float to) {
    float turn = std::fmod(to - from, 360.0F);
    if (turn > 180.0F) {
        turn -= 360.0F;
    } else if (turn < -180.0F) {
        turn += 360.0F;
    }
    return from + turn;
}

} // namespace

void DominoController::MoveAndRotateTo(Engine2D::Vector3 endPosition, Engine2D::Vector3 endRotation,
                                       Engine2D::Vector3 endScale) {
    auto& transform = *GetTransform();
    Engine2D::Tweens::Kill(*GetGameObject());
    _flying = true;
    ApplyFlightOrder(true);
    auto angles = transform.LocalEulerAngles();
    angles.x = endRotation.x;
    angles.y = endRotation.y;
    transform.SetLocalEulerAngles(angles);
    Engine2D::Tweens::MoveLocal(transform, endPosition, FLIGHT_SECONDS);
    Engine2D::Tweens::RotateLocal(transform, NearestTurn(angles.z, endRotation.z), FLIGHT_SECONDS);
    Engine2D::Tweens::Scale(transform, endScale, FLIGHT_SECONDS)->OnComplete([this, endRotation] {
        auto& done = *GetTransform();
        done.SetLocalEulerAngles(endRotation);
        _flying = false;
        ApplyFlightOrder(false);
    });
}

// In flight the tile sorts at 0; once down the whole picture drops to -1 inside its group, and the group
// takes the order of where the tile lies (the order every later frame keeps).
void DominoController::ApplyFlightOrder(bool inFlight) {
    if (_usePrevRender && _spriteRenderer != nullptr) {
        _spriteRenderer->SetSortingOrder(inFlight ? 0 : -1);
    }
    ApplySortingOrder(inFlight ? 0 : SortingOrder());
}

void DominoController::StopFlight() {
    if (_flying) {
        Engine2D::Tweens::Kill(*GetGameObject());
        _flying = false;
        ApplyFlightOrder(false);
    }
}

void DominoController::MoveOutOfScreen(float delay) {
    Engine2D::Tweens::MoveLocalX(*GetTransform(), OUT_OF_SCREEN_X, OUT_OF_SCREEN_SECONDS)
        ->SetDelay(delay)
        .SetEase(Engine2D::Ease::OutSine);
}

void DominoController::MoveBack(Callback callback) {
    _onMoveBack = std::move(callback);
    if (!_beforeDragPosition) {
        return;
    }
    const auto home = *_beforeDragPosition;
    _beforeDragPosition.reset();
    Engine2D::Tweens::MoveLocal(*GetTransform(), home, MOVE_BACK_SECONDS)->OnComplete([this] {
        if (_onMoveBack) {
            _onMoveBack(this);
        }
    });
}

void DominoController::ReleaseUserControl(Callback callback) {
    if (_isSelect) {
        _isSelect = false;
        MoveBack(std::move(callback));
    }
}

float DominoController::GetDragDistance() const {
    if (!_beforeDragPosition) {
        return 0.0F;
    }
    const auto* parent = GetTransform()->Parent();
    const auto start =
        parent != nullptr ? parent->TransformPoint(*_beforeDragPosition) : *_beforeDragPosition;
    return Engine2D::Vector3::Distance(start, GetTransform()->Position());
}

Engine2D::Vector3 DominoController::TouchPoint(const Engine2D::ColliderPointer& pointer) const {
    if (_currentCam != nullptr && _currentCam->Shows(GetGameObject()->Layer())) {
        auto world = _currentCam->ScreenToWorldPoint({pointer.screen.x, pointer.screen.y, TOUCH_DEPTH});
        world.z = GetTransform()->Position().z;
        return world;
    }
    return {pointer.world.x, pointer.world.y, GetTransform()->Position().z};
}

void DominoController::OnMouseDown(const Engine2D::ColliderPointer& pointer) {
    // A tile in flight or already moving back is not the player's to take yet.
    if (isTurnGray || _flying) {
        return;
    }
    _offset = GetTransform()->Position() - TouchPoint(pointer);
    if (_onMouseDown) {
        _onMouseDown(this);
    }
    _beforeDragPosition = GetTransform()->LocalPosition();
}

void DominoController::OnMouseDrag(const Engine2D::ColliderPointer& pointer) {
    if (!_isSelect) {
        return;
    }
    GetTransform()->SetPosition(TouchPoint(pointer) + _offset);
    if (_onDrag) {
        _onDrag(this);
    }
}

void DominoController::OnMouseUp(const Engine2D::ColliderPointer& /*pointer*/) {
    if (!_isSelect) {
        return;
    }
    if (_onMouseUp) {
        _onMouseUp(this);
    }
    _isSelect = false;
}
