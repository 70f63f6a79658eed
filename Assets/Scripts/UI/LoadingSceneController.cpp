// What the loading scene does when it starts.
#include "UI/LoadingSceneController.h"

#include "Monetisation/MultiAdsController.h"
#include "UI/TransitionUtils.h"

void LoadingSceneController::Start() {
    if (!TransitionUtils::isInterstitialAds) {
        OpenStoredScene();
        return;
    }
    // The ads front answers every attempt, shown or not, so the way on never depends on an ad.
    Dominoes::MultiAdsController::GetInstance()->ShowInterstitial(Track::Category::scene_loading, [] {
        TransitionUtils::isInterstitialAds = false;
        OpenStoredScene();
    });
}

void LoadingSceneController::OpenStoredScene() {
    TransitionUtils::openScene(TransitionUtils::sceneName, false, false,
                               TransitionUtils::TRANSITION_SPEED_FAST);
}
