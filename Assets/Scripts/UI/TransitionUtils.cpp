// Starting a fade to another scene.
#include "UI/TransitionUtils.h"

#include "Data/Configs.h"
#include "Engine2D/Engine.h"
#include "UI/Fader.h"

// Puts a new fader object into the current scene graph, gives it the speed and the scene to load,
// and keeps the final destination and the interstitial flag in statics that outlive the scene
// change.
void TransitionUtils::openScene(std::string_view name, bool isLoadingScene, bool interstitial, float speed) {
    auto& graph = Engine2D::Engine::Current().GetSceneGraph();
    Engine2D::GameObject* object = graph.CreateObject("Fader");
    auto* fader = Fader::Build(*object);
    fader->fadeDamp = speed;
    fader->sceneToLoad = std::string(isLoadingScene ? Configs::SCENE_LOADING : name);
    sceneName = std::string(name);
    isInterstitialAds = interstitial;
    // Set last, when the fader already has its speed and target.
    fader->start = true;
}

void TransitionUtils::Reset() {
    sceneName.clear();
    isInterstitialAds = false;
}
