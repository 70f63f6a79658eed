// Clicks of a button.
#include "Engine2D/Ui/Button.h"

#include "Engine2D/Log.h"

#include <exception>
#include <string>

namespace Engine2D {

void Button::OnPointerClick(const UiPointerEvent& /*event*/) {
    if (!IsInteractable()) {
        return;
    }
    // A copy: a handler may add handlers or destroy the button. One failing handler is logged and the
    // others still run, as they would for any other hook list.
    for (const Action& action : std::vector<Action>(_onClick)) {
        try {
            action();
        } catch (const std::exception& e) {
            Log::Error(std::string("Button click handler failed: ") + e.what());
        }
    }
}

} // namespace Engine2D
