// Waits on real time tied to an object's life: the dialogs' own delays run this way, so they still end
// over a table frozen at time scale 0, and never call into an object that has gone.
#pragma once

#include <functional>

namespace Engine2D {
class GameObject;
}

namespace Dominoes::UI {

class RealTime {
public:
    // Runs `call` after `seconds` of real time unless `owner` is destroyed first.
    static void After(Engine2D::GameObject& owner, float seconds, std::function<void()> call);
};

} // namespace Dominoes::UI
