// The launcher's and the menu's features as this build has them: the game's ads service, the purchase
// manager, the Facebook activation, the economy's dialogs (bet, unlock, quick game, welcome gift) and the
// shop.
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
