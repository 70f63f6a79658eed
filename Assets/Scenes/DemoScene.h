// A showcase of what the window draws: tiles both ways and face down on the felt, a Vietnamese caption,
// a button, a half-filled bar and a notification. Used to check the drawing end to end.
#pragma once

#include "Engine2D/Vector2.h"
#include "Scenes/SceneDeclaration.h"

namespace Dominoes::Scenes {

struct DemoScene : SceneDeclaration<DemoScene> {
    static constexpr const char* Name = "DemoScene";

    // Screen points (in the default 540 × 960 picture) where each part shows its own colour.
    static constexpr Engine2D::Vector2 FeltPoint{40.0F, 700.0F};
    static constexpr Engine2D::Vector2 UprightTileFacePoint{120.0F, 238.0F};
    // Inside the sideways tile only because it lies across: an upright one would not reach either.
    static constexpr Engine2D::Vector2 SidewaysTileFacePoint{450.0F, 250.0F};
    static constexpr Engine2D::Vector2 AboveSidewaysTilePoint{370.0F, 185.0F};
    static constexpr Engine2D::Vector2 BarFilledPoint{150.0F, 760.0F};
    static constexpr Engine2D::Vector2 BarEmptyPoint{390.0F, 760.0F};
    static constexpr Engine2D::Vector2 ButtonPoint{180.0F, 880.0F};
    // Inside the notice's panel, left of its text, once the Vietnamese notice has faded in.
    static constexpr Engine2D::Vector2 VietnameseNoticePoint{40.0F, 400.0F};

    static void Build(Engine2D::SceneGraph& scene);
};

} // namespace Dominoes::Scenes
