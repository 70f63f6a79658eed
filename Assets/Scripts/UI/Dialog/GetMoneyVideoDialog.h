// The get-chips offer, opened wherever chips are short: a rewarded video pays 50 chips.
#pragma once

#include "Engine2D/WeakRef.h"
#include "UI/Dialog.h"

#include <cstdint>

class BetDialog;
class MultilingualText;

namespace Engine2D {
class Canvas;
class Text;
} // namespace Engine2D

namespace Dominoes::UI {
class MenuSceneView;
}

class GetMoneyVideoDialog : public Dialog {
public:
    static constexpr std::int32_t VIDEO_CHIPS = 50;
    static constexpr float HIDE_AFTER_REWARD = 1.5F;

    // Any of the three may be null; only the menu is used: its counter shows a grant at once.
    static GetMoneyVideoDialog* Create(BetDialog* betDialog, Dialog* resultDialog,
                                       Dominoes::UI::MenuSceneView* menuScene);

    void OnAdClicked();

    Engine2D::WeakRef<BetDialog> betDialog;
    Engine2D::WeakRef<Dominoes::UI::MenuSceneView> menuScene;
    Engine2D::WeakRef<Dialog> resultDialog;
    MultilingualText* textTitle = nullptr;
    MultilingualText* textDescription = nullptr;
    // The dialog's own chip counter, where the chips land; its Text shows the balance.
    Engine2D::GameObject* chipbar = nullptr;
    Engine2D::Text* chipbarText = nullptr;
    Engine2D::GameObject* collectEffectPosition = nullptr;
    Engine2D::Canvas* canvas = nullptr;

protected:
    void OnEnable() override;
    void Start() override;

private:
    void OnWatched();
    void OnNotWatched(bool noVideo);

    bool _asked = false;
};
