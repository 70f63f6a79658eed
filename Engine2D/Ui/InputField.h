// A field the player types into: a click gives it the keyboard, typed text and backspace edit it (by
// whole characters of UTF-8), return starts a new line, and a caret blinks while it has the keyboard. It
// shows its text on its text component and its placeholder while empty.
#pragma once

#include "Engine2D/TextInput.h"
#include "Engine2D/Ui/Selectable.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Engine2D {

class GameObject;
class Text;

class InputField : public Selectable, public ITextInputTarget {
public:
    using Listener = std::function<void(const std::string& text)>;
    static constexpr float CARET_BLINK_SECONDS = 0.5F;
    static constexpr const char* CARET = "|";

    const std::string& text() const { return _text; }
    // Cut to the character limit; listeners hear only real changes.
    void SetText(std::string text);
    // In characters; 0 for none.
    std::int32_t characterLimit() const { return _characterLimit; }
    void SetCharacterLimit(std::int32_t limit) { _characterLimit = limit > 0 ? limit : 0; }
    void SetTextComponent(Text* text) { _textComponent = text; }
    // Shown exactly while the field is empty; may be null.
    void SetPlaceholder(GameObject* placeholder);
    void AddOnValueChanged(Listener listener) { _onValueChanged.push_back(std::move(listener)); }

    bool isFocused() const;
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(const UiPointerEvent& event) override;
    void OnTextInput(const TextInputEvent& event) override;

    // The number of characters (code points) of UTF-8 text.
    static std::size_t CharacterCount(const std::string& text);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Show();

    std::string _text;
    std::int32_t _characterLimit = 0;
    Text* _textComponent = nullptr;
    ObjectHandle _placeholder;
    std::vector<Listener> _onValueChanged;
};

} // namespace Engine2D
