// A services package on a virtual clock for tests: installs it, starts the plugins, and steps frames by hand.
#pragma once

#include "Engine2D/Clock.h"
#include "Engine2D/TimerQueue.h"
#include "Native/NativeSide.h"
#include "Runtime/Bridge/IMessageBridgeImpl.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace OvraTest {

// A transport the test drives: records calls, answers them from a table, and delivers replies when told.
class ScriptedTransport final : public Ovra::Internal::IMessageBridgeImpl {
public:
    struct SentMessage {
        std::string tag;
        std::string message;
    };
    void Initialize(std::shared_ptr<Ovra::Internal::IMessageBridgeCallback> callback) override {
        _callback = std::move(callback);
    }
    std::string Call(const std::string& tag, const std::string& message) override {
        calls.push_back({tag, message});
        const auto found = replies.find(tag);
        return found == replies.end() ? std::string() : found->second;
    }
    // "callCpp" as the native side would call it, on whatever thread the test is on.
    void Deliver(const std::string& tag, const std::string& message) { _callback->CallCpp(tag, message); }
    // The callback tag the package asked to be answered on, from the last call's body.
    std::string LastCallbackTag() const;

    std::vector<SentMessage> calls;
    std::map<std::string, std::string> replies;

private:
    std::shared_ptr<Ovra::Internal::IMessageBridgeCallback> _callback;
};

class OvraTestHost {
public:
    static constexpr const char* PROBE_HOST = "probe.test";

    // With a scripted transport the plugin manager and thread components are the desktop ones.
    explicit OvraTestHost(std::shared_ptr<ScriptedTransport> transport);
    explicit OvraTestHost(Native::NativeSideKind kind = Native::NativeSideKind::Desktop,
                          Native::DesktopOptions options = {});
    ~OvraTestHost();
    OvraTestHost(const OvraTestHost&) = delete;
    OvraTestHost& operator=(const OvraTestHost&) = delete;

    // One frame: advance the virtual clock, run dispatched actions, then due timers.
    void Frame(double seconds = 0.0);
    // Frames (with short real pauses, for the native thread) until `done` or about `limit` of real time.
    bool FramesUntil(const std::function<bool()>& done,
                     std::chrono::milliseconds limit = std::chrono::milliseconds(5000));

    Engine2D::VirtualClock clock;
    Engine2D::TimerQueue timers{clock};
    Native::NativeSide native;

private:
    void Start(Ovra::Internal::NativeBindings bindings);
};

} // namespace OvraTest
