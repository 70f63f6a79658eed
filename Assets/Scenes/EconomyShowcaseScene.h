// A page of buttons that opens each dialog of the chip economy over a felt table, under a chip counter
// that stands in for the menu's: the way to see and try the dialogs no menu button leads to (the daily
// calendar and the two coin gifts) and the others on their own.
#pragma once

#include "Scenes/SceneDeclaration.h"

namespace Dominoes::Scenes {

struct EconomyShowcaseScene : SceneDeclaration<EconomyShowcaseScene> {
    static constexpr const char* Name = "EconomyShowcase";

    static void Build(Engine2D::SceneGraph& scene);
};

} // namespace Dominoes::Scenes
