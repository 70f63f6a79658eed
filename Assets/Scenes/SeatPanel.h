// The panel of one seat on the table's canvas: avatar, name, hand and game points, the chip counter of
// online play, the turn highlight with its bar, and the seat's notice bubble.
#pragma once

#include "Engine2D/Vector2.h"

#include <optional>

namespace Engine2D {
class GameObject;
class SceneGraph;
} // namespace Engine2D

namespace Dominoes::UI {
class PlayerProfileController;
}

namespace Dominoes::Scenes {

class SeatPanel {
public:
    // Canvas units of the 540 x 960 reference.
    static constexpr Engine2D::Vector2 SIZE{400.0F, 56.0F};
    static constexpr Engine2D::Vector2 NOTICE_SIZE{440.0F, 80.0F};
    // The longest line of a notice: with the bubble's margins it keeps clear of the screen's edges.
    static constexpr float NOTICE_MAX_WIDTH = 380.0F;

    struct Placement {
        const char* name;
        // The panel's anchor in the canvas and its centre's offset from it.
        Engine2D::Vector2 anchor;
        Engine2D::Vector2 position;
        // The notice bubble's centre from the panel's centre, clear of the seat's hand and of the board;
        // or, with a notice anchor, from that anchor of the canvas.
        Engine2D::Vector2 notice;
        std::optional<Engine2D::Vector2> noticeAnchor = std::nullopt;
    };

    static UI::PlayerProfileController& Build(Engine2D::SceneGraph& scene, Engine2D::GameObject& canvas,
                                              const Placement& placement);
};

} // namespace Dominoes::Scenes
