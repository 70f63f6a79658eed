// Hand rows per sit position: steps, scales and turns, with the bottom hand switching to rows of six.
#include "Players/HandLayout.h"

#include "Engine/Controller/DominoController.h"
#include "Engine2D/Ease.h"
#include "Engine2D/Transform.h"
#include "Engine2D/Tweens.h"
#include "Players/HumanHandInput.h"
#include "Players/PlayerController.h"

namespace {

using SitPosition = PlayerController::SitPosition;

// Positions a seat's tiles according to where the seat sits. Rearrange lays the hand out through
// LayBottom or LayRow, with Place writing each tile's position and scale, and then binds the touch
// handlers or hides the faces. ShowHand slides the tiles inward with their faces shown and
// schedules their exit. Both can run again on the same tiles, so the turns they make are guarded
// by flags kept on each tile.
constexpr float revealSeconds = 0.2F;
constexpr float revealStep = 0.87F;
constexpr float offScreenAfter = 3.0F;

struct Row {
    float step;
    float scale;
};

void Place(DominoController& tile, Engine2D::Vector3 at, float scale) {
    auto& transform = *tile.GetTransform();
    // A selected tile is under the player's finger, so a new layout must not pull it away; only
    // its scale is updated.
    if (!tile.isSelect()) {
        transform.SetPosition(at);
    }
    transform.SetLocalScale({scale, scale, 0.0F});
}

void LayRow(PlayerController& seat, Row row, bool alongY) {
    const auto n = static_cast<float>(seat.dominoControllers().size());
    // Centres the row on the start position: four tiles with a step of 1.0 get offsets -1.5, -0.5,
    // 0.5 and 1.5. An empty hand never enters the loop.
    float g = -row.step * (n - 1.0F) / 2.0F;
    const auto origin = seat.startPosition();
    for (auto* tile : seat.dominoControllers()) {
        Place(*tile,
              alongY ? Engine2D::Vector3{origin.x, origin.y + g, 0.0F}
                     : Engine2D::Vector3{origin.x + g, origin.y, 0.0F},
              row.scale);
        g += row.step;
    }
}

void LayBottom(PlayerController& seat) {
    const float m = seat.defaultDominoScale();
    if (seat.dominoControllers().size() < HandLayout::LARGE_HAND) {
        for (auto* tile : seat.dominoControllers()) {
            // The flag marks a tile already turned for the single row. Without it each new layout
            // would add another 90 degrees; the branch for larger hands takes the turn back and
            // clears the flag.
            if (!tile->isRotateLarger8()) {
                HandLayout::Turn(*tile, 90);
                tile->SetIsRotateLarger8(true);
            }
        }
        LayRow(seat, {1.0F, m / 1.2F}, false);
        return;
    }
    constexpr float step = 1.2F;
    // Six columns 1.2 apart, from -3.0 to 3.0 around the start position.
    float g = -2.5F * step;
    std::int32_t r = 0;
    std::int32_t k = 0;
    for (auto* tile : seat.dominoControllers()) {
        if (k == HandLayout::ROW_LENGTH || k == 2 * HandLayout::ROW_LENGTH) {
            ++r;
            g = -2.5F * step;
        }
        if (tile->isRotateLarger8()) {
            HandLayout::Turn(*tile, -90);
            tile->SetIsRotateLarger8(false);
        }
        // Rows 0, 1 and 2 lie at 0.5, -0.2 and -0.9 from the start position.
        const auto y = seat.startPosition().y + 0.5F - 0.7F * static_cast<float>(r);
        Place(*tile, {seat.startPosition().x + g, y, 0.0F}, m * 0.5F);
        g += step;
        ++k;
    }
}

} // namespace

void HandLayout::Turn(DominoController& tile, std::int32_t angle) {
    auto& transform = *tile.GetTransform();
    auto angles = transform.LocalEulerAngles();
    // The angle is added to the current one, so a second call turns the tile further; callers
    // check a flag first.
    angles.z += static_cast<float>(angle);
    transform.SetLocalEulerAngles(angles);
    tile.SetRotateArround(true, angle);
}

void HandLayout::Rearrange(PlayerController& seat, HumanHandInput* input) {
    const float m = seat.defaultDominoScale();
    const bool large = seat.dominoControllers().size() >= LARGE_HAND;
    switch (seat.sitPosition()) {
    case SitPosition::Bottom:
        LayBottom(seat);
        break;
    case SitPosition::Top:
        LayRow(seat, large ? Row{0.5F, m / 1.8F} : Row{0.8F, m / 1.6F}, false);
        break;
    case SitPosition::Right:
    case SitPosition::Left:
        for (auto* tile : seat.dominoControllers()) {
            if (!tile->isRotated()) {
                Turn(*tile, -90);
            }
        }
        LayRow(seat, {1.0F, m}, true);
        break;
    }
    for (auto* tile : seat.dominoControllers()) {
        if (input != nullptr) {
            input->Bind(*tile);
        } else {
            tile->SetObserveByAll(false);
        }
    }
}

void HandLayout::ShowHand(PlayerController& seat, float delay) {
    const float m = seat.defaultDominoScale();
    const auto n = static_cast<float>(seat.dominoControllers().size());
    float g = -(n - 1.0F) / 2.0F;
    const auto origin = seat.startPosition();
    for (auto* tile : seat.dominoControllers()) {
        auto& transform = *tile->GetTransform();
        // Bottom and Top change only y and keep the x of the last layout; the side seats get a
        // whole new position.
        Engine2D::Vector3 target = transform.Position();
        float scale = m / 1.3F;
        switch (seat.sitPosition()) {
        case SitPosition::Bottom:
            tile->SetShowHand();
            target.y = origin.y + 2.0F;
            break;
        case SitPosition::Top:
            target.y = origin.y - 1.0F;
            scale = m / 1.6F;
            break;
        case SitPosition::Right:
        case SitPosition::Left:
            if (!tile->isRotated()) {
                Turn(*tile, -90);
            }
            target = {origin.x + (seat.sitPosition() == SitPosition::Right ? -2.0F : 2.0F), origin.y + g,
                      0.0F};
            break;
        }
        g += revealStep;
        // Only the move waits for the delay. The faces and the scale change at once.
        Engine2D::Tweens::Move(transform, target, revealSeconds)
            ->SetDelay(delay)
            .SetEase(Engine2D::Ease::OutSine);
        tile->SetObserveByAll(true);
        transform.SetLocalScale({scale, scale, 0.0F});
        tile->MoveOutOfScreen(delay + offScreenAfter);
    }
}
