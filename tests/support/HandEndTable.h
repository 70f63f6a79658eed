// The real table scene played headless to the end of a hand, where it stops: the test then shapes the
// points (a seat's extra hand points, the stored counters) and opens the table's dialogs on it as the
// match does, with scripted ads and the analytics recorded.
#pragma once

#include "Data/Configs.h"
#include "Data/DataManager.h"
#include "Data/Prefs.h"
#include "Engine/Controller/GameController.h"
#include "Engine/Controller/IMatchDialogs.h"
#include "Engine/Controller/TileController.h"
#include "Engine2D/GameObject.h"
#include "Engine2D/Headless/Headless.h"
#include "Engine2D/KeyValueStore.h"
#include "Engine2D/Random.h"
#include "Engine2D/SceneGraph.h"
#include "Engine2D/SceneManager.h"
#include "Engine2D/Ui/Button.h"
#include "Engine2D/Ui/RectTransform.h"
#include "Monetisation/MultiAdsController.h"
#include "Players/PlayerController.h"
#include "Scenes/LoadingScene.h"
#include "Scenes/TableScene.h"
#include "Scenes/Templates/DialogTemplates.h"
#include "UI/TableDialogs.h"
#include "support/MatchTable.h"
#include "support/RecordedAnalytics.h"
#include "support/ScopedMemoryStore.h"

#include <memory>
#include <optional>
#include <string>

namespace TestSupport {

class HandEndTable : public IMatchDialogs {
public:
    static constexpr double patience = 300.0;

    // Seeds whose first hand, played by automatic plays, is won by the human (seat 0) or by seat 1.
    struct FirstHand {
        GameConfigs::GameMode mode;
        std::uint64_t seed;
        std::int32_t winner;
    };
    static constexpr FirstHand AllFivesWon{GameConfigs::GameMode::AllFives, 11, 0};
    static constexpr FirstHand AllFivesLost{GameConfigs::GameMode::AllFives, 5, 1};
    static constexpr FirstHand BlockWon{GameConfigs::GameMode::Block, 3, 0};
    static constexpr FirstHand BlockLost{GameConfigs::GameMode::Block, 6, 1};
    static constexpr FirstHand DrawWon{GameConfigs::GameMode::Draw, 3, 0};
    static constexpr FirstHand DrawLost{GameConfigs::GameMode::Draw, 2, 1};

    HandEndTable(FirstHand hand, std::int32_t bet, std::int32_t chips)
        : HandEndTable(hand.mode, bet, chips, hand.seed) {}

    // `firstDeal` deals the table's first hand from that deal number, as `--replay` does.
    HandEndTable(GameConfigs::GameMode mode, std::int32_t bet, std::int32_t chips, std::uint64_t seed,
                 std::optional<Dominoes::Rules::DealNumber> firstDeal = std::nullopt) {
        DataManager::Reopen();
        Engine2D::KeyValueStore::Current().SetInt(Prefs::user_chip, chips);
        Engine2D::Random::Shared().Seed(seed);
        auto& engine = headless.GetEngine();
        Dominoes::Scenes::TableScene::Register(engine.GetSceneManager());
        Dominoes::Scenes::DialogTemplates::Register(engine.GetTemplates());
        // The menu, only to be arrived at.
        engine.GetSceneManager().RegisterScene(std::string(Configs::SCENE_MENU),
                                               [](Engine2D::SceneGraph&) {});
        Dominoes::Scenes::LoadingScene::Register(engine.GetSceneManager());
        DataManager::Instance()->matchInfo =
            MatchInfo(Configs::NUM_READY_PLAYER, mode, bet, Configs::WIN_SCORE, Configs::NUM_READY_PLAYER, 0);
        _loaded = engine.GetSceneManager().AddLoadedHook([this, firstDeal](const std::string& scene) {
            if (scene != Dominoes::Scenes::TableScene::Name) {
                return;
            }
            game = Graph().FindObjectOfType<GameController>();
            if (firstDeal && tables == 0) {
                game->tile()->SetNextDealNumber(*firstDeal);
            }
            real = game->GetGameObject()->GetComponent<Dominoes::UI::TableDialogs>();
            game->SetDialogs(this);
            ++tables;
        });
        Dominoes::MultiAdsController::GetInstance()->SetAdsService(ads);
        engine.GetSceneManager().LoadScene(Dominoes::Scenes::TableScene::Name);
        headless.SetJumpAhead(true);
        headless.Step();
        headless.Step();
    }
    ~HandEndTable() override { headless.GetEngine().GetSceneManager().RemoveLoadedHook(_loaded); }
    HandEndTable(const HandEndTable&) = delete;
    HandEndTable& operator=(const HandEndTable&) = delete;

