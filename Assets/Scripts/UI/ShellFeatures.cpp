// The features of the launcher and the menu that this build has, and what stands in for the others.
#include "UI/ShellFeatures.h"

#include "Engine2D/Engine.h"
#include "Engine2D/GameObject.h"
#include "Engine2D/Log.h"
#include "Monetisation/AdjustManager.h"
#include "Monetisation/FacebookAgent.h"
#include "Monetisation/FacebookAppEvent.h"
#include "Monetisation/IAPManager.h"
#include "Monetisation/MultiAdsManager.h"
#include "Runtime/Core/ServiceLocator.h"
#include "UI/BetDialog.h"
#include "UI/Dialog/ShopDialogV2.h"
#include "UI/Dialog/UnLockModeDialog.h"
#include "UI/Dialog/WelcomGiftDialogV2.h"
#include "UI/DialogOpening.h"
#include "UI/MenuEconomyView.h"
#include "UI/MenuSceneController.h"
#include "UI/OfflineQuickStart.h"

#include <mutex>
#include <stdexcept>

namespace Dominoes::UI {
namespace {

std::mutex& CurrentMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<IShellFeatures>& CurrentFeatures() {
    static std::shared_ptr<IShellFeatures> features = std::make_shared<ShellFeatures>();
    return features;
}

void ShowOnMenu(Dialog* dialog, MenuSceneController& menu) {
    DialogOpening::ShowOn(dialog, menu.canvas);
}

} // namespace

IShellFeatures& IShellFeatures::Current() {
    std::lock_guard lock(CurrentMutex());
    return *CurrentFeatures();
}

void IShellFeatures::SetCurrent(std::shared_ptr<IShellFeatures> features) {
    std::lock_guard lock(CurrentMutex());
    CurrentFeatures() = features ? std::move(features) : std::make_shared<ShellFeatures>();
}

// Started here rather than by the launcher's later call (which then does nothing), so the package's ads
// manager it builds can join the package's registry at once.
std::shared_ptr<IMultiAdsManager>
ShellFeatures::CreateMultiAdsManager(std::shared_ptr<Ovra::IRemoteConfigManager> remoteConfig) {
    auto ads = std::make_shared<MultiAdsManager>(std::move(remoteConfig));
    ads->Initialize();
    if (const auto& manager = ads->AdsManager()) {
        Ovra::ServiceLocator::Provide(manager);
    }
    return ads;
}

void ShellFeatures::InitializePurchaseManager() {
    if (IAPManager* purchases = IAPManager::Instance();
        purchases != nullptr && !IAPManager::IsInitialized()) {
        purchases->InitializePurchasing();
    }
}

// The agent is started here too: without it every login would be answered as failed. Adjust starts with
// it, as the other attribution front.
void ShellFeatures::ActivateFacebook() {
    FacebookAgent::instance().Initialize();
    FacebookAppEvent::Install();
    FacebookAppEvent::ReportActivation();
    AdjustManager::GetInstacce().Initialize();
}

// The menu's economy dialogs open on its canvas and see it through its view.
void ShellFeatures::ShowBetDialog(MenuSceneController& menu) {
    ShowOnMenu(BetDialog::Create(&MenuEconomyView::Of(menu)), menu);
}

void ShellFeatures::ShowUnLockModeDialog(MenuSceneController& menu, GameConfigs::GameMode mode) {
    ShowOnMenu(UnLockModeDialog::Create(&MenuEconomyView::Of(menu), mode), menu);
}

void ShellFeatures::ShowSelectNumPlayerDialog(MenuSceneController& menu) {
    if (menu.canvas != nullptr) {
        OfflineQuickStart::Show(*menu.canvas, &MenuEconomyView::Of(menu));
    }
}

void ShellFeatures::ShowWelcomeGift(MenuSceneController& menu, Action closed) {
    auto* gift = WelcomGiftDialogV2::Create(&MenuEconomyView::Of(menu));
    if (gift == nullptr || menu.canvas == nullptr) {
        Engine2D::Log::Warning("The welcome gift cannot open: the menu goes on without it");
        if (gift != nullptr) {
            Engine2D::GameObject::Destroy(gift->GetGameObject());
        }
        if (closed) {
            closed();
        }
        return;
    }
    if (closed) {
        gift->OnHide(std::move(closed));
    }
    gift->Show(*menu.canvas, 0);
}

// The menu's chip bar follows the shop's counter.
void ShellFeatures::ShowShop(MenuSceneController& menu) {
    if (menu.canvas == nullptr) {
        Engine2D::Log::Error("The shop cannot open: the menu has no canvas");
        return;
    }
    if (ShopDialogV2* shop = ShopDialogV2::Create(&menu)) {
        shop->Show(*menu.canvas, 0);
    }
}

} // namespace Dominoes::UI
