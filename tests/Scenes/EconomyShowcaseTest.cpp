// The economy showcase headless: every button opens its dialog over the page, each dialog's texts are
// translated in both tables, and the page's counter stands in for the menu's.
#include "Data/DataManager.h"
#include "Data/Prefs.h"
#include "Engine2D/Headless/Headless.h"
#include "Engine2D/KeyValueStore.h"
#include "Engine2D/Log.h"
#include "Engine2D/SceneGraph.h"
#include "Engine2D/SceneManager.h"
#include "Engine2D/Translator.h"
#include "Engine2D/Ui/Button.h"
#include "Engine2D/Ui/RectTransform.h"
#include "Scenes/EconomyShowcaseScene.h"
#include "Scenes/Templates/DialogTemplates.h"
#include "UI/Dialog.h"
#include "UI/MenuSceneView.h"
#include "UI/MultilingualText.h"
#include "support/RecordedAnalytics.h"
#include "support/ScopedMemoryStore.h"
#include "support/ScopedSilentAudio.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// Opens the showcase page in a headless engine, taps its buttons one after another and inspects
// the dialog each one brings up. The fixture stores a chip balance, registers templates and scene,
// and loads the page before a test body starts. Texts are gathered by a depth-first walk that
// takes an object's own components before its children's. Each dialog has to be closed before the
// next tap, because the check expects exactly one open at a time.
void CollectTexts(Engine2D::GameObject& object, std::vector<MultilingualText*>& texts) {
    for (auto* text : object.GetComponents<MultilingualText>()) {
        texts.push_back(text);
    }
    for (auto* child : object.GetTransform().Children()) {
        CollectTexts(*child->GetGameObject(), texts);
    }
}

std::vector<MultilingualText*> TextsUnder(Engine2D::GameObject& root) {
    std::vector<MultilingualText*> texts;
    CollectTexts(root, texts);
    return texts;
}

class EconomyShowcaseTest : public testing::Test {
protected:
    // The chips and the language are set before the scene loads, so the page is built with both in
    // place. Templates and scene must be registered before LoadScene asks for them.
    EconomyShowcaseTest() {
        DataManager::Reopen();
        Engine2D::KeyValueStore::Current().SetInt(Prefs::user_chip, 2600);
        Engine2D::Translator::Shared().SetLanguage("en");
        auto& engine = headless.GetEngine();
        Dominoes::Scenes::DialogTemplates::Register(engine.GetTemplates());
        Dominoes::Scenes::EconomyShowcaseScene::Register(engine.GetSceneManager());
        engine.GetSceneManager().LoadScene(Dominoes::Scenes::EconomyShowcaseScene::Name);
        headless.Step();
        headless.Step();
    }

    Engine2D::SceneGraph& Graph() { return headless.GetEngine().GetSceneGraph(); }
    // Objects already marked for destruction can still turn up in the graph search; skipping them
    // makes a closed dialog count as gone.
    std::vector<Dialog*> Dialogs() {
        std::vector<Dialog*> open;
        for (auto* dialog : Graph().FindObjectsOfType<Dialog>()) {
            if (!dialog->GetGameObject()->IsDestroying()) {
                open.push_back(dialog);
            }
        }
        return open;
    }
    // Taps a screen point rather than calling the button, so the element must be laid out and
    // reachable there. The 0.2 seconds afterwards give the dialog time to open.
    void Tap(Engine2D::GameObject& element) {
        headless.Tap(Engine2D::RectTransform::Of(element).ScreenRect().Center());
        headless.RunFor(0.2);
    }

    // Declared before the engine, so the store exists when the constructor body writes to it and
    // outlives the engine at teardown.
    ScopedMemoryStore store;
    TestSupport::ScopedSilentAudio audio;
    TestSupport::RecordedAnalytics analytics;
    Engine2D::Headless headless;
};

TEST_F(EconomyShowcaseTest, EveryButtonOpensADialogWhoseTextsAreTranslatedInBothTables) {
    std::vector<Engine2D::Button*> buttons;
    for (auto* button : Graph().FindObjectsOfType<Engine2D::Button>()) {
        // Keeps only direct children of the canvas. The list is complete before the first tap, so
        // buttons inside dialogs never join it.
        if (button->GetGameObject()->GetTransform().Parent()->GetGameObject()->Name() == "Canvas") {
            buttons.push_back(button);
        }
    }
    ASSERT_EQ(buttons.size(), 14U);
    // Two separate translators allow both tables to be checked in one pass without switching the
    // shared one away from English.
    Engine2D::Translator english;
    english.SetLanguage("en");
    Engine2D::Translator vietnamese;
    vietnamese.SetLanguage("vi");
    std::set<std::string> opened;
    Engine2D::ScopedLogCapture log(false);
    for (auto* button : buttons) {
        Tap(*button->GetGameObject());
        const auto open = Dialogs();
        ASSERT_EQ(open.size(), 1U) << button->GetGameObject()->Name();
        Dialog& dialog = *open.front();
        opened.insert(dialog.GetGameObject()->Name());
        for (auto* text : TextsUnder(*dialog.GetGameObject())) {
            // A text without a key has nothing to look up in the tables.
            if (!text->multilingual_key.empty()) {
                EXPECT_TRUE(english.HasKey(text->multilingual_key)) << text->multilingual_key;
                EXPECT_TRUE(vietnamese.HasKey(text->multilingual_key)) << text->multilingual_key;
            }
        }
        // With the effect off and 0.2 seconds to run, the dialog is gone before the next tap; one
        // left over would break the count of one.
        dialog.isEffect = false;
        dialog.Hide();
        headless.RunFor(0.2);
    }
    // Fourteen buttons lose two to the shared bet dialog, one to the unlock offer and one to the
    // lucky draw: 14 - 2 - 1 - 1 = 10.
    EXPECT_EQ(opened.size(), 10U)
        << "the three modes share the bet dialog, both locks the unlock offer and both draws "
           "the lucky draw";
    EXPECT_EQ(log.Sink().Count(Engine2D::LogLevel::Error), 0U);
}

TEST_F(EconomyShowcaseTest, ItsCounterShowsTheStoredChipsAsTheMenusWould) {
    auto* menu = Graph().FindObjectOfType<Dominoes::UI::MenuSceneView>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->Chip(), 2600);
    ASSERT_NE(menu->MenuCanvas(), nullptr);
    ASSERT_NE(menu->ChipBar(), nullptr);
}

} // namespace
