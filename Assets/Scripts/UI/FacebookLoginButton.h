// The settings' Facebook entry: "Log in with Facebook" while the player is logged out, "Log out" while he
// is in; a press does what it says and the caption follows the agent, whoever logged in or out.
#pragma once

#include "Engine2D/Component.h"
#include "Monetisation/FacebookAgent.h"

class MultilingualText;

namespace Dominoes::UI {

class FacebookLoginButton : public Engine2D::Component {
public:
    static constexpr const char* LOGIN_KEY = "dialog_setting_facebook_login_key";
    static constexpr const char* LOGOUT_KEY = "dialog_setting_facebook_logout_key";

    MultilingualText* caption = nullptr;

    void OnFacebookClicked();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Refresh();

    FacebookAgent::Callback _onChange;
};

} // namespace Dominoes::UI
