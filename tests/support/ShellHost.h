// A headless app shell for tests: an in-memory store, silent audio, the services package's platform
// (no native side), every shell scene and dialog template, and stand-ins the test steers: the services
// the launcher starts (a remote configuration with chosen values, a log manager whose start the test
// decides), and features that record what the launcher and the menu ask for.
#pragma once

#include "App/ProgramOptions.h"
#include "App/ServicesBootstrap.h"
#include "Data/DataManager.h"
#include "Data/ServiceLocator.h"
#include "Engine2D/Headless/Headless.h"
#include "Engine2D/MemoryKeyValueStore.h"
#include "Engine2D/Ui/RectTransform.h"
#include "Monetisation/IMultiAdsManager.h"
#include "Runtime/Core/TaskCompletionSource.h"
#include "Runtime/Services/DefaultDataManager.h"
#include "Runtime/Services/ILogManager.h"
#include "Runtime/Services/IRemoteConfigManager.h"
#include "UI/IShellFeatures.h"
#include "UI/LaucherSceneController.h"
#include "UI/LauncherServices.h"
#include "UI/MenuSceneController.h"
#include "UI/TransitionUtils.h"
#include "UI/Utilities.h"
#include "support/FakeEnvironment.h"
#include "support/RecordedAnalytics.h"
#include "support/ScopedSilentAudio.h"
#include "support/ShellScenes.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace TestSupport {

// Answers from the map of typed values it was built with. A test can change an entry before or
// during a launch, and the next read sees it, because nothing is cached.
class FakeRemoteConfig final : public Ovra::IRemoteConfigManager {
public:
    using ServiceInterfaces = Ovra::ServiceInterfaceList<Ovra::IRemoteConfigManager>;

    explicit FakeRemoteConfig(Ovra::RemoteConfigDefaults defaults) : values(std::move(defaults)) {}
    Ovra::Task<bool> Initialize() override { return Ovra::Task<bool>::FromResult(true); }
    void Destroy() override {}
    // All three getters are strict: a key missing from the map or a value held as another type
    // throws instead of falling back to a default, so a misspelt key shows up in the test.
    bool GetBool(const std::string& key) override { return std::get<bool>(values.at(key)); }
    double GetDouble(const std::string& key) override { return std::get<double>(values.at(key)); }
    std::string GetString(const std::string& key) override { return std::get<std::string>(values.at(key)); }

    Ovra::RemoteConfigDefaults values;
};

// A log manager whose start ends when the test says: well, with a failure, or never.
class SteeredLogManager final : public Ovra::ILogManager {
public:
    using ServiceInterfaces = Ovra::ServiceInterfaceList<Ovra::ILogManager>;

    // Hands out the task of `started`, so the test ends the start by completing that source,
    // before or after this call. Left alone, it stays pending.
    Ovra::Task<bool> Initialize() override { return started.GetTask(); }
    void Destroy() override {}
    // Keeps only the member name; the message, the third string and the number are dropped.
    void Log(const std::string&, const std::string& memberName, const std::string&, int) override {
        breadcrumbs.push_back(memberName);
    }

    Ovra::TaskCompletionSource<bool> started;
    std::vector<std::string> breadcrumbs;
};

// Counts what the game asks for and shows nothing. The two callback calls differ: an interstitial
// stays open until the test runs `pendingInterstitial`, while a rewarded video answers NotLoaded
// before its call returns.
class FakeAds final : public Dominoes::IMultiAdsManager {
public:
    void Initialize() override { ++initialized; }
    void ShowBannerAd() override { ++banners; }
    void HideBannerAd() override {}
    void ShowInterstitial(Callback callback) override {
        ++interstitials;
        // One slot only: a second interstitial replaces the callback of one that is still
        // unanswered.
        pendingInterstitial = std::move(callback);
    }
    bool IsLoadedRewardedVideoAd() override { return rewardedLoaded; }
    void ShowRewardedVideoAd(Callback callback) override { callback(Ovra::AdResult::NotLoaded); }
    std::pair<float, float> GetBannerAdSize() override { return {0.0F, 0.0F}; }
    void ShowOpenAd() override { ++openAds; }

    int initialized = 0;
    int banners = 0;
    int interstitials = 0;
    int openAds = 0;
    bool rewardedLoaded = false;
    Callback pendingInterstitial;
};

