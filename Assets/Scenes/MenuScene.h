// "MenuScene": the chip bar, shop and settings along the top, the game's name over a bobbing tile, the
// three mode buttons (Block and All Fives each in a locked and an unlocked look) and the quick game.
#pragma once

namespace Engine2D {
class SceneGraph;
class SceneManager;
} // namespace Engine2D

namespace Dominoes::Scenes {

class MenuScene {
public:
    static void Register(Engine2D::SceneManager& scenes);
    static void Build(Engine2D::SceneGraph& scene);
};

} // namespace Dominoes::Scenes
