// Registers every dialog template under "Prefabs/Dialog/" + its name.
#pragma once

#include "Engine2D/Templates.h"

#include <string_view>

namespace Dominoes::Scenes {

class DialogTemplates {
public:
    // Each dialog's builder goes here; registering twice throws, as Templates::Register does.
    static void Register(Engine2D::Templates& templates);
    // Registers one dialog's builder under "Prefabs/Dialog/" + `name`: what each dialog file's own
    // registration calls.
    static void Add(Engine2D::Templates& templates, std::string_view name,
                    Engine2D::Templates::Builder builder);
};

} // namespace Dominoes::Scenes
