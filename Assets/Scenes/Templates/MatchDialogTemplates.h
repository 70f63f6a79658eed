// The templates of the table's dialogs: the end of a hand, the replay offer, the result and the pause.
#pragma once

namespace Engine2D {
class Templates;
}

namespace Dominoes::Scenes {

class MatchDialogTemplates {
public:
    static void Register(Engine2D::Templates& templates);
};

} // namespace Dominoes::Scenes
