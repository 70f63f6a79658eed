// The desktop transport's answers that wait on the network: one stuck in a lookup holds up neither the
// other answers nor the bridge's end (the program's), and its late reply goes nowhere.
#include "Native/DesktopMessageBridge.h"

#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

// A lookup the network answers only when the test says so.
class Gate {
public:
    void Open() {
        {
            std::lock_guard lock(_lock);
            _open = true;
        }
        _changed.notify_all();
    }
    void WaitOpen() {
        std::unique_lock lock(_lock);
        _changed.wait(lock, [this] { return _open; });
    }
    void Leave() {
        {
            std::lock_guard lock(_lock);
            _left = true;
        }
        _changed.notify_all();
    }
    bool WaitLeft(std::chrono::milliseconds limit) {
        std::unique_lock lock(_lock);
        return _changed.wait_for(lock, limit, [this] { return _left; });
    }

private:
    std::mutex _lock;
    std::condition_variable _changed;
    bool _open = false;
    bool _left = false;
};

class Replies final : public Ovra::Internal::IMessageBridgeCallback {
public:
    void CallCpp(const std::string& tag, const std::string& message) override {
        std::lock_guard lock(_lock);
        _got += tag + "=" + message + ";";
    }
    std::string Got() {
        std::lock_guard lock(_lock);
        return _got;
    }

private:
    std::mutex _lock;
    std::string _got;
};

std::string Request(const std::string& callbackTag) {
    return R"({"callback_tag":")" + callbackTag + R"(","message":"probe.example"})";
}

TEST(DesktopMessageBridge, AnAnswerStuckOnTheNetworkHoldsUpNeitherOthersNorTheEnd) {
    const auto gate = std::make_shared<Gate>();
    const auto replies = std::make_shared<Replies>();
    auto bridge = std::make_unique<Native::DesktopMessageBridge>(std::make_shared<Native::MessageRecorder>());
    bridge->Initialize(replies);
    bridge->SetBlockingAnswer("Slow_lookup", [gate](const std::string&) {
        gate->WaitOpen();
        gate->Leave();
        return std::string("true");
    });
    bridge->SetAsyncAnswer("Quick_answer", [](const std::string&) { return std::string("ok"); });

    bridge->Call("Slow_lookup", Request("slow_1"));
    bridge->Call("Quick_answer", Request("quick_1"));
    const auto until = std::chrono::steady_clock::now() + 5s;
    while (replies->Got().empty() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(replies->Got(), "quick_1=ok;") << "the quick answer came while the lookup waits";

    // The network answers a second later, whether or not the bridge is still there to take the reply.
    std::thread network([gate] {
        std::this_thread::sleep_for(1s);
        gate->Open();
    });
    const auto closing = std::chrono::steady_clock::now();
    bridge.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - closing, 200ms) << "the end waited for the lookup";
    network.join();
    ASSERT_TRUE(gate->WaitLeft(5s));
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(replies->Got(), "quick_1=ok;") << "a reply after the bridge's end goes nowhere";
}

} // namespace
