// The menu as the economy dialogs see it: its canvas, its chip counter and its mode locks, read from the
// menu's controller on the same object.
#pragma once

#include "UI/MenuSceneView.h"

class MenuSceneController;

namespace Dominoes::UI {

class MenuEconomyView : public MenuSceneView {
public:
    // The view on `menu`'s object, added on first use.
    static MenuEconomyView& Of(MenuSceneController& menu);

    Engine2D::Canvas* MenuCanvas() const override;
    Engine2D::GameObject* ChipBar() const override;
    std::int32_t Chip() const override;
    void SetChip(std::int32_t chip) override;
    void UnlockMode() override;

private:
    MenuSceneController* _menu = nullptr;
};

} // namespace Dominoes::UI
