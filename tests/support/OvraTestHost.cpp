// Test host for the services package.
#include "support/OvraTestHost.h"

#include "Runtime/Ads/Objects/ConnectionTest.h"
#include "Runtime/Bridge/JsonReply.h"
#include "Runtime/Core/MainThread.h"
#include "Runtime/Core/PluginManager.h"

#include <thread>

namespace OvraTest {

// Brings the services package up for one test and takes it down again. Both constructors build a
// native side and pass its bindings to Start, which installs the timers and the bindings before
// the plugins start; the destructor shuts the plugins down first, while the main thread is still
// installed. In between, the test moves time with Frame, or with FramesUntil when real threads
// have to answer.
std::string ScriptedTransport::LastCallbackTag() const {
    return calls.empty() ? std::string()
                         : Ovra::Internal::JsonReply::Parse(calls.back().message).String("callback_tag");
}

OvraTestHost::OvraTestHost(std::shared_ptr<ScriptedTransport> transport)
    : native(Native::NativeSide::Create(Native::NativeSideKind::None)) {
    auto bindings = native.Bindings();
    bindings.bridge = std::move(transport);
    bindings.hasNativeSide = true;
    Start(std::move(bindings));
}

OvraTestHost::OvraTestHost(Native::NativeSideKind kind, Native::DesktopOptions options)
    : native(Native::NativeSide::Create(kind, std::move(options))) {
    Start(native.Bindings());
}

void OvraTestHost::Start(Ovra::Internal::NativeBindings bindings) {
    // As the program does from its settings: shows ask the native side whether the network is there.
    Ovra::Internal::ConnectionTest::SetProbeHost(PROBE_HOST);
    Ovra::Internal::MainThread::Install(timers);
    Ovra::PluginManager::SetNative(std::move(bindings));
    Ovra::PluginManager::InitializePlugins();
}

OvraTestHost::~OvraTestHost() {
    Ovra::PluginManager::Shutdown();
    Ovra::Internal::MainThread::Uninstall();
    Ovra::Internal::ConnectionTest::SetProbeHost("");
}

void OvraTestHost::Frame(double seconds) {
    clock.Advance(seconds);
    Ovra::Internal::MainThread::Dispatcher()->Pump();
    timers.RunDue();
}

// Tests `done` before the first frame, and after each frame ahead of the time check, so a
// last-moment success counts. These frames advance the virtual clock by zero, so timers set for
// later don't come due here.
bool OvraTestHost::FramesUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Frame();
    }
    return true;
}

} // namespace OvraTest
