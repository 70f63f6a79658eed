// Placing dialogs opened by other dialogs.
#include "UI/DialogOpening.h"

#include "Engine2D/GameObject.h"
#include "Engine2D/Log.h"
#include "Engine2D/Ui/RectTransform.h"
#include "UI/Dialog.h"
#include "UI/Dialog/NoAdDialog.h"
#include "UI/Dialog/WatchAdFailDialog.h"

namespace Dominoes::UI {

Engine2D::Canvas* DialogOpening::CanvasOf(const Engine2D::Component& component) {
    auto* object = component.GetGameObject();
    return object != nullptr ? Engine2D::RectTransform::Of(*object).GetCanvas() : nullptr;
}

void DialogOpening::ShowOn(Dialog* dialog, Engine2D::Canvas* canvas) {
    // A null dialog, such as a template that failed to load, is passed over without a log line.
    if (dialog == nullptr) {
        return;
    }
    if (canvas == nullptr) {
        // The name is read before Destroy. After this branch the caller's pointer must not be used
        // again, since the dialog was never shown and is on its way out.
        Engine2D::Log::Warning("A dialog was opened with no canvas to show it on: " +
                               dialog->GetGameObject()->Name());
        Engine2D::GameObject::Destroy(dialog->GetGameObject());
        return;
    }
    dialog->Show(*canvas, 0);
}

void DialogOpening::ShowVideoNotice(bool noVideo, Engine2D::Canvas* canvas) {
    // The casts give both branches one type, as ?: cannot join two unrelated dialog pointers. Only
    // the chosen notice is created.
    ShowOn(noVideo ? static_cast<Dialog*>(NoAdDialog::Create())
                   : static_cast<Dialog*>(WatchAdFailDialog::Create()),
           canvas);
}

} // namespace Dominoes::UI
