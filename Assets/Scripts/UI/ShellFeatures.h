// The launcher's and the menu's features as this build has them: the game's ads service and the Facebook
// activation are the real ones. Where the real one is not built yet, each says so in the log and does the
// nearest honest thing: a mode button starts that mode's table for no stake, the welcome gift lets the
// menu go on, and the shop is not available.
#pragma once

#include "UI/IShellFeatures.h"

namespace Dominoes::UI {

class ShellFeatures final : public IShellFeatures {
public:
    std::shared_ptr<IMultiAdsManager>
    CreateMultiAdsManager(std::shared_ptr<Ovra::IRemoteConfigManager> remoteConfig) override;
    void InitializePurchaseManager() override;
    void ActivateFacebook() override;

    void ShowBetDialog(MenuSceneController& menu) override;
    void ShowUnLockModeDialog(MenuSceneController& menu, GameConfigs::GameMode mode) override;
    void ShowSelectNumPlayerDialog(MenuSceneController& menu) override;
    void ShowWelcomeGift(MenuSceneController& menu, Action closed) override;
    void ShowShop(MenuSceneController& menu) override;
};

} // namespace Dominoes::UI
