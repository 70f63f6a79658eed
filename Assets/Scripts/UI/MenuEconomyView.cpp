// The menu's controller behind the view the economy dialogs use.
#include "UI/MenuEconomyView.h"

#include "Engine2D/GameObject.h"
#include "Engine2D/Ui/Text.h"
#include "UI/MenuSceneController.h"

namespace Dominoes::UI {

// Passes the economy dialogs' requests on to the menu controller that Of stores, so a view reached
// by another route has no menu. Of sets the controller on each call, also on a view that already
// existed. Without a controller the getters give null or 0 and the setters do nothing.
MenuEconomyView& MenuEconomyView::Of(MenuSceneController& menu) {
    auto* object = menu.GetGameObject();
    auto* view = object->GetComponent<MenuEconomyView>();
    if (view == nullptr) {
        view = object->AddComponent<MenuEconomyView>();
    }
    view->_menu = &menu;
    return *view;
}

Engine2D::Canvas* MenuEconomyView::MenuCanvas() const {
    return _menu != nullptr ? _menu->canvas : nullptr;
}

Engine2D::GameObject* MenuEconomyView::ChipBar() const {
    // Null as well when the menu has no chip text.
    return _menu != nullptr && _menu->chipText != nullptr ? _menu->chipText->GetGameObject() : nullptr;
}

std::int32_t MenuEconomyView::Chip() const {
    return _menu != nullptr ? _menu->Chip() : 0;
}

void MenuEconomyView::SetChip(std::int32_t chip) {
    if (_menu != nullptr) {
        _menu->SetChip(chip);
    }
}

void MenuEconomyView::UnlockMode() {
    if (_menu != nullptr) {
        _menu->UnlockMode();
    }
}

} // namespace Dominoes::UI
