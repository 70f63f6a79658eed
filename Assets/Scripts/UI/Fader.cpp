// The fade's two phases and the load between them.
#include "UI/Fader.h"

#include "Engine2D/Engine.h"
#include "Engine2D/GameObject.h"
#include "Engine2D/Ui/Canvas.h"
#include "Engine2D/Ui/Image.h"
#include "Engine2D/Ui/RectTransform.h"

#include <algorithm>

Fader* Fader::Build(Engine2D::GameObject& object) {
    object.AddComponent<Engine2D::Canvas>()->SetSortingOrder(SORTING_ORDER);
    Engine2D::GameObject* curtain = object.Graph().CreateObject("Curtain", &object.GetTransform());
    auto& rect = Engine2D::RectTransform::Of(*curtain);
    rect.SetAnchors({0.0F, 0.0F}, {1.0F, 1.0F});
    rect.SetSizeDelta({});
    auto* image = curtain->AddComponent<Engine2D::Image>();
    auto* fader = object.AddComponent<Fader>();
    fader->_curtain = image;
    fader->Draw();
    return fader;
}

void Fader::Awake() {
    Engine2D::GameObject::DontDestroyOnLoad(GetGameObject());
    Engine2D::WeakRef<Fader> self(this);
    _loadedHook =
        Engine2D::Engine::Current().GetSceneManager().AddLoadedHook([self](const std::string& name) {
            if (auto* fader = self.Get(); fader != nullptr && fader->onSceneLoadedDelegate) {
                fader->onSceneLoadedDelegate(name);
            }
        });
}

void Fader::OnDestroy() {
    if (Engine2D::Engine::HasCurrent()) {
        Engine2D::Engine::Current().GetSceneManager().RemoveLoadedHook(_loadedHook);
    }
}

void Fader::Draw() {
    if (_curtain != nullptr) {
        _curtain->SetColor(fadeColor.WithAlpha(std::clamp(alpha, 0.0F, 1.0F) * fadeColor.a));
        // Touches on a scene that is going away are lost; the new scene takes them while the fade clears.
        _curtain->SetRaycastTarget(!isFadeIn);
    }
}

void Fader::Update() {
    if (!start) {
        return;
    }
    Draw();
    // Unscaled: a scene change asked for over a paused table must still happen.
    const float step =
        std::clamp(fadeDamp * Engine2D::Engine::Current().GetTime().UnscaledDeltaTime(), 0.0F, 1.0F);
    alpha += ((isFadeIn ? FADE_IN_TARGET : FADE_OUT_TARGET) - alpha) * step;
    if (!isFadeIn && alpha >= 1.0F) {
        isFadeIn = true;
        Engine2D::Engine::Current().GetSceneManager().LoadScene(sceneToLoad);
    } else if (isFadeIn && alpha <= 0.0F) {
        Engine2D::GameObject::Destroy(GetGameObject());
    }
}
