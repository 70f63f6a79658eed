// The settings' difficulty switch: it shows the stored choice, and each press stores and shows the next,
// round from Hard back to Easy, in the player's language.
#include "UI/DifficultyButton.h"

#include "Engine2D/Ui/Text.h"
#include "UI/LanguageManager.h"
#include "UI/MultilingualText.h"
#include "support/ScopedMemoryStore.h"
#include "support/UiTestScene.h"

#include <gtest/gtest.h>

namespace {

using Dominoes::Difficulty;
using Dominoes::DifficultySetting;

TEST(DifficultyButton, ShowsTheStoredChoiceAndStoresTheNextOnEachPress) {
    const ScopedMemoryStore store;
    LanguageManager::Reset();
    LanguageManager::SetDeviceLanguageSource([] { return "en_US"; });
    DifficultySetting::Set(Difficulty::Normal);
    TestSupport::UiTestScene ui;
    Engine2D::GameObject* object = ui.Graph().CreateObject("Difficulty", &ui.CanvasTransform());
    auto* text = object->AddComponent<Engine2D::Text>("");
    auto* button = object->AddComponent<Dominoes::UI::DifficultyButton>();
    button->label = object->AddComponent<MultilingualText>();
    ui.headless.Step();
    EXPECT_EQ(text->text(), "Normal");

    for (const auto& [stored, shown] :
         {std::pair{Difficulty::Hard, "Hard"}, std::pair{Difficulty::Easy, "Easy"},
          std::pair{Difficulty::Normal, "Normal"}}) {
        button->OnDifficultyClicked();
        EXPECT_EQ(DifficultySetting::Get(), stored);
        EXPECT_EQ(text->text(), shown);
    }
    LanguageManager::Reset();
}

} // namespace
