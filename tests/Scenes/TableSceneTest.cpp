// The table scene headless: the seat on turn shows its bar filling while the other's stays empty, the
// panels and notice bubbles keep clear of the hands on screen, the masks sit where the bottom marker puts
// them, the draw board's tray outlives the tiles it holds, back and pause hold the match, and the menu's
// banner left up over the table covers none of the human's things.
#include "Scenes/TableScene.h"

#include "Data/Configs.h"
#include "Data/DataManager.h"
#include "Engine/Controller/BoardLayout.h"
#include "Engine/Controller/DominoController.h"
#include "Engine/Controller/GameController.h"
#include "Engine/Controller/HistoryController.h"
#include "Engine/Controller/PointAllFives.h"
#include "Engine/Controller/TileController.h"
#include "Engine2D/Camera.h"
#include "Engine2D/GameObject.h"
#include "Engine2D/Headless/Headless.h"
#include "Engine2D/IRenderer.h"
#include "Engine2D/Random.h"
#include "Engine2D/SceneGraph.h"
#include "Engine2D/Screen.h"
#include "Engine2D/SpriteRenderer.h"
#include "Engine2D/Transform.h"
#include "Engine2D/Ui/Image.h"
#include "Engine2D/Ui/RectTransform.h"
#include "Engine2D/Ui/Text.h"
#include "Engine2D/Ui/UiDrawList.h"
#include "Monetisation/MultiAdsController.h"
#include "Monetisation/NullMultiAds.h"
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
#include <memory>
#include <string>

