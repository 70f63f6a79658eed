// End to end in a window: the All Fives table on the offscreen driver, the human's tiles dragged onto the
// line with mouse events through SDL's queue, and screenshots whose pixels show the laid tiles where the
// board layout put them, before and after the line bends, and a hand played to its end-of-hand dialog,
// whose count-up the pixels show moving.
#include "Data/Configs.h"
#include "Data/DataManager.h"
#include "Engine/Controller/GameController.h"
#include "Engine/Controller/HistoryController.h"
#include "Engine/Controller/PointAllFives.h"
#include "Engine2D/Camera.h"
#include "Engine2D/Clock.h"
#include "Engine2D/Random.h"
#include "Engine2D/SceneGraph.h"
#include "Engine2D/Screen.h"
#include "Engine2D/Sdl/SdlBackend.h"
#include "Engine2D/Ui/RectTransform.h"
#include "Engine2D/Ui/Text.h"
#include "Players/PlayerController.h"
#include "Scenes/TableScene.h"
#include "Scenes/Templates/DialogTemplates.h"
#include "UI/Dialog/EndRoundDialog.h"
#include "UI/MultilingualText.h"
#include "support/OffscreenWindow.h"
#include "support/SavedPicture.h"
#include "support/ScopedMemoryStore.h"
#include "support/ScratchFolder.h"
#include "support/WindowDriver.h"

#include <SDL_image.h>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>

namespace {

using namespace Engine2D;
using Dominoes::Scenes::TableScene;
using SdlTestSupport::Rgb;

constexpr std::uint64_t seed = 11;
// Seconds on the window's clock, which moves a twentieth of a second each frame: the table's delays pass
// as fast as the frames are drawn, and every tween and count still ends where a player's clock has it.
constexpr double patience = 40.0;
constexpr double frameSeconds = 0.05;

bool Felt(const Rgb& c) {
    return c[1] > c[0] + 30 && c[1] > c[2] + 10 && c[1] < 200;
}
bool TileFace(const Rgb& c) {
    return c[0] > 190 && c[1] > 190 && c[2] > 160;
}

class TableEndToEndTest : public testing::Test {
protected:
    TableEndToEndTest() {
        DataManager::Reopen();
        Random::Shared().Seed(seed);
        TableScene::Register(backend.GetEngine().GetSceneManager());
        Dominoes::Scenes::DialogTemplates::Register(backend.GetEngine().GetTemplates());
        DataManager::Instance()->matchInfo =
            MatchInfo(Configs::NUM_READY_PLAYER, GameConfigs::GameMode::AllFives, 0, Configs::WIN_SCORE,
                      Configs::NUM_READY_PLAYER, 0);
        backend.GetEngine().GetSceneManager().LoadScene(TableScene::Name);
        Frame();
        auto& graph = backend.GetEngine().GetSceneGraph();
        game = graph.FindObjectOfType<GameController>();
        mainCamera = graph.FindWithTag(Camera::MainCameraTag)->GetComponent<Camera>();
        handCamera = graph.FindWithTag(TableScene::PlayerCameraTag)->GetComponent<Camera>();
    }

    void Frame() { driver.Frame(); }
    bool FramesUntil(const std::function<bool()>& done) { return driver.FramesUntil(done); }
    void FramesFor(double seconds) { driver.FramesFor(seconds); }
    bool HumanTurn() {
        return FramesUntil([this] {
                   return game->endGame() ||
                          (game->humanPlayer1()->IsMyTurn() && !game->IsEndingRoutineRunning());
               }) &&
               !game->endGame();
    }

    // Where the camera drawing the tile's layer shows it, in window pixels (the window is the picture).
    Vector2 OnScreen(const DominoController& tile, Vector3 offset = {}) const {
        const bool inHand = tile.GetGameObject()->Layer() == TableScene::PlayerDominoLayer;
        const auto at =
            (inHand ? handCamera : mainCamera)->WorldToScreenPoint(tile.GetTransform()->Position() + offset);
        return {at.x, at.y};
    }
    // A finger's drag of the tile three units up the hand camera, in small steps, one frame each.
    void Drag(const DominoController& tile) {
        const float up =
            3.0F * static_cast<float>(Screen::height()) / (2.0F * handCamera->orthographicSize());
        driver.Drag(OnScreen(tile), {0.0F, -up});
    }
    void Tap(const DominoController& tile) { driver.Click(OnScreen(tile)); }

