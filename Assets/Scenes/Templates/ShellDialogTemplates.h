// The templates of the app shell's dialogs: settings, rating, rules and the promotion.
#pragma once

namespace Engine2D {
class Templates;
}

namespace Dominoes::Scenes {

class ShellDialogTemplates {
public:
    static void Register(Engine2D::Templates& templates);
};

} // namespace Dominoes::Scenes
