// Laid tiles in a real window, measured on the screenshot: the felt between two neighbours of the line is
// as wide at every joint, whichever way each tile is turned and whether a double stands across.
#include "Engine/Controller/BoardLayout.h"
#include "Engine/Controller/DominoController.h"
#include "Engine/Controller/HistoryController.h"
#include "Engine/Rules/Line.h"
#include "Engine2D/Camera.h"
#include "Engine2D/SceneGraph.h"
#include "Engine2D/Screen.h"
#include "Engine2D/Sdl/SdlBackend.h"
#include "Players/PlayerController.h"
#include "support/OffscreenWindow.h"
#include "support/SavedPicture.h"
#include "support/ScopedMemoryStore.h"
#include "support/ScratchFolder.h"

#include <SDL_image.h>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Engine2D;
using SdlTestSupport::Rgb;

// The table's green, lit or in a tile's shadow: what a player sees between two tiles.
bool Felt(const Rgb& c) {
    return c[1] > c[0] + 30 && c[1] > c[2] + 10;
}

struct Window {
    int width;
    int height;
    // Pixels the widest and the narrowest joint may differ by: edges are smoothed over a pixel or two.
    int tolerance;
};

class TileJointScreenshotTest : public testing::TestWithParam<Window> {
protected:
    TileJointScreenshotTest() {
        auto& graph = backend.GetEngine().GetSceneGraph();
        auto* cameraObject = graph.CreateObject("Main Camera");
        cameraObject->SetTag(Camera::MainCameraTag);
        cameraObject->GetTransform().SetLocalPosition({0.0F, 0.0F, -10.0F});
        camera = cameraObject->AddComponent<Camera>();
        camera->SetOrthographicSize(6.0F);
        camera->SetBackgroundColor({0.05F, 0.30F, 0.16F, 1.0F});
        auto* line = graph.CreateObject("History");
        history = line->AddComponent<HistoryController>();
        auto* layout = line->AddComponent<BoardLayout>();
        layout->Attach(*history);
        layout->mainCamera = camera;
    }

    // Lays [a|b] against `place` (the opening tile when none) as a seat turns it.
    DominoController* Lay(int a, int b, DominoController* place) {
        auto* tile =
            backend.GetEngine().GetSceneGraph().CreateObject("Domino")->AddComponent<DominoController>();
        tile->SetUpperLowerValues(a, b);
        PlayerController::PlaceDomino(*tile, place, *history);
        tile->SetOwnership(DominoController::GameRole::History);
        history->Add(tile, place, true);
        return tile;
    }

    Vector2 OnScreen(Vector3 world) const {
        const auto at = camera->WorldToScreenPoint(world);
        return {at.x, at.y};
    }

    void FramesFor(double seconds) {
        const double until = backend.GetEngine().GetTime().UnscaledTime() + seconds;
        while (backend.GetEngine().GetTime().UnscaledTime() < until) {
            ASSERT_TRUE(backend.Frame());
            backend.Present();
        }
    }

    static std::string Name(const DominoController& tile) {
        const auto& t = tile.GetTile();
        const bool flat = t.direction == DominoController::Direction::Horizontal;
        return "[" + std::to_string(flat ? t.leftValue : t.upperValue) + "|" +
               std::to_string(flat ? t.rightValue : t.lowerValue) + "]";
    }
    // Half the tile's extent along the line: half its length, or half its width when it stands across.
    static float HalfAlong(const DominoController& tile) {
        const float length = tile.GetTile().direction == DominoController::Direction::Horizontal
                                 ? Dominoes::Rules::LineGeometry::dominoHeight
                                 : Dominoes::Rules::LineGeometry::dominoWidth;
        return tile.GetTransform()->LocalScale().x * length / 2.0F;
    }
    // Where the pictures of two neighbours meet, in screen pixels.
    float JointX(const DominoController& left, const DominoController& right) const {
        const auto a = left.GetTransform()->Position();
        const auto b = right.GetTransform()->Position();
        return OnScreen({(a.x + HalfAlong(left) + b.x - HalfAlong(right)) / 2.0F, a.y, 0.0F}).x;
    }
    // The felt's width in pixels at the joint `x` on the screen row `y`: the run of felt through it.
    static int GapAt(const SDL_Surface& picture, float x, float y) {
        const int middle = static_cast<int>(x);
        int from = middle;
        while (from > 0 && Felt(SdlTestSupport::RgbAt(picture, {static_cast<float>(from), y}))) {
            --from;
        }
        int to = middle;
        while (to < picture.w - 1 && Felt(SdlTestSupport::RgbAt(picture, {static_cast<float>(to), y}))) {
            ++to;
        }
        return to - from - 1;
    }

    ScopedMemoryStore store;
    TestSupport::ScratchFolder scratch;
    SdlBackend backend{SdlTestSupport::OffscreenOptions(GetParam().width, GetParam().height)};
    Camera* camera = nullptr;
    HistoryController* history = nullptr;
};

// [1|4] [4|0] [0|6] [6|2] [2|2]: two fours, two blanks, two sixes meeting, and a double across the line.
TEST_P(TileJointScreenshotTest, EveryJointOfTheLineIsEquallyWide) {
    auto* opening = Lay(4, 0, nullptr);
    auto* six = Lay(0, 6, opening);
    auto* two = Lay(6, 2, six);
    Lay(2, 2, two);
    Lay(1, 4, opening);
    FramesFor(0.6);
    const auto file = scratch / ("joints-" + std::to_string(GetParam().width) + ".png");
    ASSERT_TRUE(backend.SavePng(file));
    const auto picture = SdlTestSupport::LoadPicture(file);
    ASSERT_TRUE(picture) << IMG_GetError();

    const auto tiles = history->horizontalDominoes();
    ASSERT_EQ(tiles.size(), 5U);
    // A row a little off the line's middle passes between the pips and the dividers of every tile.
    const float tileWidth = tiles.front()->GetTransform()->LocalScale().y * 0.55F;
    const float y =
        OnScreen(tiles.front()->GetTransform()->Position() + Vector3{0.0F, tileWidth * 0.11F, 0.0F}).y;
    std::vector<std::pair<std::string, int>> gaps;
    for (std::size_t i = 0; i + 1 < tiles.size(); ++i) {
        const auto* a = tiles[i];
        const auto* b = tiles[i + 1];
        const std::string joint = Name(*a) + "-" + Name(*b);
        gaps.emplace_back(joint, GapAt(*picture, JointX(*a, *b), y));
    }
    const auto [narrow, wide] = std::minmax_element(
        gaps.begin(), gaps.end(), [](const auto& p, const auto& q) { return p.second < q.second; });
    std::string seen;
    for (const auto& [joint, gap] : gaps) {
        seen += joint + " " + std::to_string(gap) + " px  ";
    }
    EXPECT_GT(narrow->second, 0) << seen;
    EXPECT_LE(wide->second - narrow->second, GetParam().tolerance) << seen;
    SdlTestSupport::KeepForALook(file);
}

INSTANTIATE_TEST_SUITE_P(Windows, TileJointScreenshotTest,
                         testing::Values(Window{540, 960, 2}, Window{1080, 1920, 3}),
                         [](const auto& info) { return std::to_string(info.param.width); });

} // namespace