namespace {

using namespace Engine2D;
using Dominoes::Scenes::TableScene;
using Dominoes::UI::PlayerProfileController;

// Block mode: a seat without a move passes at once, so no draw board pauses the human's bar.
constexpr std::uint64_t seed = 3;
constexpr double patience = 60.0;

// The ads service of a device whose banner, this many pixels high, the menu has put up.
class BannerAds final : public Dominoes::NullMultiAds {
public:
    explicit BannerAds(float height) : _height(height) {}
    std::pair<float, float> GetBannerAdSize() override { return {320.0F, _height}; }

private:
    float _height;
};

class TableSceneFixture : public testing::Test {
protected:
    explicit TableSceneFixture(GameConfigs::GameMode mode, std::uint64_t dealSeed = seed,
                               float banner = 0.0F) {
        DataManager::Reopen();
        Random::Shared().Seed(dealSeed);
        if (banner > 0.0F) {
            auto* ads = Dominoes::MultiAdsController::GetInstance();
            ads->SetAdsService(std::make_shared<BannerAds>(banner));
            ads->ShowBannerAd();
        }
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

// Where the line of play can lie on each window: the rectangle the board is fitted into, in screen pixels
// (top-left origin), as the table camera shows it.
// With a banner, its height in pixels: the one the menu leaves up along the screen's foot.
struct WindowSize {
    std::int32_t width;
    std::int32_t height;
    float banner = 0.0F;
};

class TableSceneWindowTest : public TableSceneFixture, public testing::WithParamInterface<WindowSize> {
protected:
    // Draw, seed 5: the human meets a turn without a move, which opens the draw board.
    TableSceneWindowTest()
        : TableSceneFixture(GameConfigs::GameMode::Draw, (Resize(), 5), GetParam().banner) {}
    ~TableSceneWindowTest() override { Screen::SetSize(Screen::DefaultWidth, Screen::DefaultHeight); }
    static void Resize() { Screen::SetSize(GetParam().width, GetParam().height); }

    Rect LineArea() const {
        const auto* camera = game->mainCamera();
        const float halfHeight =
            game->history()->GetComponent<BoardLayout>()->BandHalfHeight(camera->orthographicSize());
        const float halfWidth =
            camera->orthographicSize() * camera->aspect() * BoardLayout::VISIBLE_WIDTH_SHARE;
        const Vector3 low = camera->WorldToScreenPoint({-halfWidth, halfHeight, 0.0F});
        const Vector3 high = camera->WorldToScreenPoint({halfWidth, -halfHeight, 0.0F});
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }
    Rect TrayOnScreen() {
        const auto* tray = Graph().Find("Tray")->GetComponent<SpriteRenderer>();
        Vector2 low{1e9F, 1e9F};
        Vector2 high{-1e9F, -1e9F};
        for (const Vector2 corner : tray->WorldQuad().corners) {
            const Vector3 at = handCamera->WorldToScreenPoint(Vector3(corner));
            low = {std::min(low.x, at.x), std::min(low.y, at.y)};
            high = {std::max(high.x, at.x), std::max(high.y, at.y)};
        }
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }
    static bool Meet(const Rect& a, const Rect& b) {
        const Rect overlap = a.Intersect(b);
        return overlap.width > 0.0F && overlap.height > 0.0F;
    }
    static std::string Describe(const Rect& r) {
        return "(" + std::to_string(static_cast<int>(r.x)) + ", " + std::to_string(static_cast<int>(r.y)) +
               ") " + std::to_string(static_cast<int>(r.width)) + " x " +
               std::to_string(static_cast<int>(r.height));
    }
};

// The draw board opens below the board, over the hand it stands in for and clear of the human's panel;
// every notice of either seat stands outside the board too, in both languages, and apart from each other.
TEST_P(TableSceneWindowTest, NoticesAndTheDrawBoardKeepOffTheLineOfPlay) {
    auto& human = *game->humanPlayer1();
    // The human plays his turns until one finds no move and the draw board slides in.
    for (int turn = 0; turn < 20 && human.luckyDominoControllers().empty(); ++turn) {
        ASSERT_TRUE(headless.RunUntil([&] { return human.IsMyTurn(); }, patience)) << "turn " << turn;
        headless.RunFor(1.2);
        if (human.luckyDominoControllers().empty() && human.IsMyTurn()) {
            human.AutoPlay();
        }
    }
    ASSERT_FALSE(human.luckyDominoControllers().empty()) << "the human never drew";
    const Rect area = LineArea();
    const Rect tray = TrayOnScreen();
    EXPECT_FALSE(Meet(tray, area)) << "tray " << Describe(tray) << ", line " << Describe(area);
    EXPECT_FALSE(Meet(tray, RectTransform::Of(*bottom->GetGameObject()).ScreenRect()))
        << "the human's panel " << Describe(RectTransform::Of(*bottom->GetGameObject()).ScreenRect())
        << " tray " << Describe(tray);
    EXPECT_GE(tray.x, 0.0F);
    EXPECT_LE(tray.x + tray.width, static_cast<float>(Screen::width()));
    for (const auto* tile : human.dominoControllers()) {
        EXPECT_GE(OnScreen(*tile).y, tray.y) << "a hand tile shows above the tray " << Describe(tray);
    }

    const std::string before = LanguageManager::getCurrentLanguage();
    for (const char* language : {"en", "vi"}) {
        LanguageManager::changeLanguage(language);
        for (const char* key : {"notify_user_no_move_and_draw_domino", "notify_bot_no_domino"}) {
            bottom->ShowNotification(key, 3.0F, {});
            top->ShowNotification("notification_block_key", 3.0F, {});
            headless.RunFor(0.3);
            const Rect mine = NoticeOnScreen(*bottom);
            const Rect theirs = NoticeOnScreen(*top);
            EXPECT_FALSE(Meet(mine, area)) << language << " " << key << " " << Describe(mine);
            EXPECT_FALSE(Meet(theirs, area)) << language << " pass " << Describe(theirs);
            EXPECT_FALSE(Meet(mine, theirs)) << language << " " << key;
            EXPECT_FALSE(Meet(mine, tray)) << language << " " << key;
        }
    }
    LanguageManager::changeLanguage(before);
}

std::string WindowName(const testing::TestParamInfo<WindowSize>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) +
           (info.param.banner > 0.0F ? "_banner" + std::to_string(static_cast<int>(info.param.banner)) : "");
}

// The windows testers played in, each bare and with the 50-pixel banner of the usual networks.
INSTANTIATE_TEST_SUITE_P(Windows, TableSceneWindowTest,
                         testing::Values(WindowSize{540, 960}, WindowSize{1080, 1920}, WindowSize{540, 1200},
                                         WindowSize{900, 1000}, WindowSize{540, 960, 50.0F},
                                         WindowSize{1080, 1920, 50.0F}, WindowSize{540, 1200, 50.0F},
                                         WindowSize{900, 1000, 50.0F}),
                         WindowName);

class TableBannerTest : public TableSceneWindowTest {
protected:
    Rect Banner() const {
        const float width = static_cast<float>(Screen::width());
        const float height = static_cast<float>(Screen::height());
        return {width / 2.0F - 160.0F, height - GetParam().banner, 320.0F, GetParam().banner};
    }
    Rect Canvas(const char* name) { return RectTransform::Of(*Graph().Find(name)).ScreenRect(); }
};

// The banner stays over the table: the human's panel, his hand and the hint button stand above it, and
// the hand keeps out of the band the line of play is fitted into.
TEST_P(TableBannerTest, CoversNoneOfTheHumansThings) {
    ASSERT_TRUE(TurnOf(*game->humanPlayer1()));
    const auto& human = *game->humanPlayer1();
    const Rect panel = Canvas("BottomPlayer");
    EXPECT_FALSE(Meet(panel, Banner())) << "the human's panel " << Describe(panel);
    EXPECT_FALSE(Meet(Canvas("HintButton"), Banner()))
        << "the hint button " << Describe(Canvas("HintButton"));
    ExpectClearOf(Banner(), human, "the banner");
    ExpectClearOf(panel, human, "the human's panel");
    ExpectClearOf(LineArea(), human, "the line's band");
}

INSTANTIATE_TEST_SUITE_P(Windows, TableBannerTest,
                         testing::Values(WindowSize{540, 960, 50.0F}, WindowSize{1080, 1920, 50.0F},
                                         WindowSize{540, 1200, 50.0F}, WindowSize{900, 1000, 50.0F},
                                         WindowSize{540, 960, 100.0F}),
                         WindowName);

// The first picture of the table is a finished one: the top bar shows the points and the hand's number,
// and no All Fives label (a dark box while unset) is drawn.
bool InLabel(const GameObject& object) {
    for (const Transform* at = &object.GetTransform(); at != nullptr; at = at->Parent()) {
        if (at->GetGameObject()->GetComponent<PointAllFives>() != nullptr) {
            return true;
        }
    }
    return false;
}

TEST(TableFirstPicture, ShowsTheTopBarAndNoUnsetLabel) {
    class FirstLook final : public IRenderer {
    public:
        void Draw(SceneGraph& scene) override {
            if (drawn) {
                return;
            }
            drawn = true;
            for (const UiDrawItem& item : UiDrawList::Collect(scene)) {
                const GameObject& object = *item.graphic->GetGameObject();
                const auto* text = dynamic_cast<const Text*>(item.graphic);
                if (text != nullptr && (object.Name() == "yourPoint" || object.Name() == "round" ||
                                        object.Name() == "botPoint")) {
                    bar += text->text() + " ";
                }
                labels += InLabel(object) ? 1 : 0;
            }
        }
        bool drawn = false;
        std::string bar;
        int labels = 0;
    };
    ScopedMemoryStore store;
    DataManager::Reopen();
    Headless headless;
    FirstLook look;
    headless.GetEngine().SetRenderer(&look);
    TableScene::Register(headless.GetEngine().GetSceneManager());
    DataManager::Instance()->matchInfo = MatchInfo(Configs::NUM_READY_PLAYER, GameConfigs::GameMode::AllFives,
                                                   0, Configs::WIN_SCORE, Configs::NUM_READY_PLAYER, 0);
    headless.GetEngine().GetSceneManager().LoadScene(TableScene::Name);
    headless.RunFor(0.1);
    headless.GetEngine().SetRenderer(nullptr);
    ASSERT_TRUE(look.drawn);
    EXPECT_EQ(look.bar, "0 1 0 ");
    EXPECT_EQ(look.labels, 0) << "drawn parts of All Fives labels";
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

// A new game from the pause while the human's draw board is open deals the set afresh: the board's tiles
// go with the old hand, and the new hand's bar runs.
TEST_P(TableSceneSetTest, ANewGameFromThePauseTakesTheOpenDrawBoardAway) {
    auto& human = *game->humanPlayer1();
    ASSERT_TRUE(headless.RunUntil([&] { return !human.luckyDominoControllers().empty(); }, 10 * patience))
        << "the seeded game sends the human to the draw board";
    TapCanvas("PauseButton");
    headless.Step();
    ASSERT_NE(Graph().FindObjectOfType<PauseDialogV2>(), nullptr);
    TapCanvas("RemakeButton");
    headless.Step();
    EXPECT_TRUE(human.luckyDominoControllers().empty());
    EXPECT_EQ(TestSupport::SetCensus(*game), "");
    EXPECT_FALSE(bottom->pauseTimer) << "the new hand's bar is not held";
}

INSTANTIATE_TEST_SUITE_P(Modes, TableSceneSetTest,
                         testing::Values(GameConfigs::GameMode::Draw, GameConfigs::GameMode::AllFives));

} // namespace
