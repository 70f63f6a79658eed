// Clicks of a button.
#include "Engine2D/Ui/Button.h"

namespace Engine2D {

void Button::OnPointerClick(const UiPointerEvent& /*event*/) {
    if (!IsInteractable()) {
        return;
    }
    // A copy: a handler may add handlers or destroy the button.
    for (const Action& action : std::vector<Action>(_onClick)) {
        action();
    }
}

} // namespace Engine2D