    // Plays the human's first playable tile (drawing from the lucky board while he has none); false once
    // the hand is over or nothing could be played.
    bool PlayOneTile() {
        auto& human = *game->humanPlayer1();
        // The human who leads opens an empty line with any tile the rules let him (his highest double).
        while (OnLine() > 0 && !human.HasCardToPlay()) {
            if (!FramesUntil([&] { return !human.luckyDominoControllers().empty() || game->endGame(); }) ||
                game->endGame()) {
                return false;
            }
            FramesFor(1.2);
            const auto held = human.dominoControllers().size();
            Tap(*human.luckyDominoControllers().front());
            if (!FramesUntil([&] { return human.dominoControllers().size() > held; })) {
                return false;
            }
            FramesFor(0.6);
        }
        // Tiles still flying into the hand ignore presses.
        FramesFor(0.6);
        const auto laid = OnLine();
        const auto playable = std::find_if(human.dominoControllers().begin(), human.dominoControllers().end(),
                                           [&](const DominoController* tile) { return !tile->isTurnGray; });
        if (playable == human.dominoControllers().end()) {
            return false;
        }
        Drag(**playable);
        return FramesUntil([&] { return OnLine() > laid; });
    }

    void KeepForALook(std::initializer_list<const char*> names) const {
        for (const char* name : names) {
            SdlTestSupport::KeepForALook(scratch / name);
        }
    }
    std::size_t OnLine() const {
        return game->history()->horizontalDominoes().size() + game->history()->verticalDominoes().size();
    }

    SdlTestSupport::SavedPicture Screenshot(const char* name) {
        // The tiles' 0.3 s flights and the camera's growth settle first.
        FramesFor(0.6);
        const auto file = scratch / name;
        EXPECT_TRUE(backend.SavePng(file));
        return SdlTestSupport::LoadPicture(file);
    }
    static Rgb At(const SDL_Surface& surface, Vector2 point) { return SdlTestSupport::RgbAt(surface, point); }
    // Every tile on the line shows its face around where the layout put it: pips are dark, so most of a
    // small patch around the centre, between the divider and the nearest pips, must be face-coloured.
    void ExpectLineWhereTheLayoutSays(const SDL_Surface& picture) const {
        const float pixelsPerUnit =
            static_cast<float>(Screen::height()) / (2.0F * mainCamera->orthographicSize());
        for (const auto* tile : game->history()->horizontalDominoes()) {
            if (UnderScoreLabel(OnScreen(*tile))) {
                continue;
            }
            const float reach = 0.1F * tile->GetTransform()->LocalScale().y * pixelsPerUnit;
            int face = 0;
            for (int dx = -1; dx <= 1; ++dx) {
                for (int dy = -1; dy <= 1; ++dy) {
                    const Vector2 at = OnScreen(*tile) + Vector2{reach * dx, reach * dy} * 0.5F;
                    face += TileFace(At(picture, at)) ? 1 : 0;
                }
            }
            EXPECT_GE(face, 5) << "tile " << tile->upperValue << "|" << tile->lowerValue << " at ("
                               << OnScreen(*tile).x << ", " << OnScreen(*tile).y << ")";
        }
    }
    // The All Fives previews stand over the end tiles by design and may hide a neighbour's face.
    bool UnderScoreLabel(Vector2 screenPoint) const {
        const auto labels = game->GetGameObject()->Graph().FindObjectsOfType<PointAllFives>();
        return std::any_of(labels.begin(), labels.end(), [&](const PointAllFives* label) {
            return label->Alpha() > 0.0F &&
                   RectTransform::Of(*label->GetGameObject()).ScreenRect().Contains(screenPoint);
        });
    }
    // A bent line has tiles off the chain's row: the doubles standing across it reach half a tile up
    // and down, a turned arm a whole tile or more.
    bool Bent() {
        FramesFor(0.6);
        const auto& line = game->history()->horizontalDominoes();
        const auto [low, high] =
            std::minmax_element(line.begin(), line.end(), [](const auto* a, const auto* b) {
                return a->GetTransform()->Position().y < b->GetTransform()->Position().y;
            });
        return (*high)->GetTransform()->Position().y - (*low)->GetTransform()->Position().y > 1.0F;
    }

    EndRoundDialog* EndRound() const {
        return game->GetGameObject()->Graph().FindObjectOfType<EndRoundDialog>();
    }
    // Every pixel of the text's box that differs between two pictures.
    static int Changed(const SDL_Surface& a, const SDL_Surface& b, const Text& text) {
        const Rect box = RectTransform::Of(*text.GetGameObject()).ScreenRect();
        int changed = 0;
        for (float x = box.x; x < box.x + box.width; x += 1.0F) {
            for (float y = box.y; y < box.y + box.height; y += 1.0F) {
                changed += At(a, {x, y}) != At(b, {x, y}) ? 1 : 0;
            }
        }
        return changed;
    }

