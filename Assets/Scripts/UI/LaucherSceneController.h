// The launcher: handles a new app version, starts the services package and the game's services behind the
// bobbing logo, waits a little for a rewarded video, and opens the menu.
#pragma once

#include "Data/Configs.h"
#include "Engine2D/Component.h"
#include "UI/LauncherServices.h"

#include <memory>
#include <string>

namespace Engine2D {
class GameObject;
class Sequence;
} // namespace Engine2D

namespace Ovra {
class IRemoteConfigManager;
}

class LaucherSceneController : public Engine2D::Component {
public:
    static constexpr std::int32_t TARGET_FRAME_RATE = 60;
    // The logo's bob, in canvas units and seconds.
    static constexpr float LOGO_RISE = 25.0F;
    static constexpr float LOGO_RISE_SECONDS = 0.5F;
    // Longest wait for a rewarded video a remote value may ask for; more is surely a slip.
    static constexpr double MAXIMUM_TIME_LOADING_ADS = 30.0;
    // Used when the build's "services_start_limit" does not read.
    static constexpr double DEFAULT_SERVICES_START_LIMIT = 5.0;

    // A launcher without its scene, for runs that open another scene at once (the quick start at the
    // table): the same start-up on an object that survives the load, which goes once it is done.
    static LaucherSceneController* StartInBackground(Engine2D::SceneGraph& graph);

    // The scene opened at the end; the menu unless a quick start asked for nothing (empty).
    std::string nextScene{Configs::SCENE_MENU};

    bool initilizeServices = false;
    bool isLoadingAds = false;
    bool isUpdated = false;
    bool isSetTimeLoadingAds = true;
    float timeLoadingAds = 0.0F;
    Engine2D::GameObject* logo = nullptr;
    std::shared_ptr<Engine2D::Sequence> sequence;
    std::shared_ptr<Ovra::IRemoteConfigManager> remoteConfig;

    // The background start of this launch; null before Start.
    const std::shared_ptr<Dominoes::UI::LauncherServices>& Services() const { return _services; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static void HandleAppVersion();
    static void StartPlugins();
    void AnimateLogo();
    void WatchServices();
    void StartGameServices();
    void WaitForRewardedVideo();
    void OpenMenu();
    double ReadTimeLoadingAds() const;

    std::shared_ptr<Dominoes::UI::LauncherServices> _services;
    double _servicesWait = 0.0;
    double _servicesLimit = DEFAULT_SERVICES_START_LIMIT;
    bool _adsWaitOver = false;
};
