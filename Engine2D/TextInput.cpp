// The keyboard's queue and its one focused field.
#include "Engine2D/TextInput.h"

#include <utility>

namespace Engine2D {

void TextInput::Focus(ITextInputTarget& target, std::weak_ptr<const void> life) {
    _target = &target;
    _life = std::move(life);
}

void TextInput::Blur(const ITextInputTarget& target) {
    if (_target == &target) {
        _target = nullptr;
        _life.reset();
    }
}

bool TextInput::HasFocus(const ITextInputTarget& target) const {
    return _target == &target && !_life.expired();
}

bool TextInput::IsAnyFocused() const {
    return _target != nullptr && !_life.expired();
}

void TextInput::Deliver() {
    const std::vector<TextInputEvent> events = std::exchange(_queue, {});
    for (const TextInputEvent& event : events) {
        // Looked up for each event: a field may give up the focus, or go, on the one before.
        if (!IsAnyFocused()) {
            return;
        }
        _target->OnTextInput(event);
    }
}

} // namespace Engine2D
