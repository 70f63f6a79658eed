// The list of dialog templates and the builders of the small ones.
#include "Scenes/Templates/DialogTemplates.h"

#include "Engine2D/Templates.h"
#include "Scenes/Templates/DialogKit.h"
#include "Scenes/Templates/EconomyTemplates.h"
#include "Scenes/Templates/MatchDialogTemplates.h"
#include "Scenes/Templates/ShellDialogTemplates.h"
#include "Scenes/Templates/ShopTemplate.h"
#include "UI/Dialog/LoadingDialog.h"
#include "UI/Dialog/NoAdDialog.h"
#include "UI/Dialog/PurchaseFailDialog.h"
#include "UI/Dialog/WatchAdFailDialog.h"

#include <string>

namespace Dominoes::Scenes {
namespace {

// Collects the dialog builders in one registry, adding the small notices and the loading dialog
// itself and passing the registry on to the economy, shop, match and shell groups. Registering
// only stores a builder under its folder and name; the objects are created when that builder is
// run with a scene.
constexpr const char* LOADING_KEY = "dialog_loading_key";

// A notice is its line on a small panel; the text comes from the notice itself when it starts.
template <class Notice>
Engine2D::GameObject* BuildNotice(Engine2D::SceneGraph& scene, const char* name) {
    // Notice must be a Dialog with a noticeText field that can hold the label's address.
    auto& dialog = DialogKit::Root<Notice>(scene, name);
    DialogKit::Backdrop(dialog);
    Engine2D::GameObject& panel = DialogKit::Panel(dialog, DialogKit::NOTICE_SIZE);
    // Leaves 30 units free at the left and right and 20 above and below: 440 x 180 becomes 380 x
    // 140.
    const Engine2D::Vector2 inner = DialogKit::NOTICE_SIZE - Engine2D::Vector2{60.0F, 40.0F};
    dialog.noticeText = &DialogKit::Label(panel, std::string(), {}, inner);
    return dialog.GetGameObject();
}

// The line has a fixed key, so the dialog keeps no pointer to it. The panel has no close button; a
// press on the backdrop still goes to OnTouchOutside.
Engine2D::GameObject* BuildLoading(Engine2D::SceneGraph& scene) {
    auto& dialog = DialogKit::Root<LoadingDialog>(scene, "LoadingDialog");
    DialogKit::Backdrop(dialog);
    Engine2D::GameObject& panel = DialogKit::Panel(dialog, DialogKit::NOTICE_SIZE);
    DialogKit::Label(panel, LOADING_KEY, {}, DialogKit::NOTICE_SIZE - Engine2D::Vector2{60.0F, 40.0F});
    return dialog.GetGameObject();
}

} // namespace

void DialogTemplates::Add(Engine2D::Templates& templates, std::string_view name,
                          Engine2D::Templates::Builder builder) {
    templates.Register(std::string(Dialog::TEMPLATE_FOLDER) + std::string(name), std::move(builder));
}

// Call once per registry. The groups share one folder, so a name used in two of them would collide
// and throw.
void DialogTemplates::Register(Engine2D::Templates& templates) {
    Add(templates, "LoadingDialog", BuildLoading);
    Add(templates, "NoAdDialog", [](auto& scene) { return BuildNotice<NoAdDialog>(scene, "NoAdDialog"); });
    Add(templates, "WatchAdFailDialog",
        [](auto& scene) { return BuildNotice<WatchAdFailDialog>(scene, "WatchAdFailDialog"); });
    Add(templates, "PurchaseFailDialog",
        [](auto& scene) { return BuildNotice<PurchaseFailDialog>(scene, "PurchaseFailDialog"); });
    EconomyTemplates::Register(templates);
    Add(templates, ShopTemplate::NAME, ShopTemplate::Build);
    MatchDialogTemplates::Register(templates);
    ShellDialogTemplates::Register(templates);
}

} // namespace Dominoes::Scenes
