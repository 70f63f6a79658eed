// The seat panel's picture from the player's Facebook profile.
#include "UI/FacebookAvatar.h"

#include "Engine2D/RuntimePictures.h"
#include "Engine2D/Ui/Image.h"
#include "Monetisation/DownloadHelper.h"
#include "UI/PlayerProfileController.h"

#include <memory>

namespace Dominoes::UI {

void FacebookAvatar::Start() {
    // The agent outlives this component, so the callbacks test the life token before they touch
    // any member through `this`.
    const auto alive = std::weak_ptr<const void>(LifeToken());
    _onLogin = std::make_shared<const std::function<void(bool)>>([this, alive](bool loggedIn) {
        if (loggedIn && !alive.expired()) {
            ShowPicture();
        }
    });
    _onLogout = std::make_shared<const std::function<void(bool)>>([this, alive](bool) {
        if (!alive.expired() && panel != nullptr) {
            panel->SetAvatar(generatedAvatar);
        }
    });
    auto& agent = FacebookAgent::instance();
    agent.AddLoginCallback(_onLogin);
    agent.AddLogoutCallback(_onLogout);
    // The callbacks tell only of later changes; a player who logged in before this table opened
    // gets his picture here.
    if (agent.isLogedIn()) {
        ShowPicture();
    }
}

void FacebookAvatar::OnDestroy() {
    auto& agent = FacebookAgent::instance();
    // Removal needs the same shared pointers that were added, which is why Start keeps them in
    // members.
    agent.RemoveLoginCallback(_onLogin);
    agent.RemoveLogoutCallback(_onLogout);
}

// A failed download leaves the panel as it is.
void FacebookAvatar::ShowPicture() {
    auto* downloads = DownloadHelper::Instance();
    if (downloads == nullptr) {
        return;
    }
    const std::string id = FacebookAgent::instance().user().id;
    downloads->Download(
        FacebookUser::getPictureUrl(id), [this, id, alive = std::weak_ptr<const void>(LifeToken())](
                                             std::shared_ptr<const Engine2D::WebPicture> picture) {
            // The answer may come long after the request. The token is tested first because
            // `panel` is itself a member, and the login is tested again because a late picture
            // would otherwise replace the avatar that the logout callback has put back.
            if (alive.expired() || !picture || panel == nullptr || panel->playerAvatar == nullptr ||
                !FacebookAgent::instance().isLogedIn()) {
                return;
            }
            // The id in the name gives each profile its own entry among the runtime pictures.
            panel->playerAvatar->SetSprite(Engine2D::RuntimePictures::Add("Facebook/" + id, picture));
        });
}

} // namespace Dominoes::UI
