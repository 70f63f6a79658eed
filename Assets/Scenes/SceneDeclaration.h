// The shape every scene builder shares: a name to load it by and a builder, registered together.
#pragma once

#include "Engine2D/SceneManager.h"

#include <string>

namespace Engine2D {
class SceneGraph;
} // namespace Engine2D

namespace Dominoes::Scenes {

// `Scene` declares `Name` (what `LoadScene` takes) and `static void Build(Engine2D::SceneGraph&)`.
template <typename Scene>
struct SceneDeclaration {
    static void Register(Engine2D::SceneManager& scenes) {
        scenes.RegisterScene(std::string(Scene::Name), Scene::Build);
    }
};

} // namespace Dominoes::Scenes