// Records every feature asked for, by name and in order; the welcome gift closes when the test says.
class RecordingFeatures final : public Dominoes::UI::IShellFeatures {
public:
    // Returns the same `ads` object on every call, so a test can set it up before the launcher
    // asks, and keeps the remote configuration it was handed for the test to check.
    std::shared_ptr<Dominoes::IMultiAdsManager>
    CreateMultiAdsManager(std::shared_ptr<Ovra::IRemoteConfigManager> remote) override {
        calls.emplace_back("CreateMultiAdsManager");
        remoteGiven = std::move(remote);
        return ads;
    }
    void InitializePurchaseManager() override { calls.emplace_back("InitializePurchaseManager"); }
    void ActivateFacebook() override { calls.emplace_back("ActivateFacebook"); }
    void ShowBetDialog(MenuSceneController&) override { calls.emplace_back("ShowBetDialog"); }
    void ShowUnLockModeDialog(MenuSceneController&, GameConfigs::GameMode mode) override {
        // The mode's number becomes part of the record: mode value 2 is kept as
        // "ShowUnLockModeDialog 2".
        calls.emplace_back("ShowUnLockModeDialog " + std::to_string(static_cast<int>(mode)));
    }
    void ShowSelectNumPlayerDialog(MenuSceneController&) override {
        calls.emplace_back("ShowSelectNumPlayer");
    }
    void ShowWelcomeGift(MenuSceneController&, Action closed) override {
        calls.emplace_back("ShowWelcomeGift");
        // Empty until the gift has been asked for, so a test must see the call recorded before it
        // runs `closeGift`.
        closeGift = std::move(closed);
    }
    void ShowShop(MenuSceneController&) override { calls.emplace_back("ShowShop"); }

    // Compares whole strings, so a call recorded with a mode number is counted only when the
    // number is given too.
    std::size_t Count(const std::string& call) const {
        return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), call));
    }

    std::vector<std::string> calls;
    std::shared_ptr<FakeAds> ads = std::make_shared<FakeAds>();
    std::shared_ptr<Ovra::IRemoteConfigManager> remoteGiven;
    Action closeGift;
};

// Installs a store as the current one for the host's lifetime, so launches in turn can share one.
class InstalledStore {
public:
    // The previous store is read in the initializer list, before SetCurrent replaces it; the
    // destructor needs it to put things back.
    explicit InstalledStore(std::shared_ptr<Engine2D::MemoryKeyValueStore> store)
        : _store(store ? std::move(store) : std::make_shared<Engine2D::MemoryKeyValueStore>()),
          _previous(Engine2D::KeyValueStore::CurrentShared()) {
        Engine2D::KeyValueStore::SetCurrent(_store);
    }
    ~InstalledStore() { Engine2D::KeyValueStore::SetCurrent(_previous); }
    InstalledStore(const InstalledStore&) = delete;
    InstalledStore& operator=(const InstalledStore&) = delete;

    Engine2D::MemoryKeyValueStore* operator->() const { return _store.get(); }
    // Pass this to `ShellHost::WithStore` to start a later launch on what this one saved.
    const std::shared_ptr<Engine2D::MemoryKeyValueStore>& Shared() const { return _store; }

private:
    std::shared_ptr<Engine2D::MemoryKeyValueStore> _store;
    std::shared_ptr<Engine2D::KeyValueStore> _previous;
};

// One run of the app, from process-wide state reset in the constructor to hooks cleared in the
// destructor. The current store, the services factory and the features are shared by the whole
// process, so hosts should follow one another, not overlap.
class ShellHost {
public:
    struct Options {
        // The log manager's start waits for the test; otherwise it starts at once.
        bool steerLog = false;
        // A store an earlier launch left; a fresh one when null.
        std::shared_ptr<Engine2D::MemoryKeyValueStore> store;
    };

    static Options SteeredLog() {
        Options options;
        options.steerLog = true;
        return options;
    }
    static Options WithStore(std::shared_ptr<Engine2D::MemoryKeyValueStore> store) {
        Options options;
        options.store = std::move(store);
        return options;
    }

