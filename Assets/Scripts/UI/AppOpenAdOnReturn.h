// The app-open ad of the menu: shown when the player comes back to the game from another app while the
// menu is up, never at the first start (the launcher's wait is enough there) and never at the table,
// where it would cut into a hand. How often it really shows is the ads configuration's cap.
#pragma once

#include "Engine2D/ApplicationFocus.h"
#include "Engine2D/Component.h"

namespace Dominoes::UI {

class AppOpenAdOnReturn : public Engine2D::Component {
protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine2D::ApplicationFocus::ListenerId _listener = 0;
};

} // namespace Dominoes::UI
