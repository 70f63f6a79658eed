// Typing into a field headless: the keyboard goes to the field last clicked, edits keep whole UTF-8
// characters, the limit holds, the placeholder shows only while empty, and the caret blinks.
#include "Engine2D/Ui/InputField.h"

#include "Engine2D/Ui/Text.h"
#include "support/UiTestScene.h"

#include <gtest/gtest.h>

namespace {

using Engine2D::InputField;

class InputFieldTest : public testing::Test {
protected:
    // The pointers refer to objects owned by the scene and are valid only until those are
    // destroyed. The screen member is the point to tap.
    struct Field {
        InputField* field;
        Engine2D::Text* text;
        Engine2D::GameObject* placeholder;
        Engine2D::Vector2 screen;
    };

    Field AddField(const char* name, Engine2D::Vector2 position) {
        Engine2D::Image* back = ui.AddImage(name, position, {300.0F, 80.0F});
        auto* field = back->GetGameObject()->AddComponent<InputField>();
        auto* label = ui.Graph().CreateObject("Text", &back->GetGameObject()->GetTransform());
        auto* text = label->AddComponent<Engine2D::Text>();
        auto* hint = ui.Graph().CreateObject("Hint", &back->GetGameObject()->GetTransform());
        field->SetTextComponent(text);
        field->SetPlaceholder(hint);
        // The centre is read from the laid-out rectangle, so a tap lands on the field whatever
        // position the test chose.
        return {field, text, hint, Engine2D::RectTransform::Of(*back->GetGameObject()).ScreenRect().Center()};
    }
    // Typed text is only queued until a frame delivers it, so the step belongs to the typing.
    void Type(const std::string& text) {
        ui.headless.Type(text);
        ui.headless.Step();
    }
    void Backspace() {
        ui.headless.PressBackspace();
        ui.headless.Step();
    }

    TestSupport::UiTestScene ui;
};

TEST_F(InputFieldTest, TypingReachesOnlyTheFieldLastClicked) {
    const Field first = AddField("First", {0.0F, 100.0F});
    const Field second = AddField("Second", {0.0F, -100.0F});
    // Text typed while no field has the keyboard is dropped and not kept for later: after the tap
    // the first field ends up with exactly "Hi there".
    Type("lost");
    EXPECT_EQ(first.field->text(), "") << "no field has the keyboard yet";

    ui.Tap(first.screen);
    EXPECT_TRUE(first.field->isFocused());
    Type("Hi ");
    ui.headless.Type("there");
    ui.headless.Step();
    EXPECT_EQ(first.field->text(), "Hi there");

    ui.Tap(second.screen);
    // Focus moves as a whole. The first field loses the keyboard to the second and keeps its text.
    EXPECT_FALSE(first.field->isFocused());
    Type("B");
    EXPECT_EQ(first.field->text(), "Hi there");
    EXPECT_EQ(second.field->text(), "B");
}

TEST_F(InputFieldTest, BackspaceRemovesWholeCharactersAndTheLimitCountsCharacters) {
    const Field f = AddField("Field", {});
    f.field->SetCharacterLimit(5);
    ui.Tap(f.screen);
    // Five characters but seven bytes, because "ệ" takes three. A limit counted in bytes would cut
    // the word short.
    Type("Tuyệt");
    EXPECT_EQ(f.field->text(), "Tuyệt");
    Type("!!");
    EXPECT_EQ(f.field->text(), "Tuyệt") << "five characters, though more bytes";
    // The second backspace has to remove all three bytes of "ệ"; taking one would leave invalid
    // UTF-8 behind.
    Backspace();
    Backspace();
    EXPECT_EQ(f.field->text(), "Tuy");
    // Only three characters are left, so the last two rounds act on an empty field and must do
    // nothing.
    for (int i = 0; i < 5; ++i) {
        Backspace();
    }
    EXPECT_EQ(f.field->text(), "");
    Type("a\tb\x01");
    EXPECT_EQ(f.field->text(), "ab") << "control characters are not text";
    // Return arrives as its own kind of event and not as typed text, so the filter for control
    // characters does not drop it and a line break is added.
    ui.headless.GetEngine().GetTextInput().Push({Engine2D::TextInputEvent::Kind::Return, {}});
    ui.headless.Step();
    EXPECT_EQ(f.field->text(), "ab\n");
}

TEST_F(InputFieldTest, ThePlaceholderShowsWhileEmptyAndTheCaretBlinksWhileFocused) {
    const Field f = AddField("Field", {});
    ui.headless.Step();
    EXPECT_TRUE(f.placeholder->ActiveSelf());
    // Without focus no caret is drawn, so the label of an empty field is truly empty.
    EXPECT_EQ(f.text->text(), "");
    ui.Tap(f.screen);
    Type("ok");
    EXPECT_FALSE(f.placeholder->ActiveSelf());
    bool withCaret = false;
    bool without = false;
    // The caret is a "|" appended to the shown text. Both forms are looked for over 90 frames, so
    // the test does not depend on where in its blink the caret happens to be.
    for (int frame = 0; frame < 90; ++frame) {
        ui.headless.Step();
        withCaret = withCaret || f.text->text() == "ok|";
        without = without || f.text->text() == "ok";
    }
    EXPECT_TRUE(withCaret);
    EXPECT_TRUE(without);
    f.field->DeactivateInputField();
    ui.headless.Step();
    // Losing focus removes the caret at once, even if the blink was in its visible half.
    EXPECT_EQ(f.text->text(), "ok");
}

TEST_F(InputFieldTest, AFieldThatGoesTakesTheKeyboardWithIt) {
    const Field f = AddField("Field", {});
    ui.Tap(f.screen);
    Engine2D::GameObject::Destroy(f.field->GetGameObject());
    // Destruction is carried out within a frame, so the focus is checked only after one has
    // passed.
    ui.headless.Step();
    EXPECT_FALSE(ui.headless.GetEngine().GetTextInput().IsAnyFocused());
    // There is nothing to compare here: the test passes if the text is discarded without reaching
    // the destroyed field.
    Type("nobody hears this");
}

} // namespace
