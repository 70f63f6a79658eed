// Where a tile is drawn on screen: the box around every picture of it, in screen pixels (top-left origin)
// through the camera that draws it.
#pragma once

#include "Engine/Controller/DominoController.h"
#include "Engine2D/Camera.h"
#include "Engine2D/GameObject.h"
#include "Engine2D/SpriteRenderer.h"
#include "Engine2D/Ui/RectTransform.h"

#include <algorithm>
#include <vector>

namespace TestSupport {

inline Engine2D::Rect TileOnScreen(const DominoController& tile, const Engine2D::Camera& camera) {
    Engine2D::Vector2 low{1e9F, 1e9F};
    Engine2D::Vector2 high{-1e9F, -1e9F};
    std::vector<Engine2D::SpriteRenderer*> pictures =
        tile.GetGameObject()->GetComponents<Engine2D::SpriteRenderer>();
    for (auto* child : tile.GetTransform()->Children()) {
        for (auto* picture : child->GetGameObject()->GetComponents<Engine2D::SpriteRenderer>()) {
            pictures.push_back(picture);
        }
    }
    for (const auto* picture : pictures) {
        for (const Engine2D::Vector2 corner : picture->WorldQuad().corners) {
            const Engine2D::Vector3 at = camera.WorldToScreenPoint(Engine2D::Vector3(corner));
            low = {std::min(low.x, at.x), std::min(low.y, at.y)};
            high = {std::max(high.x, at.x), std::max(high.y, at.y)};
        }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

} // namespace TestSupport
