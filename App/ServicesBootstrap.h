// Brings up what the services package runs on for a run (settings, main thread, native side, the
// adapters' factories, Firebase, the ad networks and their overlay, the desktop store and its sheet) and
// takes it down again at exit. The services themselves are started by the launcher.
#pragma once

#include "App/ProgramOptions.h"
#include "Engine2D/DataFolder.h"
#include "Engine2D/Engine.h"
#include "Engine2D/Environment.h"
#include "Native/Ads/DesktopAdNetworks.h"
#include "Native/MessageRecorder.h"
#include "Native/Store/DesktopStore.h"

#include <chrono>
#include <memory>
#include <optional>

class ServicesBootstrap {
public:
    // Real time the services get at exit to finish starting and to deliver what they queued: the desktop
    // SDKs answer from their own threads, which a virtual clock cannot hurry.
    static constexpr std::chrono::milliseconds SETTLE_LIMIT{3000};

    // Throws Dominoes::BuildSettingsError when the settings cannot be read or an override names no setting.
    ServicesBootstrap(Engine2D::Engine& engine, const ProgramOptions& options,
                      const std::optional<Engine2D::DataFolder>& folder,
                      const Engine2D::Environment::Lookup& environment);
    ~ServicesBootstrap();
    ServicesBootstrap(const ServicesBootstrap&) = delete;
    ServicesBootstrap& operator=(const ServicesBootstrap&) = delete;

    // The launcher has started the services (well, or with stand-ins for those that failed).
    bool IsStarted() const;
    // The player closed the window: at exit, what is still starting is left rather than waited for (it
    // starts again next time), so the program ends at once.
    void LeaveUnsettled() { _settleLimit = std::chrono::milliseconds{0}; }
    // What was said to the native side (the attribution plugins' calls among it).
    std::shared_ptr<const Native::MessageRecorder> NativeMessages() const;
    // The simulated ad networks of a desktop native side; null for none.
    std::shared_ptr<Native::DesktopAdNetworks> AdNetworks() const;
    // The desktop store, installed as the game's purchase service; null without a desktop native side.
    std::shared_ptr<Native::DesktopStore> Store() const;

private:
    struct Run;
    void Settle() const;

    std::shared_ptr<Run> _run;
    std::chrono::milliseconds _settleLimit = SETTLE_LIMIT;
};
