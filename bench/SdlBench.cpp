// One frame of a table-like scene through the window backend: 40 sprites, 30 UI images and 10 texts,
// drawn by the software renderer (the slowest the game may meet) and by OpenGL.
#include "Engine2D/Camera.h"
#include "Engine2D/Sdl/SdlBackend.h"
#include "Engine2D/SpriteRenderer.h"
#include "Engine2D/Ui/Canvas.h"
#include "Engine2D/Ui/Image.h"
#include "Engine2D/Ui/Text.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <string>

namespace {

using namespace Engine2D;

constexpr int SPRITES = 40;
constexpr int UI_IMAGES = 30;
constexpr int TEXTS = 10;

void BuildTable(SceneGraph& scene) {
    GameObject* cameraObject = scene.CreateObject("Main Camera");
    cameraObject->GetTransform().SetLocalPosition({0.0F, 0.0F, -10.0F});
    cameraObject->AddComponent<Camera>()->SetOrthographicSize(4.8F);
    for (int i = 0; i < SPRITES; ++i) {
        GameObject* tile = scene.CreateObject("Tile");
        tile->AddComponent<SpriteRenderer>("Images/Dominoes/Domino/bones_sprite_" + std::to_string(i % 30));
        tile->GetTransform().SetLocalPosition(
            {-2.2F + 0.55F * static_cast<float>(i % 9), -4.0F + 1.0F * static_cast<float>(i / 9), 0.0F});
        tile->GetTransform().SetLocalEulerAngles({0.0F, 0.0F, i % 2 == 0 ? 0.0F : 90.0F});
        // Tiles lie on the table at about half their picture's size.
        tile->GetTransform().SetLocalScale({0.5F, 0.5F, 1.0F});
    }
    GameObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    for (int i = 0; i < UI_IMAGES + TEXTS; ++i) {
        GameObject* element = scene.CreateObject("Element", &canvas->GetTransform());
        auto& rect = RectTransform::Of(*element);
        rect.SetSizeDelta({160.0F, 48.0F});
        rect.SetAnchoredPosition(
            {-170.0F + 170.0F * static_cast<float>(i % 3), -400.0F + 22.0F * static_cast<float>(i)});
        if (i < UI_IMAGES) {
            element->AddComponent<Image>(i % 2 == 0 ? "Images/NewImage/Button/btn_green"
                                                    : "Images/NewImage/Button/chip");
        } else {
            element->AddComponent<Text>("Điểm: " + std::to_string(i * 5))->SetFontSize(24);
        }
    }
}

// `video` is SDL's video driver: the software renderer draws into a window surface in memory with "dummy",
// while "offscreen" would add a copy of every frame through EGL that no real window pays.
void TableFrame(benchmark::State& state, const char* video, const char* driver) {
    setenv("SDL_VIDEODRIVER", video, 1);
    WindowOptions options;
    options.renderDriver = driver;
    options.vsync = false;
    SdlBackend backend(options);
    backend.GetEngine().GetSceneManager().RegisterScene("Table", BuildTable);
    backend.GetEngine().GetSceneManager().LoadScene("Table");
    // Load the scene and warm the picture and text caches: the frames measured are steady ones.
    for (int i = 0; i < 3; ++i) {
        backend.Frame();
        backend.Present();
    }
    for (auto _ : state) {
        // A still scene is not painted again: every frame here is painted in full, as a changing one is.
        backend.Renderer().Invalidate();
        backend.Frame();
        backend.Present();
    }
}

void BM_TableFrameSoftware(benchmark::State& state) {
    TableFrame(state, "dummy", "software");
}
void BM_TableFrameOpenGl(benchmark::State& state) {
    TableFrame(state, "offscreen", "opengl");
}

} // namespace

BENCHMARK(BM_TableFrameSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableFrameOpenGl)->Unit(benchmark::kMillisecond);
