// A player's session over the program's own start-up (the services, the desktop native side with its ad
// networks and store, every scene and template): a headless engine on the virtual clock, a finger that
// finds buttons and tiles by name and touches them through the pointer queue, and a chip tally the test
// keeps from what it did, checked against the stored balance after every step.
#pragma once

#include "App/ProgramOptions.h"
#include "App/ServicesBootstrap.h"
#include "Data/DataManager.h"
#include "Data/Prefs.h"
#include "Engine/Controller/DominoController.h"
#include "Engine/Controller/GameController.h"
#include "Engine2D/Camera.h"
#include "Engine2D/DataFolder.h"
#include "Engine2D/Device.h"
#include "Engine2D/Headless/Headless.h"
#include "Engine2D/KeyValueStore.h"
#include "Engine2D/MemoryKeyValueStore.h"
#include "Engine2D/Random.h"
#include "Engine2D/SceneGraph.h"
#include "Engine2D/SceneManager.h"
#include "Engine2D/Ui/Button.h"
#include "Engine2D/Ui/RectTransform.h"
#include "Monetisation/IAPManager.h"
#include "Monetisation/MultiAdsController.h"
#include "Native/Ads/AdOverlay.h"
#include "Players/PlayerController.h"
#include "Scenes/TableScene.h"
#include "UI/Dialog.h"
#include "UI/Dialog/PromotionAdsDialog.h"
#include "UI/Dialog/RatingDialogV2.h"
#include "UI/Fader.h"
#include "UI/TransitionUtils.h"
#include "UI/Utilities.h"
#include "support/FakeEnvironment.h"
#include "support/ScopedSilentAudio.h"
#include "support/SetCensus.h"
#include "support/ShellScenes.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace TestSupport {

// The program's settings for a session no person watches: the store approves at once and every ad network
// fills and plays its ads to the end by itself, all on the virtual clock.
inline ProgramOptions JourneyOptions() {
    ProgramOptions options;
    options.headless = true;
    options.nativeOnEngineClock = true;
    options.settings = {{"store_outcome", "approve"}, {"store_latency", "0.01"}};
    for (const char* network : {"admob", "facebook_ads", "iron_source", "unity_ads"}) {
        const std::string prefix = std::string("ads_") + network + "_";
        options.settings.emplace_back(prefix + "fill_rate", "1");
        options.settings.emplace_back(prefix + "load_latency", "0.01");
        options.settings.emplace_back(prefix + "outcome", "watched");
    }
    return options;
}

// The same, with the store's sheet up for every purchase, for the finger to answer.
inline ProgramOptions JourneyOptionsWithStoreSheet() {
    ProgramOptions options = JourneyOptions();
    for (auto& [name, value] : options.settings) {
        if (name == "store_outcome") {
            value = "player";
        }
    }
    return options;
}

class JourneyDriver {
    // Before the engine, which may open the sound device as it starts.
    ScopedSilentAudio _audio;
    std::shared_ptr<Engine2D::KeyValueStore> _store;
    std::shared_ptr<Engine2D::KeyValueStore> _previous;
    bool _nativeInRealTime;

public:
    // Virtual seconds any one step may take before the journey counts as stuck.
    static constexpr double PATIENCE = 120.0;
    // The native side answers from its own threads in real time: waits for it give it a moment per frame.
    static constexpr std::chrono::microseconds NATIVE_PACE{200};
    static constexpr std::chrono::seconds REAL_PATIENCE{10};
    // Virtual seconds run between two of those moments.
    static constexpr double SLICE = 0.25;

    // A launch on `store`: the first one of a player when the store is fresh, a relaunch when it holds what
    // an earlier session left. With a data `folder` the native side keeps its files there (the store's open
    // purchases among them), as the program does.
    JourneyDriver(std::shared_ptr<Engine2D::KeyValueStore> store, std::uint64_t seed,
                  const std::string& language, const ProgramOptions& options = JourneyOptions(),
                  const std::optional<Engine2D::DataFolder>& folder = std::nullopt)
        : _store(std::move(store)), _previous(Engine2D::KeyValueStore::CurrentShared()),
          _nativeInRealTime(!options.nativeOnEngineClock) {
        Engine2D::KeyValueStore::SetCurrent(_store);
        Engine2D::Device::SetLanguage(language);
        Engine2D::Random::Shared().Seed(seed);
        DataManager::Reopen();
        IAPManager::Reopen();
        Dominoes::Utilities::Reset();
        TransitionUtils::Reset();
        _services.emplace(headless.GetEngine(), options, folder, FakeEnvironment({}));
        // The device is online: the ads' connection tests pass.
        if (const auto networks = _services->AdNetworks()) {
            networks->AnswerConnectionTests(true);
        }
        headless.SetJumpAhead(true);
        chips = Stored(Prefs::user_chip);
    }
    ~JourneyDriver() {
        _services.reset();
        Engine2D::KeyValueStore::SetCurrent(_previous);
        Engine2D::Device::SetLanguage(Engine2D::Device::DEFAULT_LANGUAGE);
    }
    JourneyDriver(const JourneyDriver&) = delete;
    JourneyDriver& operator=(const JourneyDriver&) = delete;

    Engine2D::SceneGraph& Graph() { return headless.GetEngine().GetSceneGraph(); }
    const ServicesBootstrap& Services() const { return *_services; }
    std::int32_t Stored(std::string_view key) const { return _store->GetInt(key, 0); }
    bool In(std::string_view scene) { return InScene(headless, scene); }

