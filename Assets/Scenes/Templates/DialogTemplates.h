// Registers every dialog template under "Prefabs/Dialog/" + its name.
#pragma once

namespace Engine2D {
class Templates;
}

namespace Dominoes::Scenes {

class DialogTemplates {
public:
    // Each dialog's builder goes here; registering twice throws, as Templates::Register does.
    static void Register(Engine2D::Templates& templates);
};

} // namespace Dominoes::Scenes
