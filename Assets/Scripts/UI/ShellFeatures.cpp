// The features of the launcher and the menu that this build has, and what stands in for the others.
#include "UI/ShellFeatures.h"

#include "Data/Configs.h"
#include "Data/DataManager.h"
#include "Engine/Controller/MatchTraceWriter.h"
#include "Engine2D/Engine.h"
#include "Engine2D/Log.h"
#include "Monetisation/NullMultiAds.h"
#include "Runtime/Ads/DefaultAdsManager.h"
#include "Runtime/Core/ServiceLocator.h"
#include "Runtime/Services/IAnalyticsManager.h"
#include "UI/TransitionUtils.h"

#include <mutex>
#include <stdexcept>

namespace Dominoes::UI {
namespace {

constexpr const char* ADS_CONFIG = "Config/domino_android";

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

// The package's ads manager is built from the shipped configuration and registered, ready for the game's
// ads front; until that front exists every ad the game asks for completes at once.
std::shared_ptr<IMultiAdsManager>
ShellFeatures::CreateMultiAdsManager(std::shared_ptr<Ovra::IRemoteConfigManager> /*remoteConfig*/) {
    std::shared_ptr<Ovra::IAnalyticsManager> analytics;
    try {
        analytics = Ovra::ServiceLocator::Resolve<Ovra::IAnalyticsManager>();
    } catch (const std::runtime_error&) {
        // Ad events then go to an analytics manager nobody starts.
    }
    const std::string config = Engine2D::Engine::Current().GetResources().LoadText(ADS_CONFIG);
    Ovra::ServiceLocator::Provide(analytics ? std::make_shared<Ovra::DefaultAdsManager>(config, analytics)
                                            : std::make_shared<Ovra::DefaultAdsManager>(config));
    Engine2D::Log::Info(
        "The game's ads front is not built yet: every ad the game asks for completes at once");
    return std::make_shared<NullMultiAds>();
}

void ShellFeatures::InitializePurchaseManager() {
    Engine2D::Log::Info("The purchase manager is not built yet: nothing can be bought in this build");
}

void ShellFeatures::ActivateFacebook() {
    Engine2D::Log::Info("This build has no Facebook SDK yet: the app's activation is not reported");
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

void ShellFeatures::ShowShop(MenuSceneController& /*menu*/) {
    Engine2D::Log::Info("The shop is not built yet: it cannot open in this build");
}

} // namespace Dominoes::UI
