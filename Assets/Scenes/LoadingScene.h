// "LoadingScene": the short stop between the menu and the table, where the interstitial is shown.
#pragma once

namespace Engine2D {
class SceneGraph;
class SceneManager;
} // namespace Engine2D

namespace Dominoes::Scenes {

class LoadingScene {
public:
    static void Register(Engine2D::SceneManager& scenes);
    static void Build(Engine2D::SceneGraph& scene);
};

} // namespace Dominoes::Scenes
