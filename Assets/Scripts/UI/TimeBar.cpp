// Counting, the interstitial and the thank-you dialog of the in-game ad timer.
#include "UI/TimeBar.h"

#include "Engine/Controller/GameController.h"
#include "Engine2D/Engine.h"
#include "Engine2D/Log.h"
#include "Engine2D/Ui/Image.h"
#include "Monetisation/MultiAdsController.h"

#include <memory>

namespace Dominoes::UI {

void TimeBar::Update() {
    auto& time = Engine2D::Engine::Current().GetTime();
    if (time.TimeScale() == 0.0F) {
        return;
    }
    if (timeBar != nullptr) {
        timeBar->SetFillAmount(countTimeBar / timeShowAds);
    }
    countTimeBar += time.DeltaTime();
    // An ad another screen asked for (the end of a hand) would lose its callback to this one: the table
    // would wait for it for ever. The timer's ad waits for that one to end.
    if (countTimeBar >= timeShowAds && isShowAds && !Front().IsRequestPending()) {
        ShowAds();
    }
}

MultiAdsController& TimeBar::Front() const {
    return game != nullptr ? game->AdsFront() : *MultiAdsController::GetInstance();
}

void TimeBar::ShowAds() {
    Engine2D::Engine::Current().GetTime().SetTimeScale(0.0F);
    isShowAds = false;
    Front().ShowInterstitial(Track::Category::scene_game,
                             [this, alive = std::weak_ptr<const void>(LifeToken())] {
                                 if (!alive.expired()) {
                                     OnAdsDone();
                                 }
                             });
}

void TimeBar::OnAdsDone() {
    Engine2D::Engine::Current().GetTime().SetTimeScale(1.0F);
    auto restart = [this, alive = std::weak_ptr<const void>(LifeToken())] {
        if (!alive.expired()) {
            countTimeBar = 0.0F;
            isShowAds = true;
        }
    };
    if (openThankYou && game != nullptr) {
        openThankYou(*game, std::move(restart));
    } else {
        Engine2D::Log::Warning("The ad timer has no thank-you dialog to open; it counts again at once");
        restart();
    }
}

} // namespace Dominoes::UI
