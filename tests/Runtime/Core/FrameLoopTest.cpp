// The package wired to the real frame loop with one call: native events and real-time waits run in frames.
#include "Engine2D/Headless/Headless.h"
#include "Native/NativeSide.h"
#include "Runtime/Core/MainThread.h"
#include "Runtime/Core/PluginManager.h"
#include "Runtime/Core/TaskCombinators.h"
#include "Runtime/Core/Thread.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

TEST(FrameLoopTest, NativeEventsAndDelaysRunInTheEnginesFrames) {
    Engine2D::Headless headless;
    // Ties the main-thread work to this engine's frames. From here on the test pumps nothing by
    // hand; Step and RunFor drive both the events and the delay.
    Ovra::Internal::MainThread::Install(headless.GetEngine());
    auto native = Native::NativeSide::Create(Native::NativeSideKind::Desktop);
    Ovra::PluginManager::SetNative(native.Bindings());
    Ovra::PluginManager::InitializePlugins();

    // The value -1 means "not handled yet" and doubles as the loop condition below.
    std::int32_t handledOn = -1;
    Ovra::PluginManager::Bridge()->RegisterHandler(
        [&](const std::string&) { handledOn = Ovra::Internal::Thread::GetCurrentThreadId(); },
        "Event_onLoaded_1");
    native.Desktop()->Send("Event_onLoaded_1", "");
    // The event arrives in real time, not in game time, so the loop polls against a wall-clock
    // limit. A lost event then fails the test after five seconds instead of hanging it.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (handledOn == -1 && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        headless.Step();
    }
    EXPECT_EQ(handledOn, Ovra::Internal::Thread::MainThreadId());

    auto delay = Ovra::Delay(0.5);
    // Both checks keep 0.05 away from the limit of 0.5, at 0.45 and at 0.55, so they do not depend
    // on a frame ending exactly on it.
    headless.RunFor(0.45);
    EXPECT_FALSE(delay.IsCompleted());
    headless.RunFor(0.1);
    EXPECT_TRUE(delay.IsCompleted());

    // Taken down in the reverse order of set-up: the package goes first, the main-thread hook it
    // runs on last.
    Ovra::PluginManager::Shutdown();
    Ovra::Internal::MainThread::Uninstall();
}

} // namespace
