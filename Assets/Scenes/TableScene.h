// The table scene "DMMain": cameras, backdrop, seats and their panels, the line with its board layout,
// the stock and the draw board, the top bar, the All Fives labels, back and pause, the table's canvas.
#pragma once

#include "Engine2D/Vector2.h"
#include "Scenes/SceneDeclaration.h"

namespace Dominoes::Scenes {

struct TableScene : SceneDeclaration<TableScene> {
    static constexpr const char* Name = "DMMain";
    static constexpr const char* PlayerCameraTag = "Player";
    static constexpr int PlayerDominoLayer = 8;
    // The hand camera's size: the hands keep one scale while the table camera zooms out.
    static constexpr float HandCameraSize = 7.0F;
    static constexpr int PreviewLabels = 4;

    static void Build(Engine2D::SceneGraph& scene);
};

} // namespace Dominoes::Scenes
