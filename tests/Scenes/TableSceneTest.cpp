// The table scene headless: the seat on turn shows its bar filling while the other's stays empty, the
// panels and notice bubbles keep clear of the hands on screen, the masks sit where the bottom marker puts
// them, the draw board's tray outlives the tiles it holds, and back and pause hold the match.
#include "Scenes/TableScene.h"

#include "Data/Configs.h"
#include "Data/DataManager.h"
#include "Engine/Controller/DominoController.h"
#include "Engine/Controller/GameController.h"
#include "Engine/Controller/HistoryController.h"
#include "Engine/Controller/TileController.h"
#include "Engine2D/Camera.h"
#include "Engine2D/GameObject.h"
#include "Engine2D/Headless/Headless.h"
#include "Engine2D/Random.h"
#include "Engine2D/SceneGraph.h"
#include "Engine2D/Screen.h"
#include "Engine2D/SpriteRenderer.h"
#include "Engine2D/Ui/Image.h"
#include "Engine2D/Ui/RectTransform.h"
#include "Players/AI/BlockingGreedyAIController.h"
#include "Players/PlayerController.h"
#include "Scenes/Templates/DialogTemplates.h"
#include "UI/Dialog/PauseDialogV2.h"
#include "UI/LanguageManager.h"
#include "UI/PlayerProfileController.h"
#include "UI/Widgets/NotificationBox.h"
#include "support/ScopedMemoryStore.h"
#include "support/SetCensus.h"
#include "support/TileOnScreen.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

using namespace Engine2D;
using Dominoes::Scenes::TableScene;
using Dominoes::UI::PlayerProfileController;

// Block mode: a seat without a move passes at once, so no draw board pauses the human's bar.
constexpr std::uint64_t seed = 3;
constexpr double patience = 60.0;

class TableSceneFixture : public testing::Test {
protected:
    explicit TableSceneFixture(GameConfigs::GameMode mode) {
        DataManager::Reopen();
        Random::Shared().Seed(seed);
        TableScene::Register(headless.GetEngine().GetSceneManager());
        Dominoes::Scenes::DialogTemplates::Register(headless.GetEngine().GetTemplates());
        DataManager::Instance()->matchInfo =
            MatchInfo(Configs::NUM_READY_PLAYER, mode, 0, Configs::WIN_SCORE, Configs::NUM_READY_PLAYER, 0);
        headless.GetEngine().GetSceneManager().LoadScene(TableScene::Name);
        headless.Step();
        game = Graph().FindObjectOfType<GameController>();
        handCamera = Graph().FindWithTag(TableScene::PlayerCameraTag)->GetComponent<Camera>();
        bottom = dynamic_cast<PlayerProfileController*>(game->bottomPlayerController());
        top = dynamic_cast<PlayerProfileController*>(game->topPlayerController());
    }

    SceneGraph& Graph() { return headless.GetEngine().GetSceneGraph(); }
    bool TurnOf(const PlayerController& seat) {
        return headless.RunUntil([&] { return seat.IsMyTurn() && !game->IsEndingRoutineRunning(); },
                                 patience);
    }

    Rect OnScreen(const DominoController& tile) const { return TestSupport::TileOnScreen(tile, *handCamera); }

    // Panels and bubbles must never hide a tile of the seat's hand.
    void ExpectClearOf(const Rect& screen, const PlayerController& seat, const std::string& what) const {
        ASSERT_FALSE(seat.dominoControllers().empty());
        for (const auto* tile : seat.dominoControllers()) {
            const Rect box = OnScreen(*tile);
            ASSERT_GT(box.width * box.height, 0.0F) << "the tile has a picture on screen";
            const Rect overlap = screen.Intersect(box);
            EXPECT_FALSE(overlap.width > 0.0F && overlap.height > 0.0F)
                << what << " covers a tile at (" << box.x << ", " << box.y << ") of "
                << seat.dominoControllers().size();
        }
    }
    void TapCanvas(const char* name) {
        GameObject* object = Graph().Find(name);
        ASSERT_NE(object, nullptr) << name;
        headless.Tap(RectTransform::Of(*object).ScreenRect().Center());
        headless.Step();
    }
    std::size_t OnLine() const {
        return game->history()->horizontalDominoes().size() + game->history()->verticalDominoes().size();
    }
    static Rect NoticeOnScreen(const PlayerProfileController& panel) {
        return panel.notiBox->background->rectTransform().ScreenRect();
    }

