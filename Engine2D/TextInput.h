// Typed text for the one field that has the keyboard: the backends queue what the player types (text,
// backspace, return) and the frame loop hands it to the focused field, or drops it when none has focus.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine2D {

struct TextInputEvent {
    enum class Kind {
        Text,
        Backspace,
        Return
    };
    Kind kind = Kind::Text;
    // UTF-8, for Text only.
    std::string text;
};

class ITextInputTarget {
public:
    virtual ~ITextInputTarget() = default;
    virtual void OnTextInput(const TextInputEvent& event) = 0;
};

class TextInput {
public:
    // Main thread only, like the pointer queue.
    void Push(TextInputEvent event) { _queue.push_back(std::move(event)); }
    // `life` expires with the target, which then loses the focus without a call.
    void Focus(ITextInputTarget& target, std::weak_ptr<const void> life);
    void Blur(const ITextInputTarget& target);
    bool HasFocus(const ITextInputTarget& target) const;
    bool IsAnyFocused() const;
    // Frame loop step: every queued event to the focused target, in order.
    void Deliver();

private:
    std::vector<TextInputEvent> _queue;
    ITextInputTarget* _target = nullptr;
    std::weak_ptr<const void> _life;
};

} // namespace Engine2D
