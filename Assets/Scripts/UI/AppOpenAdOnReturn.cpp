// The menu's return-to-foreground ad.
#include "UI/AppOpenAdOnReturn.h"

#include "Monetisation/MultiAdsController.h"

namespace Dominoes::UI {

void AppOpenAdOnReturn::Awake() {
    // The listener is registered outside this object, so its id is kept for OnDestroy to remove
    // it; losing focus does nothing.
    _listener = Engine2D::ApplicationFocus::AddListener([](bool focused) {
        if (focused) {
            MultiAdsController::GetInstance()->ShowOpenAd();
        }
    });
}

void AppOpenAdOnReturn::OnDestroy() {
    Engine2D::ApplicationFocus::RemoveListener(_listener);
}

} // namespace Dominoes::UI
