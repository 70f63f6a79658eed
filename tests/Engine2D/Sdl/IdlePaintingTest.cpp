// The table painted by the window's renderer on the virtual clock: a still table is not painted again, the
// turn bar is painted as often as its fill moves a pixel, and the picture shown keeps up with it.
#include "Data/Configs.h"
#include "Data/DataManager.h"
#include "Engine/Controller/GameController.h"
#include "Engine2D/Headless/Headless.h"
#include "Engine2D/Random.h"
#include "Engine2D/SceneGraph.h"
#include "Engine2D/Sdl/FontLocator.h"
#include "Engine2D/Sdl/SdlRenderer.h"
#include "Engine2D/Ui/Image.h"
#include "Engine2D/Ui/RectTransform.h"
#include "Players/PlayerController.h"
#include "Scenes/TableScene.h"
#include "Scenes/Templates/DialogTemplates.h"
#include "UI/PlayerProfileController.h"
#include "support/OffscreenWindow.h"
#include "support/ScopedMemoryStore.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace Engine2D;
using Dominoes::Scenes::TableScene;

// Draw mode: the human has a move at his first turn, so his bar runs.
constexpr std::uint64_t seed = 2;
constexpr double patience = 60.0;

std::shared_ptr<const FontSet> Fonts() {
    const auto file = FontLocator::Find(std::nullopt);
    return file ? std::make_shared<FontSet>(*file) : nullptr;
}

class IdlePaintingTest : public testing::Test {
protected:
    IdlePaintingTest() {
        DataManager::Reopen();
        Random::Shared().Seed(seed);
        headless.GetEngine().SetRenderer(&renderer);
        TableScene::Register(headless.GetEngine().GetSceneManager());
        // Pause opens the pause dialog from the program's templates.
        Dominoes::Scenes::DialogTemplates::Register(headless.GetEngine().GetTemplates());
        DataManager::Instance()->matchInfo = MatchInfo(Configs::NUM_READY_PLAYER, GameConfigs::GameMode::Draw,
                                                       0, Configs::WIN_SCORE, Configs::NUM_READY_PLAYER, 0);
        headless.GetEngine().GetSceneManager().LoadScene(TableScene::Name);
        headless.Step();
        game = headless.GetEngine().GetSceneGraph().FindObjectOfType<GameController>();
    }
    ~IdlePaintingTest() override { headless.GetEngine().SetRenderer(nullptr); }

    // The human's turn, once the opening notice has gone and every tile has landed.
    void HumansTurnSettled() {
        ASSERT_TRUE(headless.RunUntil([&] { return game->humanPlayer1()->IsMyTurn(); }, patience));
        headless.RunFor(GameController::NOTICE_SECONDS + 1.0);
        ASSERT_TRUE(game->humanPlayer1()->IsMyTurn()) << "the bar runs for the whole turn";
    }
    std::int64_t PaintsOver(double seconds) {
        const auto before = renderer.PaintedFrames();
        headless.RunFor(seconds);
        return renderer.PaintedFrames() - before;
    }
    Image& Bar() const {
        return *dynamic_cast<Dominoes::UI::PlayerProfileController&>(*game->bottomPlayerController())
                    .progressTimer;
    }
    std::array<int, 4> Shown(int x, int y) {
        renderer.Repaint();
        return screen.Pixel(x, y);
    }

    ScopedMemoryStore store;
    Headless headless;
    SdlTestSupport::OffscreenWindow screen;
    SdlRenderer renderer{screen.window, headless.GetEngine().GetResources(), Fonts()};
    GameController* game = nullptr;
};

TEST_F(IdlePaintingTest, AStillTableIsNotPaintedAgain) {
    HumansTurnSettled();
    game->OnPauseClicked();
    headless.RunFor(1.0);
    EXPECT_EQ(PaintsOver(3.0), 0) << "nothing moves while the match is held";
}

TEST_F(IdlePaintingTest, TheTurnBarIsPaintedAsOftenAsItsFillMovesAPixel) {
    HumansTurnSettled();
    const double seconds = 3.0;
    const float width = Bar().rectTransform().ScreenRect().width;
    const float pixels = width * static_cast<float>(seconds / GameConfigs::TIME_PER_TURN);
    const auto paints = PaintsOver(seconds);
    EXPECT_GE(static_cast<float>(paints), pixels * 0.8F);
    EXPECT_LE(static_cast<float>(paints), pixels * 1.25F) << "not every frame: " << seconds * 60 << " ran";

    // What is shown is the bar as it stands: gold up to its fill, the dark track after it.
    const Rect bar = Bar().rectTransform().ScreenRect();
    const int y = static_cast<int>(bar.y + bar.height / 2.0F);
    const float edge = bar.x + bar.width * Bar().fillAmount();
    const auto filled = Shown(static_cast<int>(edge) - 3, y);
    const auto empty = Shown(static_cast<int>(edge) + 3, y);
    EXPECT_GT(filled[0], 180) << "gold just before the fill's edge";
    EXPECT_LT(empty[0], 120) << "the track just after it";
}

} // namespace