    // Runs the launcher until the menu shows, its fade is over and the store has started.
    bool Launch() {
        if (!LaunchToMenu(headless)) {
            return Fault("the launch never reached the menu");
        }
        return AwaitNative(
            [&] { return Graph().FindObjectOfType<Fader>() == nullptr && IAPManager::IsInitialized(); },
            "the menu's fade or the store never finished");
    }

    // Closes what the menu opens on its own over itself (a promotion, the rating request), as a player
    // who wants to play would.
    void DismissMenuOffers() {
        headless.RunFor(1.0);
        for (int i = 0; i < 4 && (Open<RatingDialogV2>() != nullptr || Open<PromotionAdsDialog>() != nullptr);
             ++i) {
            Tap("Close");
            headless.RunFor(1.0);
        }
    }
    // Waits until a rewarded video is ready to play, as a player who wants one does.
    bool AwaitVideo() {
        return AwaitNative(
            [] {
                auto* ads = Dominoes::MultiAdsController::GetInstance();
                return ads != nullptr && ads->IsLoadedRewardedVideoAd();
            },
            "no rewarded video ever loaded");
    }

    // Runs frames until `done` holds; false (with a fault) when it never does. The native side's transport
    // (and, unless they keep the engine's clock, its ads and store) answers from its own threads in real
    // time, so a wait gives up only when both the virtual `limit` and some real seconds have passed, and
    // gives those threads a moment each frame when the ads and store are among them.
    bool Await(const std::function<bool()>& done, const std::string& what, double limit = PATIENCE) {
        const double until = headless.GetEngine().GetTime().UnscaledTime() + limit;
        const auto realUntil = std::chrono::steady_clock::now() + REAL_PATIENCE;
        while (!done()) {
            if (headless.GetEngine().GetTime().UnscaledTime() > until &&
                std::chrono::steady_clock::now() > realUntil) {
                return Fault(what);
            }
            if (_nativeInRealTime) {
                std::this_thread::sleep_for(NATIVE_PACE);
            }
            if (headless.RunUntil(done, SLICE)) {
                return true;
            }
        }
        return true;
    }
    bool AwaitNative(const std::function<bool()>& done, const std::string& what, double limit = PATIENCE) {
        return Await(done, what, limit);
    }

    // The shown button of that name, if any: the topmost one (the last created) when several are.
    Engine2D::GameObject* Button(std::string_view name) {
        Engine2D::GameObject* found = nullptr;
        for (auto* button : Graph().FindObjectsOfType<Engine2D::Button>()) {
            auto* object = button->GetGameObject();
            if (object->Name() == name && object->ActiveInHierarchy()) {
                found = object;
            }
        }
        return found;
    }
    // The names of the buttons shown, oldest first: what a stuck journey saw.
    std::string ShownButtons() {
        std::string names;
        for (auto* button : Graph().FindObjectsOfType<Engine2D::Button>()) {
            if (button->GetGameObject()->ActiveInHierarchy()) {
                names += (names.empty() ? "" : " ") + button->GetGameObject()->Name();
            }
        }
        return names;
    }
    // An ad the native side shows lies over the whole game until it ends.
    bool AdOnScreen() {
        auto* overlay = Graph().FindObjectOfType<Native::AdOverlay>();
        return overlay != nullptr && overlay->IsShowing();
    }
    bool AwaitNoAd() {
        return !AdOnScreen() || Await([&] { return !AdOnScreen(); }, "an ad never ended");
    }
    static constexpr std::string_view AD_CLOSE = "AdClose";
    // A finger's tap in the middle of the named button, once no ad lies over the game (as a player waits
    // for it to end), and two frames for what it opens.
    bool Tap(std::string_view name) {
        if (name != AD_CLOSE && !AwaitNoAd()) {
            return false;
        }
        auto* object = Button(name);
        if (object == nullptr) {
            return Fault("no button " + std::string(name) + " to tap");
        }
        TapAt(Engine2D::RectTransform::Of(*object).ScreenRect().Center());
        return true;
    }
    void TapAt(Engine2D::Vector2 screen) {
        headless.Tap(screen);
        headless.Step();
        headless.Step();
    }

    // The open dialog of that class that is not on its way out.
    template <class D>
    D* Open() {
        for (auto* dialog : Graph().FindObjectsOfType<D>()) {
            if (!dialog->IsHiding()) {
                return dialog;
            }
        }
        return nullptr;
    }
    template <class D>
    D* AwaitOpen(const std::string& what) {
        D* dialog = nullptr;
        Await([&] { return (dialog = Open<D>()) != nullptr; }, what + " never opened");
        return dialog;
    }

    // The tally moved by `delta` chips (the test's own figure), then compared with the store.
    void Moved(std::int32_t delta, const std::string& when) {
        chips += delta;
        if (onMoved) {
            onMoved(delta);
        }
        ExpectChips(when);
    }
    void ExpectChips(const std::string& when) {
        if (Stored(Prefs::user_chip) != chips) {
            Fault(when + ": the store holds " + std::to_string(Stored(Prefs::user_chip)) +
                  " chips, the tally " + std::to_string(chips));
        }
        if (Stored(Prefs::user_chip) < 0) {
            Fault(when + ": the balance is negative");
        }
    }

    bool Fault(const std::string& what) {
        faults.push_back(what);
        return false;
    }

    Engine2D::Headless headless;
    // What the player should hold by the test's own count.
    std::int32_t chips = 0;
    // Told of every move of the tally, once the store shows it.
    std::function<void(std::int32_t delta)> onMoved;
    std::vector<std::string> faults;

private:
    std::optional<ServicesBootstrap> _services;
};

} // namespace TestSupport
