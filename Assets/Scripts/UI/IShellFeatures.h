// What the launcher and the menu start or open that other parts of the game build: the game's ads
// service, the purchase manager, the Facebook activation, the bet, unlock and player-count dialogs, the
// welcome gift and the shop. The launcher and the menu reach them only through this interface, so each
// can be filled in (in ShellFeatures) without touching the scenes.
#pragma once

#include "Data/GameConfigs.h"

#include <functional>
#include <memory>

namespace Ovra {
class IRemoteConfigManager;
}

class MenuSceneController;

namespace Dominoes {
class IMultiAdsManager;
}

namespace Dominoes::UI {

class IShellFeatures {
public:
    using Action = std::function<void()>;

    virtual ~IShellFeatures() = default;

    // The launcher, once the services are ready, in this order.
    // The game's ads service over the remote configuration; the launcher registers and initialises it.
    virtual std::shared_ptr<IMultiAdsManager>
    CreateMultiAdsManager(std::shared_ptr<Ovra::IRemoteConfigManager> remoteConfig) = 0;
    // Starts the store's purchase manager unless it has started already.
    virtual void InitializePurchaseManager() = 0;
    // Reports the app's activation to Facebook, initialising its SDK first when it is not yet.
    virtual void ActivateFacebook() = 0;

    // The menu. The mode chosen is in DataManager's matchInfo when ShowBetDialog is called.
    virtual void ShowBetDialog(MenuSceneController& menu) = 0;
    virtual void ShowUnLockModeDialog(MenuSceneController& menu, GameConfigs::GameMode mode) = 0;
    virtual void ShowSelectNumPlayerDialog(MenuSceneController& menu) = 0;
    // `closed` runs once the gift is gone: the menu's next automatic dialog waits for it.
    virtual void ShowWelcomeGift(MenuSceneController& menu, Action closed) = 0;
    virtual void ShowShop(MenuSceneController& menu) = 0;

    // The features of this run: ShellFeatures unless another was set.
    static IShellFeatures& Current();
    // Null puts ShellFeatures back.
    static void SetCurrent(std::shared_ptr<IShellFeatures> features);
};

} // namespace Dominoes::UI
