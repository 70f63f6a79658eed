// The menu's canvas for the chip economy's dialogs, headless: the dialog templates, a stand-in menu with a
// chip counter, the progress singleton, the ads front answering from a script, and the analytics sent.
// Buttons are pressed through the pointer, at the centre of their element on screen.
#pragma once

#include "Data/Configs.h"
#include "Data/DataManager.h"
#include "Data/Prefs.h"
#include "Engine2D/KeyValueStore.h"
#include "Engine2D/Random.h"
#include "Engine2D/SceneManager.h"
#include "Engine2D/Ui/RectTransform.h"
#include "Monetisation/MultiAdsController.h"
#include "Scenes/LoadingScene.h"
#include "Scenes/Templates/DialogKit.h"
#include "UI/Dialog.h"
#include "UI/MenuSceneView.h"
#include "UI/TransitionUtils.h"
#include "support/DialogTestScene.h"
#include "support/MatchTable.h"
#include "support/RecordedAnalytics.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace TestSupport {

// The menu as the dialogs see it, counting what they ask of it.
class TestMenu : public Dominoes::UI::MenuSceneView {
public:
    Engine2D::Canvas* MenuCanvas() const override { return canvas; }
    Engine2D::GameObject* ChipBar() const override { return counter.icon; }
    std::int32_t Chip() const override { return chip; }
    void SetChip(std::int32_t value) override { chip = value; }
    void UnlockMode() override { ++unlockModeCalls; }

    Engine2D::Canvas* canvas = nullptr;
    Dominoes::Scenes::DialogKit::ChipCounter counter;
    std::int32_t chip = 0;
    int unlockModeCalls = 0;
};

class EconomyTestScene {
public:
    explicit EconomyTestScene(std::int32_t chips = 0, std::uint64_t seed = 7) {
        DataManager::Reopen();
        Engine2D::KeyValueStore::Current().SetInt(Prefs::user_chip, chips);
        Engine2D::Random::Shared().Seed(seed);
        progress = DataManager::Instance();
        progress->matchInfo = MatchInfo();
        Dominoes::MultiAdsController::GetInstance()->SetAdsService(ads);
        menu = dialogs.Canvas().GetGameObject()->AddComponent<TestMenu>();
        menu->canvas = &dialogs.Canvas();
        menu->counter =
            Dominoes::Scenes::DialogKit::Counter(*dialogs.Canvas().GetGameObject(), {0.0F, 430.0F});
        menu->chip = chips;
        // The table itself is not built here: its loading is counted. The loading scene is the real one,
        // with its interstitial.
        auto& scenes = dialogs.Headless().GetEngine().GetSceneManager();
        scenes.RegisterScene(std::string(Configs::SCENE_GAME_OFFLINE),
                             [this](Engine2D::SceneGraph&) { ++tableLoads; });
        Dominoes::Scenes::LoadingScene::Register(scenes);
        TransitionUtils::Reset();
    }

    // Runs until the table has loaded, or a few seconds (the fades) when it does not.
    int TableLoadsAfterTheFades() {
        dialogs.Headless().RunUntil([this] { return tableLoads > 0; }, FADES);
        return tableLoads;
    }
    static constexpr double FADES = 4.0;

    // Shows `dialog` on the menu's canvas and runs until it has started and popped in (a popping dialog
    // is smaller than the screen, so its backdrop misses the corners).
    template <class D>
    D& Open(D* dialog) {
        EXPECT_NE(dialog, nullptr);
        dialog->Show(dialogs.Canvas(), 0);
        RunFor(POP_SETTLED);
        return *dialog;
    }
    static constexpr double POP_SETTLED = Dialog::EFFECT_DURATION + 0.02;

    // A tap at the centre of `element` on screen, and the frame that delivers it.
    void Press(Engine2D::GameObject& element) {
        dialogs.Tap(Engine2D::RectTransform::Of(element).ScreenRect().Center());
    }
    void Press(const Engine2D::Component& element) { Press(*element.GetGameObject()); }
    // The element named `name` under `root`, searched depth first.
    static Engine2D::GameObject* Child(Engine2D::GameObject& root, std::string_view name) {
        for (Engine2D::Transform* child : root.GetTransform().Children()) {
            auto* object = child->GetGameObject();
            if (object->Name() == name) {
                return object;
            }
            if (auto* found = Child(*object, name)) {
                return found;
            }
        }
        return nullptr;
    }
    void PressNamed(const Engine2D::Component& root, std::string_view name) {
        auto* element = Child(*root.GetGameObject(), name);
        ASSERT_NE(element, nullptr) << name;
        Press(*element);
    }

    void Step() { dialogs.Headless().Step(); }
    void RunFor(double seconds) { dialogs.Headless().RunFor(seconds); }

    static std::int32_t Chips() { return Prefs::GetInt(Prefs::user_chip); }
    static std::int32_t Stored(std::string_view key) { return Prefs::GetInt(key); }

    // The open dialogs of type D (not closing), in the order they were shown.
    template <class D>
    std::vector<D*> Showing() {
        std::vector<D*> open;
        for (auto* dialog : dialogs.ui.Graph().template FindObjectsOfType<D>()) {
            if (!dialog->GetGameObject()->IsDestroying() && !dialog->IsHiding()) {
                open.push_back(dialog);
            }
        }
        return open;
    }
    template <class D>
    bool IsShowing() {
        return !Showing<D>().empty();
    }

    // Every event sent under `category`, as "name param param ...", ad requests included.
    std::vector<std::string> Sent(const std::string& category) const {
        std::vector<std::string> lines;
        for (const auto& sent : analytics.Events()) {
            if (sent.Text("category") == category) {
                lines.push_back(sent.Line());
            }
        }
        return lines;
    }
    // The same without the ids, which change with the clock: "track_soft_currency ... <id> reason".
    std::vector<std::string> SentWithoutIds(const std::string& category) const {
        std::vector<std::string> lines;
        for (const auto& sent : analytics.Events()) {
            if (sent.Text("category") != category) {
                continue;
            }
            std::string line = sent.name;
            for (const auto& parameter : sent.parameters) {
                line += ' ' + (parameter.first == "id" ? std::string("<id>") : sent.Text(parameter.first));
            }
            lines.push_back(line);
        }
        return lines;
    }

    RecordedAnalytics analytics;
    std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
    DialogTestScene dialogs;
    DataManager* progress = nullptr;
    TestMenu* menu = nullptr;
    int tableLoads = 0;
};

} // namespace TestSupport
