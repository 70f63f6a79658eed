// The loading scene between the menu and the table: an interstitial first when one was asked for, then
// the scene the transition stored.
#pragma once

#include "Engine2D/Component.h"

class LoadingSceneController : public Engine2D::Component {
protected:
    void Start() override;

private:
    static void OpenStoredScene();
};