    ScopedMemoryStore store;
    Headless headless;
    GameController* game = nullptr;
    Camera* handCamera = nullptr;
    PlayerProfileController* bottom = nullptr;
    PlayerProfileController* top = nullptr;
};

class TableSceneTest : public TableSceneFixture {
protected:
    TableSceneTest() : TableSceneFixture(GameConfigs::GameMode::Block) {}
};

TEST_F(TableSceneTest, OnlyTheSeatOnTurnShowsItsBarFilling) {
    ASSERT_NE(bottom, nullptr);
    ASSERT_NE(top, nullptr);
    struct Turn {
        const PlayerController* seat;
        PlayerProfileController* onTurn;
        PlayerProfileController* waiting;
    };
    for (const Turn& turn :
         {Turn{game->humanPlayer1(), bottom, top}, Turn{game->blockingAI1(), top, bottom}}) {
        ASSERT_TRUE(TurnOf(*turn.seat));
        headless.RunFor(0.9);
        if (!turn.seat->IsMyTurn()) {
            continue; // a computer seat may have played within its think delay; the next check catches it
        }
        EXPECT_GT(turn.onTurn->progressTimer->fillAmount(), 0.5F / GameConfigs::TIME_PER_TURN);
        EXPECT_TRUE(turn.onTurn->turnHighlight->ActiveInHierarchy());
        EXPECT_FLOAT_EQ(turn.waiting->progressTimer->fillAmount(), 0.0F);
        EXPECT_FALSE(turn.waiting->turnHighlight->ActiveInHierarchy());
    }
}

TEST_F(TableSceneTest, PanelsAndNoticesKeepClearOfBothHands) {
    ASSERT_TRUE(TurnOf(*game->humanPlayer1()));
    const auto& human = *game->humanPlayer1();
    bottom->ShowNotification("notify_user_no_move_and_no_domino", 3.0F, {});
    top->ShowNotification("notification_block_key", 3.0F, {});
    headless.RunFor(1.0);
    ExpectClearOf(NoticeOnScreen(*bottom), human, "the human's notice");
    ExpectClearOf(RectTransform::Of(*bottom->GetGameObject()).ScreenRect(), human, "the human's panel");
    ExpectClearOf(NoticeOnScreen(*top), *game->blockingAI1(), "the computer's notice");
    ExpectClearOf(RectTransform::Of(*top->GetGameObject()).ScreenRect(), *game->blockingAI1(),
                  "the computer's panel");
}

// The longest notices wrap inside the screen, whatever the language, rather than run to its edges.
TEST_F(TableSceneTest, NoticesKeepAMarginToTheScreensEdgesInEveryLanguage) {
    constexpr float margin = 16.0F;
    const std::string before = LanguageManager::getCurrentLanguage();
    for (const char* language : {"en", "vi"}) {
        LanguageManager::changeLanguage(language);
        for (const char* key : {"notify_winner_score", "notify_user_no_move_and_no_domino"}) {
            for (auto* panel : {bottom, top}) {
                panel->ShowNotification(key, 3.0F, {});
                headless.RunFor(0.3);
                const Rect bubble = NoticeOnScreen(*panel);
                EXPECT_GE(bubble.x, margin) << language << " " << key;
                EXPECT_LE(bubble.x + bubble.width, static_cast<float>(Screen::width()) - margin)
                    << language << " " << key;
            }
        }
    }
    LanguageManager::changeLanguage(before);
}

