// Buying a locked mode with chips: Block for 200, All Fives for 1000; short of chips, the get-chips offer.
#pragma once

#include "Data/GameConfigs.h"
#include "Engine2D/WeakRef.h"
#include "UI/Dialog.h"

class MultilingualText;

namespace Dominoes::UI {
class MenuSceneView;
}

class UnLockModeDialog : public Dialog {
public:
    static UnLockModeDialog* Create(Dominoes::UI::MenuSceneView* menu, GameConfigs::GameMode mode);

    void OnYesClicked();
    void OnNoClicked();

    Engine2D::WeakRef<Dominoes::UI::MenuSceneView> menu;
    GameConfigs::GameMode mode = GameConfigs::GameMode::Block;
    MultilingualText* titleText = nullptr;
    MultilingualText* modeText = nullptr;

protected:
    void Start() override;
};
