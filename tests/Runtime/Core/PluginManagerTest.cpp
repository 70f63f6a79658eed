// Plugin bootstrap order and one adapter per plugin interface.
#include "Runtime/Core/PluginManager.h"

#include "Engine2D/Log.h"
#include "Runtime/Ads/Adapters/IAdColony.h"
#include "Runtime/Bridge/IMessageBridge.h"
#include "Runtime/Core/MainThread.h"
#include "support/OvraTestHost.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace {

// Keeps what the factory was given, so a test can see which of the two factories was chosen and
// can call the destroyer as an adapter would.
struct FakeAdColony : Ovra::IAdColony {
    explicit FakeAdColony(bool device, std::function<void()> destroyer)
        : device(device), destroyer(std::move(destroyer)) {}
    bool device;
    std::function<void()> destroyer;
};

// Derives from the plugin base but has no entry in the plugin table, so creating it must fail at
// the lookup, before a factory comes into play.
class NotInTheTable : public Ovra::IPlugin {};

// The first two factory arguments are ignored; the flag is captured by value because the returned
// factory outlives this call.
Ovra::PluginManager::PluginFactory FactoryFor(bool device) {
    return [device](auto, auto, std::function<void()> destroyer) {
        return std::make_shared<FakeAdColony>(device, std::move(destroyer));
    };
}

class PluginManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The first factory serves hosts with a device and the second those without. Factories are
        // static state that outlives a test's host, so TearDown empties them again and the fake
        // does not leak into other tests.
        Ovra::PluginManager::SetFactories<Ovra::IAdColony>(FactoryFor(true), FactoryFor(false));
    }
    void TearDown() override { Ovra::PluginManager::SetFactories<Ovra::IAdColony>({}, {}); }
};

TEST_F(PluginManagerTest, StartUpTellsTheNativeSideInOrder) {
    OvraTest::OvraTestHost host;
    std::vector<std::string> operations;
    // Building the host already runs the whole start-up, so the recorder is full before the test
    // does anything.
    for (const auto& m : host.native.Recorder()->Messages()) {
        operations.push_back(m.operation + " " + m.tag);
    }
    // Each entry is the operation, a space and the tag, so the trailing space in "initialize "
    // stands for an empty tag. The comparison covers the order as well as the content.
    EXPECT_EQ(operations, (std::vector<std::string>{"setActivity Dominoes", "initializePlugins 2.10.3",
                                                    "initialize ", "initialize TarnThread"}));
    EXPECT_TRUE(Ovra::PluginManager::IsInitialized());
}

TEST_F(PluginManagerTest, APluginIsCreatedOnceAndAddedOnce) {
    OvraTest::OvraTestHost host;
    auto first = Ovra::PluginManager::CreatePlugin<Ovra::IAdColony>();
    auto second = Ovra::PluginManager::CreatePlugin<Ovra::IAdColony>();
    // The second request returns the stored adapter, and the native side therefore hears of it
    // once, not twice.
    EXPECT_EQ(first, second);
    EXPECT_EQ(host.native.Recorder()->Count("addPlugin", "AdColony"), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<FakeAdColony>(first)->device);

    // The destroyer tells the native side and also forgets the stored adapter, so the next request
    // builds a new one. Because first still holds the old object, the new one cannot land at the
    // same address and the inequality is reliable.
    std::dynamic_pointer_cast<FakeAdColony>(first)->destroyer();
    EXPECT_EQ(host.native.Recorder()->Count("removePlugin", "AdColony"), 1u);
    EXPECT_NE(Ovra::PluginManager::CreatePlugin<Ovra::IAdColony>(), first);
}

TEST_F(PluginManagerTest, AHostWithoutNativeSideTakesTheNoDeviceAdapter) {
    // With no native side the package takes the second factory, the one built with false.
    OvraTest::OvraTestHost host(Native::NativeSideKind::None);
    auto plugin =
        std::dynamic_pointer_cast<FakeAdColony>(Ovra::PluginManager::CreatePlugin<Ovra::IAdColony>());
    ASSERT_NE(plugin, nullptr);
    EXPECT_FALSE(plugin->device);
}

TEST_F(PluginManagerTest, UnknownOrUnbuildablePluginsFailWithoutTellingTheNativeSide) {
    OvraTest::OvraTestHost host;
    // Two separate failures: a type outside the table gives std::out_of_range, while a known type
    // whose factories are empty gives std::runtime_error.
    EXPECT_THROW(Ovra::PluginManager::CreatePlugin<NotInTheTable>(), std::out_of_range);
    Ovra::PluginManager::SetFactories<Ovra::IAdColony>({}, {});
    EXPECT_THROW(Ovra::PluginManager::CreatePlugin<Ovra::IAdColony>(), std::runtime_error);
    // The adapter has to exist before addPlugin is sent; otherwise the native side would hold a
    // plugin with no counterpart here.
    EXPECT_EQ(host.native.Recorder()->Count("addPlugin", "AdColony"), 0u);
}

// The native thread keeps sending while the package shuts down, and after: no message may run on that
// thread, and those too late are dropped with a log line.
TEST(PluginShutdownTest, MessagesFromTheNativeThreadAroundShutDownNeverRunOffTheMainThread) {
    // Declared outside the block so that it outlives the host and can still be counted after
    // everything has been torn down.
    Engine2D::ScopedLogCapture log;
    // Atomic because the case it looks for is a write from another thread. The plain counters are
    // meant to be touched on the main thread only.
    std::atomic<int> offMainThread{0};
    int handled = 0;
    int handledLate = 0;
    constexpr int SENT = 400;
    {
        OvraTest::OvraTestHost host;
        // An adapter keeps the bridge past shut-down, so its handlers would still be there.
        const auto bridge = Ovra::PluginManager::Bridge();
        const auto mainThread = std::this_thread::get_id();
        bridge->RegisterHandler(
            [&](const std::string& message) {
                if (std::this_thread::get_id() != mainThread) {
                    ++offMainThread;
                }
                ++handled;
                handledLate += message == "after" ? 1 : 0;
            },
            "Ping");
        const auto& desktop = host.native.Desktop();
        for (int i = 0; i < SENT; ++i) {
            // The growing delay spreads the messages from 0 up to 399 * 0.00005 = 0.01995, so some
            // can still be on their way when Shutdown is called.
            desktop->Send("Ping", "during", i * 0.00005);
        }
        // Waits for at least one handled message, so that the normal path has been used before the
        // shut-down cuts it off.
        ASSERT_TRUE(host.FramesUntil([&] { return handled > 0; }));
        Ovra::PluginManager::Shutdown();
        for (int i = 0; i < SENT; ++i) {
            desktop->Send("Ping", "after");
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Each message should end up in exactly one of two places, the handler or a warning, so
        // the loop waits until both add up to 2 * 400 = 800. The deadline turns a lost message
        // into a failed check instead of an endless loop.
        while (handled + static_cast<int>(log->Count(Engine2D::LogLevel::Warning, "after shut-down: Ping")) <
                   2 * SENT &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // Runs the main-thread queue by hand, so that messages already queued there reach
            // their end and can be counted.
            Ovra::Internal::MainThread::Dispatcher()->Pump();
        }
    }
    EXPECT_EQ(offMainThread.load(), 0);
    // Keeping the bridge and its handler alive is not enough to get a message through once
    // Shutdown has returned.
    EXPECT_EQ(handledLate, 0);
    EXPECT_EQ(handled + static_cast<int>(log->Count(Engine2D::LogLevel::Warning, "after shut-down: Ping")),
              2 * SENT)
        << "every message is either handled before shut-down or dropped with a line";
}

} // namespace
