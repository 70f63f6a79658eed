// The features of the launcher and the menu that this build has, and what stands in for the others.
#include "UI/ShellFeatures.h"

#include "Data/Configs.h"
#include "Data/DataManager.h"
#include "Engine/Controller/MatchTraceWriter.h"
#include "Engine2D/Engine.h"
#include "Engine2D/Log.h"
#include "Monetisation/AdjustManager.h"
#include "Monetisation/FacebookAgent.h"
#include "Monetisation/FacebookAppEvent.h"
#include "Monetisation/IAPManager.h"
#include "Monetisation/MultiAdsManager.h"
#include "Runtime/Core/ServiceLocator.h"
#include "UI/Dialog/ShopDialogV2.h"
#include "UI/MenuSceneController.h"
#include "UI/TransitionUtils.h"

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

// A new game of the mode in matchInfo for no stake, through the loading scene, as the bet dialog starts one.
void StartNewGame(GameConfigs::GameMode mode, bool throughLoadingScene) {
    if (auto* progress = DataManager::Instance()) {
        progress->matchInfo =
            MatchInfo(Configs::NUM_READY_PLAYER, mode, 0, Configs::WIN_SCORE, Configs::NUM_READY_PLAYER, 0);
    }
    TransitionUtils::openScene(Configs::SCENE_GAME_OFFLINE, throughLoadingScene, throughLoadingScene);
}

std::string ModeName(GameConfigs::GameMode mode) {
    return std::string(MatchTraceWriter::ModeName(mode));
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

void ShellFeatures::ShowBetDialog(MenuSceneController& /*menu*/) {
    const auto mode =
        DataManager::Instance() ? DataManager::Instance()->matchInfo.mode : GameConfigs::GameMode::Draw;
    Engine2D::Log::Info("The bet dialog is not built yet: a new game of " + ModeName(mode) +
                        " starts for no stake");
    StartNewGame(mode, true);
}

void ShellFeatures::ShowUnLockModeDialog(MenuSceneController& /*menu*/, GameConfigs::GameMode mode) {
    Engine2D::Log::Info("The unlock dialog is not built yet: a new game of " + ModeName(mode) +
                        " starts for no stake, the mode still locked");
    StartNewGame(mode, true);
}

void ShellFeatures::ShowSelectNumPlayerDialog(MenuSceneController& /*menu*/) {
    Engine2D::Log::Info("The player-count dialog is not built yet: a quick game of Draw for two starts");
    StartNewGame(GameConfigs::GameMode::Draw, false);
}

void ShellFeatures::ShowWelcomeGift(MenuSceneController& /*menu*/, Action closed) {
    Engine2D::Log::Info("The welcome gift dialog is not built yet: the menu goes on without it");
    if (closed) {
        closed();
    }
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