TEST_F(TableSceneTest, MasksFollowTheBottomMarkerAndTheTrayOutlivesTheDrawBoard) {
    const float bottomY = game->playerPos(0)->Position().y;
    struct Mask {
        const char* name;
        float y;
    };
    for (const Mask& mask : {Mask{"BottomMask", -1.25F - bottomY}, Mask{"TopMask", -bottomY}}) {
        const GameObject* object = Graph().Find(mask.name);
        ASSERT_NE(object, nullptr) << mask.name;
        EXPECT_FLOAT_EQ(object->GetTransform().Position().y, mask.y) << mask.name;
        EXPECT_EQ(object->Layer(), TableScene::PlayerDominoLayer) << mask.name;
    }
    game->tile()->RemoveAllLuckyDomino();
    headless.Step();
    const GameObject* tray = Graph().Find("Tray");
    ASSERT_NE(tray, nullptr) << "closing the board keeps its tray";
    EXPECT_EQ(tray->GetTransform().Parent(), game->luckyBoardTransform()) << "the tray slides with the board";
}

// Without a menu to go back to, both buttons open the pause dialog, which holds the match; resume lets it
// go on from where it stood.
TEST_F(TableSceneTest, BackAndPauseHoldTheMatchUntilResumed) {
    struct Hold {
        const char* button;
        const PlayerController* seat;
    };
    // Longer than either seat waits: the computer thinks at most 2.5 s, the human's bar auto-plays at its
    // end.
    const double hold = GameConfigs::TIME_PER_TURN + 5.0;
    for (const Hold& held :
         {Hold{"PauseButton", game->blockingAI1()}, Hold{"BackButton", game->humanPlayer1()}}) {
        ASSERT_TRUE(TurnOf(*held.seat)) << held.button;
        const auto laid = OnLine();
        TapCanvas(held.button);
        headless.Step();
        ASSERT_NE(Graph().FindObjectOfType<PauseDialogV2>(), nullptr) << held.button;
        EXPECT_FLOAT_EQ(headless.GetEngine().GetTime().TimeScale(), 0.0F);
        game->OnPauseClicked();
        headless.Step();
        EXPECT_EQ(Graph().FindObjectsOfType<PauseDialogV2>().size(), 1U)
            << "a second press opens no second pause";
        headless.RunFor(hold);
        EXPECT_EQ(OnLine(), laid) << held.button << ": the held seat played";
        EXPECT_TRUE(held.seat->IsMyTurn()) << held.button;
        TapCanvas("ResumeButton");
        headless.Step();
        EXPECT_EQ(Graph().FindObjectOfType<PauseDialogV2>(), nullptr);
        EXPECT_FLOAT_EQ(headless.GetEngine().GetTime().TimeScale(), 1.0F);
        EXPECT_TRUE(headless.RunUntil([&] { return !held.seat->IsMyTurn(); }, patience)) << held.button;
    }
}

// The whole set stays whole through the scene's own start-up, deal, draws and the draw board: every
// tile in exactly one place after each step of a hand.
class TableSceneSetTest : public TableSceneFixture,
                          public testing::WithParamInterface<GameConfigs::GameMode> {
protected:
    TableSceneSetTest() : TableSceneFixture(GetParam()) {}
};

TEST_P(TableSceneSetTest, EveryTileIsInOnePlaceThroughAHand) {
    auto& human = *game->humanPlayer1();
    ASSERT_EQ(TestSupport::SetCensus(*game), "") << "after the deal";
    int picks = 0;
    for (int step = 0; step < 40 && !game->endRound() && !game->endGame(); ++step) {
        if (!headless.RunUntil([&] { return human.IsMyTurn() || game->endRound() || game->endGame(); },
                               patience)) {
            break;
        }
        headless.RunFor(1.2); // the draw board slides in when the human has no move
        if (!human.luckyDominoControllers().empty()) {
            human.LuckyBoardDominoOnClick(human.luckyDominoControllers().front());
            ++picks;
        } else if (human.IsMyTurn()) {
            human.AutoPlay();
        }
        headless.RunFor(0.5);
        ASSERT_EQ(TestSupport::SetCensus(*game), "") << "after step " << step;
    }
    EXPECT_TRUE(game->endRound() || game->endGame()) << "the hand was played out";
    EXPECT_GT(picks, 0) << "the seeded hand sends the human to the draw board";
}

INSTANTIATE_TEST_SUITE_P(Modes, TableSceneSetTest,
                         testing::Values(GameConfigs::GameMode::Draw, GameConfigs::GameMode::AllFives));

} // namespace
