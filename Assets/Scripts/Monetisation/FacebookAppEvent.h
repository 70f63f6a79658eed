// Reports an app activation to the Facebook SDK each time the app returns to the foreground, starting the
// SDK first when it has not started yet.
#pragma once

#include "Engine2D/ApplicationFocus.h"
#include "Engine2D/Component.h"

class FacebookAppEvent : public Engine2D::Component {
public:
    // On an object of its own that survives scene loads.
    static FacebookAppEvent* Install();
    // What a return to the foreground does, and what the launch sequence does once at start.
    static void ReportActivation();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine2D::ApplicationFocus::ListenerId _listener = 0;
};
