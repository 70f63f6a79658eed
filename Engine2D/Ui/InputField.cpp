// Focus, editing and the caret of a typed field.
#include "Engine2D/Ui/InputField.h"

#include "Engine2D/Engine.h"
#include "Engine2D/GameObject.h"
#include "Engine2D/Ui/Text.h"

#include <cmath>

namespace Engine2D {
namespace {

// Edits UTF-8 text in which bytes of the form 10xxxxxx continue a character, so cuts and counts go
// by the other bytes. Typing, return and backspace each build a whole new string and hand it to
// SetText, which applies the limit, ignores a text that is unchanged, redraws and then calls the
// listeners. Keyboard focus is held by the engine's text input and asked for when needed. Show
// derives the visible text, caret and placeholder from that state, and Update repeats it each
// frame so the caret blinks.
bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U;
}

// Drops control characters a keyboard may send: they would only confuse the text's layout.
std::string Printable(const std::string& typed) {
    // Bytes from 0x80 up are kept because they belong to multi-byte characters. Tabs and line
    // breaks are dropped here; a new line comes in through the Return event instead.
    std::string kept;
    for (const char c : typed) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20U && byte != 0x7FU) {
            kept += c;
        }
    }
    return kept;
}

// The first `count` characters of UTF-8 text.
std::string FirstCharacters(const std::string& text, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Stops at the byte that starts the character after the last one kept, so no character is
        // split. For "aéb" (4 bytes) and a count of 2, it stops at index 3 and keeps both bytes of
        // the é.
        if (!IsContinuation(text[i]) && seen++ == count) {
            return text.substr(0, i);
        }
    }
    return text;
}

} // namespace

std::size_t InputField::CharacterCount(const std::string& text) {
    std::size_t count = 0;
    for (const char c : text) {
        count += IsContinuation(c) ? 0 : 1;
    }
    return count;
}

void InputField::SetText(std::string text) {
    // The cut comes before the comparison, so typing into a full field ends in the same text and
    // calls no listener.
    if (_characterLimit > 0) {
        text = FirstCharacters(text, static_cast<std::size_t>(_characterLimit));
    }
    if (text == _text) {
        return;
    }
    _text = std::move(text);
    Show();
    for (const Listener& listener : std::vector<Listener>(_onValueChanged)) {
        listener(_text);
    }
}

void InputField::SetPlaceholder(GameObject* placeholder) {
    _placeholder = ObjectHandle(placeholder);
    Show();
}

bool InputField::isFocused() const {
    return Engine::HasCurrent() && Engine::Current().GetTextInput().HasFocus(*this);
}

void InputField::ActivateInputField() {
    Engine::Current().GetTextInput().Focus(*this, std::weak_ptr<const void>(LifeToken()));
    Show();
}

void InputField::DeactivateInputField() {
    if (Engine::HasCurrent()) {
        Engine::Current().GetTextInput().Blur(*this);
    }
    Show();
}

void InputField::OnPointerClick(const UiPointerEvent& /*event*/) {
    if (IsInteractable()) {
        ActivateInputField();
    }
}

void InputField::OnTextInput(const TextInputEvent& event) {
    switch (event.kind) {
    case TextInputEvent::Kind::Text:
        SetText(_text + Printable(event.text));
        break;
    case TextInputEvent::Kind::Return:
        SetText(_text + "\n");
        break;
    case TextInputEvent::Kind::Backspace: {
        // Continuation bytes go first, then the byte that starts the character, so an é loses both
        // its bytes in one step. An empty text stays empty.
        std::string shorter = _text;
        while (!shorter.empty() && IsContinuation(shorter.back())) {
            shorter.pop_back();
        }
        if (!shorter.empty()) {
            shorter.pop_back();
        }
        SetText(std::move(shorter));
        break;
    }
    }
}

void InputField::Update() {
    Show();
}

void InputField::OnDestroy() {
    // Nothing shown: the text component may already be gone with the rest of the dialog.
    if (Engine::HasCurrent()) {
        Engine::Current().GetTextInput().Blur(*this);
    }
}

void InputField::Show() {
    if (auto* placeholder = _placeholder.Get()) {
        // Focus hides the placeholder even while the text is still empty.
        placeholder->SetActive(_text.empty() && !isFocused());
    }
    if (_textComponent == nullptr) {
        return;
    }
    bool caret = false;
    if (isFocused()) {
        const double now = Engine::Current().GetTime().UnscaledTime();
        // One blink lasts 1 second: at 3.2 s the remainder is 0.2 and the caret shows, at 3.7 s it
        // is hidden. The caret is added only to what is displayed, never to _text.
        caret = std::fmod(now, 2.0 * CARET_BLINK_SECONDS) < CARET_BLINK_SECONDS;
    }
    _textComponent->SetText(caret ? _text + CARET : _text);
}

} // namespace Engine2D