    std::unique_ptr<IClock> FrameClock() {
        auto owned = std::make_unique<VirtualClock>();
        clock = owned.get();
        return owned;
    }

    ScopedMemoryStore store;
    TestSupport::ScratchFolder scratch;
    VirtualClock* clock = nullptr;
    SdlBackend backend{SdlTestSupport::OffscreenOptions(), Resources(), std::nullopt, FrameClock()};
    SdlTestSupport::WindowDriver driver{backend, patience, clock, frameSeconds};
    GameController* game = nullptr;
    Camera* mainCamera = nullptr;
    Camera* handCamera = nullptr;
};

TEST_F(TableEndToEndTest, DraggedTilesLandWhereTheLayoutSaysBeforeAndAfterABend) {
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(HumanTurn()) << "the seeded deal reaches the human's turn";
    ASSERT_TRUE(PlayOneTile());
    const auto first = Screenshot("first-play.png");
    ASSERT_TRUE(first) << IMG_GetError();
    ExpectLineWhereTheLayoutSays(*first);
    EXPECT_TRUE(Felt(At(*first, {20.0F, 480.0F}))) << "the felt at the table's left edge";

    while (!Bent()) {
        ASSERT_TRUE(HumanTurn()) << "the hand ended before the line bent";
        ASSERT_TRUE(PlayOneTile()) << OnLine() << " tiles on the line, "
                                   << game->humanPlayer1()->dominoControllers().size() << " in hand";
    }
    const auto bent = Screenshot("after-bend.png");
    const float boardScale = game->history()->horizontalDominoes().front()->GetTransform()->LocalScale().x;
    for (const auto* arm : game->history()->verticalDominoes()) {
        EXPECT_FLOAT_EQ(arm->GetTransform()->LocalScale().x, boardScale)
            << "the arms' tiles at the board's size";
    }
    ASSERT_TRUE(bent) << IMG_GetError();
    ExpectLineWhereTheLayoutSays(*bent);
    KeepForALook({"first-play.png", "after-bend.png"});
}

// The hand played by mouse to its end: the end-of-hand dialog opens over a dimmed table and its numbers
// count up on screen.
TEST_F(TableEndToEndTest, AHandPlayedByMouseEndsInItsCountUpDialog) {
    ASSERT_NE(game, nullptr);
    auto& human = *game->humanPlayer1();
    for (int play = 0; play < 40 && EndRound() == nullptr; ++play) {
        ASSERT_TRUE(FramesUntil([&] {
            return EndRound() != nullptr || (human.IsMyTurn() && !game->IsEndingRoutineRunning());
        })) << "the hand neither went on nor ended";
        if (EndRound() == nullptr && !PlayOneTile()) {
            Frame();
        }
    }
    EndRoundDialog* dialog = EndRound();
    ASSERT_NE(dialog, nullptr) << "the hand ended in its dialog";
    Frame();
    const std::int32_t w = game->winner() == &human ? 0 : 1;
    const std::string early = dialog->total[static_cast<std::size_t>(w)]->text();
    const auto first = scratch / "count-up-early.png";
    ASSERT_TRUE(backend.Window().SavePng(first));
    // A step lasts at least a frame, so the count takes as long as the window's frames make it.
    const std::string total = std::to_string(game->GetTotalScoreOfPlayer(w));
    ASSERT_TRUE(FramesUntil([&] { return dialog->total[static_cast<std::size_t>(w)]->text() == total; }))
        << "the count-up reaches the total";
    Frame();
    const auto second = scratch / "count-up-done.png";
    ASSERT_TRUE(backend.Window().SavePng(second));
    const auto before = SdlTestSupport::LoadPicture(first);
    const auto after = SdlTestSupport::LoadPicture(second);
    ASSERT_TRUE(before && after) << IMG_GetError();

    ASSERT_NE(early, dialog->total[static_cast<std::size_t>(w)]->text()) << "the first picture is mid-count";
    EXPECT_GT(Changed(*before, *after, *dialog->total[static_cast<std::size_t>(w)]), 20)
        << "the winner's total moved on screen";
    const Rect panel = RectTransform::Of(*dialog->textTitle->GetGameObject()).ScreenRect();
    EXPECT_FALSE(Felt(At(*after, {panel.x - 10.0F, panel.y + panel.height * 0.5F})))
        << "the panel, not the felt, behind the title";
    const Rgb corner = At(*after, {4.0F, 480.0F});
    EXPECT_LT(corner[1], 110) << "the backdrop dims the table";
    KeepForALook({"count-up-early.png", "count-up-done.png"});
}

} // namespace
