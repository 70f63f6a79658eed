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
    if (countTimeBar >= timeShowAds && isShowAds) {
        ShowAds();
    }
}

void TimeBar::ShowAds() {
    Engine2D::Engine::Current().GetTime().SetTimeScale(0.0F);
    isShowAds = false;
    auto* front = game != nullptr && game->ads != nullptr ? game->ads : MultiAdsController::GetInstance();
    front->ShowInterstitial(Track::Category::scene_game,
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
