// The demo table with a dialog built from the kit over it: a check of the dialogs' look in the window.
#pragma once

#include "Scenes/SceneDeclaration.h"

namespace Dominoes::Scenes {

struct DialogShowcaseScene : SceneDeclaration<DialogShowcaseScene> {
    static constexpr const char* Name = "DialogShowcase";

    static void Build(Engine2D::SceneGraph& scene);
};

} // namespace Dominoes::Scenes