    // Delegates instead of giving the other constructor a default argument, because common
    // compilers reject the nested struct's member initializers there while the class is still
    // incomplete.
    ShellHost() : ShellHost(Options{}) {}
    explicit ShellHost(Options chosen) : store(std::move(chosen.store)) {
        // Copied to a local because the factory below outlives `chosen`, so it must capture the
        // value.
        const bool steerLog = chosen.steerLog;
        // The `store` member has already installed its store by now, so whatever these resets read
        // from the current store comes from this host's.
        DataManager::Reopen();
        Dominoes::Utilities::Reset();
        TransitionUtils::Reset();
        Dominoes::UI::IShellFeatures::SetCurrent(features);
        // Runs when services are created, not here, and captures `this`, which is why the
        // destructor clears it. Each run gives a new data manager but the host's own log,
        // analytics and remote, so the test's handles stay the ones in use.
        Dominoes::UI::LauncherServices::SetFactory([this, steerLog](const Ovra::RemoteConfigDefaults&) {
            if (!steerLog) {
                // The Try form suits a factory that may run again for a second launch, when this
                // same source is already completed.
                log->started.TrySetResult(true);
            }
            return Dominoes::UI::LauncherServices::Services{std::make_shared<Ovra::DefaultDataManager>(), log,
                                                            analytics.manager, remote};
        });
        ProgramOptions options;
        options.headless = true;
        options.settings = {{"native_side", "none"}};
        platform.emplace(headless.GetEngine(), options, std::nullopt, FakeEnvironment({}));
        RegisterShellScenes(headless.GetEngine());
    }
    ~ShellHost() {
        // The platform was built on the engine, so it goes first, while `headless` still lives;
        // the hooks are then cleared before the members they reach are destroyed.
        platform.reset();
        Dominoes::UI::LauncherServices::SetFactory(nullptr);
        Dominoes::UI::IShellFeatures::SetCurrent(nullptr);
    }
    ShellHost(const ShellHost&) = delete;
    ShellHost& operator=(const ShellHost&) = delete;

    Engine2D::Engine& Engine() { return headless.GetEngine(); }
    void Load(std::string_view scene) { Engine().GetSceneManager().LoadScene(scene); }
    bool In(std::string_view scene) { return InScene(headless, scene); }
    bool RunUntilIn(std::string_view scene, double limit = LAUNCH_LIMIT) {
        return headless.RunUntil([&] { return In(scene); }, limit);
    }
    // Runs the launcher from its scene until the menu shows and has started.
    bool Launch() {
        Load(Dominoes::Scenes::LauncherScene::Name);
        const bool shown = RunUntilIn(Configs::SCENE_MENU);
        // Runs even when the limit passed without the menu; the result was taken before this extra
        // frame.
        headless.Step();
        return shown;
    }
    // Taps the middle of the named canvas element, as a finger would, and runs that frame; false when
    // there is no such element shown.
    bool Tap(std::string_view name) {
        auto* object = Engine().GetSceneGraph().Find(name);
        if (object == nullptr || !object->ActiveInHierarchy()) {
            return false;
        }
        // Sent by screen position, so true means the tap was delivered, not that this element took
        // it: something drawn above may receive it.
        headless.Tap(Engine2D::RectTransform::Of(*object).ScreenRect().Center());
        headless.Step();
        return true;
    }
    static bool ServicesReady() {
        // No launch recorded yet counts as not ready.
        const auto launch = Dominoes::UI::LauncherServices::Last();
        return launch && launch->IsReady();
    }
    // Looked up on every call, since loading a scene can replace the controller; don't keep the
    // pointer across loads.
    MenuSceneController* Menu() { return Engine().GetSceneGraph().FindObjectOfType<MenuSceneController>(); }
    std::size_t Events(const std::string& name) const {
        std::size_t count = 0;
        for (const auto& sent : analytics.Events()) {
            count += sent.name == name ? 1 : 0;
        }
        return count;
    }

    // Declared first so that it is installed before the engine and the other members are built,
    // and put back after they are gone.
    InstalledStore store;
    ScopedSilentAudio audio;
    Engine2D::Headless headless;
    RecordedAnalytics analytics;
    std::shared_ptr<SteeredLogManager> log = std::make_shared<SteeredLogManager>();
    std::shared_ptr<FakeRemoteConfig> remote =
        std::make_shared<FakeRemoteConfig>(Dominoes::UI::LauncherServices::RemoteDefaults());
    std::shared_ptr<RecordingFeatures> features = std::make_shared<RecordingFeatures>();
    // Optional so that it can be built at the end of the constructor, after the resets and hooks,
    // and ended early by the destructor.
    std::optional<ServicesBootstrap> platform;
};

} // namespace TestSupport
