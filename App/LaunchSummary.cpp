// The headless launch's report.
#include "App/LaunchSummary.h"

#include "Data/Prefs.h"
#include "Engine2D/KeyValueStore.h"
#include "Engine2D/SceneGraph.h"
#include "UI/LauncherServices.h"
#include "UI/MenuSceneController.h"

#include <fmt/format.h>

namespace {

// Puts into one sentence how far a headless launch came. Describe checks that the menu opened and
// still exists in the scene, and adds the services' state from ServicesPart, which it reports even
// when the menu never opened. The lock state of the two extra modes comes from the stored
// preferences through ModePart, not from the menu.
std::string ServicesPart() {
    const auto launch = Dominoes::UI::LauncherServices::Last();
    if (!launch || !launch->IsReady()) {
        return "the services had not started";
    }
    if (launch->Failures().empty()) {
        return "every service started";
    }
    std::string without;
    for (const auto& name : launch->Failures()) {
        without += (without.empty() ? "" : ", ") + name;
    }
    return "the services started without " + without;
}

// Only a stored 1 means unlocked; a key that was never written reads as 0 and so as locked.
std::string ModePart(const char* mode, std::string_view key) {
    const bool open = Engine2D::KeyValueStore::Current().GetInt(key, 0) == 1;
    return fmt::format("{} {}", mode, open ? "unlocked" : "locked");
}

} // namespace

std::string LaunchSummary::Describe(const Engine2D::SceneGraph& scene, std::optional<double> menuAfter) {
    const auto* menu = scene.FindObjectOfType<MenuSceneController>();
    // Both are needed: a time alone does not prove that the menu is still in the scene, and `menu`
    // is read below.
    if (!menuAfter || menu == nullptr) {
        return "the menu never opened, " + ServicesPart();
    }
    return fmt::format("the menu opened after {:.2f} virtual seconds, {}; it shows {} chips, {}, {}",
                       *menuAfter, ServicesPart(), menu->Chip(), ModePart("Block", Prefs::unlock_block_mode),
                       ModePart("All Fives", Prefs::unlock_allfives_mode));
}
