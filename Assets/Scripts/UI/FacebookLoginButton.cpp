// Logging in and out of Facebook from the settings.
#include "UI/FacebookLoginButton.h"

#include "UI/ButtonLog.h"
#include "UI/MultilingualText.h"

#include <memory>

namespace Dominoes::UI {

void FacebookLoginButton::Start() {
    _onChange = std::make_shared<const std::function<void(bool)>>(
        [this, alive = std::weak_ptr<const void>(LifeToken())](bool) {
            if (!alive.expired()) {
                Refresh();
            }
        });
    auto& agent = FacebookAgent::instance();
    agent.AddLoginCallback(_onChange);
    agent.AddLogoutCallback(_onChange);
    Refresh();
}

void FacebookLoginButton::OnDestroy() {
    auto& agent = FacebookAgent::instance();
    agent.RemoveLoginCallback(_onChange);
    agent.RemoveLogoutCallback(_onChange);
}

// A login that fails or is cancelled answers the callbacks with false: the caption stays "Log in".
void FacebookLoginButton::OnFacebookClicked() {
    BUTTON_CLICK();
    auto& agent = FacebookAgent::instance();
    if (agent.isLogedIn()) {
        agent.LogOut();
    } else {
        agent.LogIn(_onChange);
    }
}

void FacebookLoginButton::Refresh() {
    MultilingualText::SetKeyOf(caption, FacebookAgent::instance().isLogedIn() ? LOGOUT_KEY : LOGIN_KEY);
}

} // namespace Dominoes::UI