    // The table stops where its end-of-hand dialog would open.
    void ShowEndRoundDialog(GameController& /*table*/) override { ++handEnds; }
    void ShowResultDialog(GameController& /*table*/) override { ++gameEnds; }
    void ShowPauseDialog(GameController& table) override { real->ShowPauseDialog(table); }

    // Plays the hand in progress to its end, the human by automatic plays and the draw board.
    bool PlayToHandEnd() {
        const int seen = handEnds;
        auto* human = game->humanPlayer1();
        for (int step = 0; step < 400 && handEnds == seen; ++step) {
            headless.RunUntil(
                [&] { return handEnds != seen || (human->IsMyTurn() && !game->IsEndingRoutineRunning()); },
                patience);
            if (handEnds != seen) {
                break;
            }
            if (!human->luckyDominoControllers().empty()) {
                human->LuckyBoardDominoOnClick(human->luckyDominoControllers().front());
            } else {
                human->AutoPlay();
            }
            headless.Step();
        }
        return handEnds != seen;
    }
    // The first hand of the table played to its end, won by the seat the seed promises.
    bool PlayFirstHand(FirstHand hand) {
        return PlayToHandEnd() && game->winner() == game->players()[static_cast<std::size_t>(hand.winner)];
    }
    template <class D>
    D* Open() {
        for (auto* dialog : Graph().FindObjectsOfType<D>()) {
            if (!dialog->IsHiding()) {
                return dialog;
            }
        }
        return nullptr;
    }
    // Presses the named button where it lies on screen; false when no such button is showing.
    bool Press(const std::string& name) {
        for (auto* button : Graph().FindObjectsOfType<Engine2D::Button>()) {
            if (button->GetGameObject()->Name() == name) {
                headless.Tap(Engine2D::RectTransform::Of(*button->GetGameObject()).ScreenRect().Center());
                headless.Step();
                headless.Step();
                return true;
            }
        }
        return false;
    }
    // Runs until `scene` is the one showing, through the fade; false when it never comes.
    bool ArriveAt(std::string_view scene, double within = 3.0) {
        auto& scenes = headless.GetEngine().GetSceneManager();
        return headless.RunUntil([&] { return scenes.ActiveSceneName() == scene; }, within);
    }
    // A tap on the screen's corner: on the top dialog's backdrop.
    void TapOutside() {
        headless.Tap({4.0F, 4.0F});
        headless.Step();
        headless.Step();
    }

    Engine2D::SceneGraph& Graph() { return headless.GetEngine().GetSceneGraph(); }
    static std::int32_t Stored(std::string_view key) {
        return Engine2D::KeyValueStore::Current().GetInt(key, 0);
    }
    static void Store(std::string_view key, std::int32_t value) {
        Engine2D::KeyValueStore::Current().SetInt(key, value);
    }
    PrefsModeKeys Keys() const { return Prefs::ForMode(game->mode()); }
    PlayerController& Seat(std::int32_t i) const { return *game->players()[static_cast<std::size_t>(i)]; }

    ScopedMemoryStore store;
    RecordedAnalytics analytics;
    Engine2D::Headless headless;
    std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
    GameController* game = nullptr;
    Dominoes::UI::TableDialogs* real = nullptr;
    int handEnds = 0;
    int gameEnds = 0;
    int tables = 0;

private:
    Engine2D::SceneManager::HookId _loaded = 0;
};

} // namespace TestSupport
