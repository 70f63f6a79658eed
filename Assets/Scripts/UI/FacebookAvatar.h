// Puts the player's Facebook picture on the human's seat panel while he is logged in, and his generated
// avatar back when he logs out or the picture cannot be had.
#pragma once

#include "Engine2D/Component.h"
#include "Monetisation/FacebookAgent.h"

#include <cstdint>

namespace Dominoes::UI {

class PlayerProfileController;

class FacebookAvatar : public Engine2D::Component {
public:
    PlayerProfileController* panel = nullptr;
    std::int32_t generatedAvatar = 0;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowPicture();

    FacebookAgent::Callback _onLogin;
    FacebookAgent::Callback _onLogout;
};

} // namespace Dominoes::UI
