// The fade of a scene change: a full-screen colour that grows opaque, loads the next scene at full cover,
// survives the load and clears again, then removes itself.
#pragma once

#include "Engine2D/Color.h"
#include "Engine2D/Component.h"
#include "Engine2D/SceneManager.h"

#include <functional>
#include <string>

namespace Engine2D {
class Image;
}

class Fader : public Engine2D::Component {
public:
    // Drawn over every other canvas; it takes the touches while it covers, not while it clears.
    static constexpr std::int32_t SORTING_ORDER = 10000;
    // Aimed past full and past clear, so the easing crosses 1 and 0 in finite time.
    static constexpr float FADE_OUT_TARGET = 1.1F;
    static constexpr float FADE_IN_TARGET = -0.1F;

    // Adds the fader with its canvas and curtain to `object`, which it keeps through the scene load.
    static Fader* Build(Engine2D::GameObject& object);

    std::function<void(const std::string&)> onSceneLoadedDelegate;
    bool start = false;
    float fadeDamp = 0.0F;
    float alpha = 0.0F;
    Engine2D::Color fadeColor{0.3F, 0.69F, 0.0F, 1.0F};
    bool isFadeIn = false;
    std::string sceneToLoad;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Draw();

    Engine2D::Image* _curtain = nullptr;
    Engine2D::SceneManager::HookId _loadedHook = 0;
};
