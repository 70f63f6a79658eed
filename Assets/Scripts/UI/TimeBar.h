// The table's in-game ad timer: a bar that fills over 180 s of running game time, then an interstitial
// over the frozen table and the thank-you dialog, and the count starts again once that dialog is done.
#pragma once

#include "Engine2D/Component.h"

#include <functional>

class GameController;

namespace Engine2D {
class Image;
}

namespace Dominoes {
class MultiAdsController;
}

namespace Dominoes::UI {

class TimeBar : public Engine2D::Component {
public:
    // Opens the thank-you dialog over `game`'s table and runs `closed` when it hides.
    using ThankYouOpener = std::function<void(GameController& game, std::function<void()> closed)>;

    static constexpr float TIME_SHOW_ADS = 180.0F;

    GameController* game = nullptr;
    Engine2D::Image* timeBar = nullptr;
    float countTimeBar = 0.0F;
    float timeShowAds = TIME_SHOW_ADS;
    bool isShowAds = true;
    ThankYouOpener openThankYou;

protected:
    void Update() override;

private:
    MultiAdsController& Front() const;
    void ShowAds();
    void OnAdsDone();
};

} // namespace Dominoes::UI
