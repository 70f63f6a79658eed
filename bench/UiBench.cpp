// CPU cost of a table-like scene without a window: 20 tiles of two sprites each under sorting groups,
// 30 UI elements and 10 texts on a canvas; building it, one frame of it, and pointer hit tests.
#include "Engine2D/BoxCollider2D.h"
#include "Engine2D/Camera.h"
#include "Engine2D/Headless/Headless.h"
#include "Engine2D/PointerDispatcher.h"
#include "Engine2D/SortingGroup.h"
#include "Engine2D/SpriteDrawList.h"
#include "Engine2D/SpriteRenderer.h"
#include "Engine2D/Ui/Button.h"
#include "Engine2D/Ui/Canvas.h"
#include "Engine2D/Ui/Image.h"
#include "Engine2D/Ui/Text.h"
#include "Engine2D/Ui/UiDrawList.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

using namespace Engine2D;

constexpr int Tiles = 20;
constexpr int Panels = 30;
// Must not exceed Panels: labels are added inside the panel loop, so a larger count would still
// give only one text for each panel.
constexpr int Labels = 10;

// Builds the scene in its constructor and keeps pointers to what the benchmarks touch later. The
// engine's graph is held by reference, so the Headless passed in has to outlive this object; the
// benchmarks declare it first for that reason.
struct TableScene {
    explicit TableScene(Headless& headless) : graph(headless.GetEngine().GetSceneGraph()) {
        // The hit test benchmark dereferences the current dispatcher without a check, so it relies
        // on this call.
        PointerDispatcher::Ensure();
        GameObject* eye = graph.CreateObject("Main Camera");
        eye->SetTag(Camera::MainCameraTag);
        eye->GetTransform().SetPosition({0, 0, -10});
        camera = eye->AddComponent<Camera>();
        for (int i = 0; i < Tiles; ++i) {
            GameObject* tile = graph.CreateObject("Tile" + std::to_string(i));
            // Five columns and four rows, one unit apart: tile 7 lands at x = 7 % 5 - 2 = 0 and y
            // = 7 / 5 - 2 = -1.
            tile->GetTransform().SetPosition(
                {static_cast<float>(i % 5) - 2.0F, static_cast<float>(i / 5) - 2.0F, 0});
            tile->GetTransform().SetEulerAngles({0, 0, i % 2 == 0 ? 0.0F : 90.0F});
            tile->AddComponent<SortingGroup>()->SetSortingOrder(i);
            tile->AddComponent<SpriteRenderer>("Images/Dominoes/Domino/bones_sprite_" + std::to_string(i))
                ->SetSize({0.5F, 1});
            graph.CreateObject("Glow", &tile->GetTransform())
                ->AddComponent<SpriteRenderer>("Images/Dominoes/Domino/bones_sprite_29")
                ->SetSize({0.6F, 1.1F});
            // Matches the tile's own sprite, not the larger glow, so the glow's rim does not count
            // as a hit.
            tile->AddComponent<BoxCollider2D>(Vector2{0.5F, 1});
            tiles.push_back(tile);
        }
        GameObject* canvasObject = graph.CreateObject("Canvas");
        canvasObject->AddComponent<Canvas>();
        for (int i = 0; i < Panels; ++i) {
            GameObject* panel =
                graph.CreateObject("Panel" + std::to_string(i), &canvasObject->GetTransform());
            auto& rect = RectTransform::Of(*panel);
            rect.SetSizeDelta({80, 40});
            // Six columns centred on x = 0 and five rows upward from y = 200: panel 8 sits at
            // (-45, 260). The 90 by 60 step leaves gaps between the 80 by 40 panels.
            rect.SetAnchoredPosition(
                {static_cast<float>(i % 6) * 90.0F - 225.0F, static_cast<float>(i / 6) * 60.0F + 200.0F});
            panel->AddComponent<Image>("Images/NewImage/Button/chip");
            // Panels 0, 3, 6 and so on to 27 become buttons, ten in all.
            if (i % 3 == 0) {
                panel->AddComponent<Button>();
            }
            if (i < Labels) {
                GameObject* label = graph.CreateObject("Label", &panel->GetTransform());
                texts.push_back(label->AddComponent<Text>("Điểm " + std::to_string(i * 5) + " chips to win"));
            }
        }
    }

    SceneGraph& graph;
    Camera* camera = nullptr;
    std::vector<GameObject*> tiles;
    std::vector<Text*> texts;
};

void BM_BuildTableScene(benchmark::State& state) {
    for (auto _ : state) {
        // Engine and scene are made and destroyed inside the loop, so the time covers setup and
        // teardown as well as one collection of the sprites.
        Headless headless;
        TableScene scene(headless);
        benchmark::DoNotOptimize(SpriteDrawList::Collect(scene.graph, *scene.camera).size());
    }
}
BENCHMARK(BM_BuildTableScene)->Unit(benchmark::kMicrosecond);

// One frame as the window backend sees it: the engine frame, a tile moving, a score text changing,
// both draw lists and every text's layout.
void BM_TableSceneFrame(benchmark::State& state) {
    Headless headless;
    TableScene scene(headless);
    int frame = 0;
    for (auto _ : state) {
        headless.Step();
        // Moved after the step, so this iteration's draw lists see the change while the engine
        // steps over it in the next one. The x runs from 0 to 0.49 and starts again: frame 57
        // gives 0.07.
        scene.tiles[0]->GetTransform().SetPosition({static_cast<float>(frame % 50) * 0.01F, 0, 0});
        // Consecutive frames never show the same number, so the text really changes each time.
        scene.texts[0]->SetText(std::to_string(frame % 100));
        const auto sprites = SpriteDrawList::Collect(scene.graph, *scene.camera);
        const auto ui = UiDrawList::Collect(scene.graph);
        for (const Text* text : scene.texts) {
            benchmark::DoNotOptimize(text->Layout().lines.size());
        }
        benchmark::DoNotOptimize(sprites.size() + ui.size());
        ++frame;
    }
}
BENCHMARK(BM_TableSceneFrame)->Unit(benchmark::kMicrosecond);

// The questions one press asks: is it over the UI, and which tile lies under it.
void BM_TableSceneHitTest(benchmark::State& state) {
    Headless headless;
    TableScene scene(headless);
    PointerDispatcher& dispatcher = *PointerDispatcher::current();
    const Vector2 points[] = {{270, 480}, {100, 200}, {400, 700}, {60, 900}};
    for (auto _ : state) {
        // One iteration asks both questions at all four points, so the reported time is for eight
        // queries.
        for (const Vector2& point : points) {
            benchmark::DoNotOptimize(dispatcher.IsPointerOverUi(point));
            benchmark::DoNotOptimize(dispatcher.RaycastWorld(point).collider);
        }
    }
}
BENCHMARK(BM_TableSceneHitTest)->Unit(benchmark::kMicrosecond);

} // namespace
