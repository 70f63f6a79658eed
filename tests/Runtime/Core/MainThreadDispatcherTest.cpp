// The main-thread hand-off: foreign-thread actions wait for the next frame and keep their order.
#include "Engine2D/Log.h"
#include "Runtime/Core/Thread.h"
#include "support/OvraTestHost.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

using Ovra::Internal::Thread;

// The test body runs on the thread that counts as the main one, so foreign-thread cases have to
// start a thread of their own.
class MainThreadDispatcherTest : public ::testing::Test {
protected:
    OvraTest::OvraTestHost host;
};

TEST_F(MainThreadDispatcherTest, ForeignActionsRunOnTheMainThreadAtTheNextFrameInOrder) {
    std::vector<int> order;
    std::vector<std::int32_t> threads;
    // The return value tells the caller what happened: false means the action was queued for
    // later, true means it has already run.
    std::vector<bool> ranAtOnce;
    std::thread([&] {
        for (int i = 0; i < 3; ++i) {
            // The index is captured by value because the action runs after the loop and its thread
            // are gone; a reference to it would dangle. The vectors belong to the test and outlive
            // the frame.
            ranAtOnce.push_back(Thread::RunOnLibraryThread([&, i] {
                order.push_back(i);
                threads.push_back(Thread::GetCurrentThreadId());
            }));
        }
    }).join();
    EXPECT_EQ(ranAtOnce, (std::vector<bool>{false, false, false}));
    // Checked after the join, so an empty list proves that the actions wait for a frame and not
    // merely that the thread was slow.
    EXPECT_TRUE(order.empty());
    host.Frame();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(threads, std::vector<std::int32_t>(3, Thread::MainThreadId()));
}

TEST_F(MainThreadDispatcherTest, OnTheMainThreadAnActionRunsAtOnce) {
    bool ran = false;
    EXPECT_TRUE(Thread::RunOnLibraryThread([&] { ran = true; }));
    EXPECT_TRUE(ran);
}

TEST_F(MainThreadDispatcherTest, AFailingActionIsLoggedAndTheRestStillRun) {
    Engine2D::ScopedLogCapture capture;
    bool later = false;
    std::thread([&] {
        Thread::RunOnLibraryThread([] { throw std::runtime_error("bad"); });
        // Queued behind the failing action in the same frame, so it runs only if the exception is
        // caught for each action and not around the whole queue.
        Thread::RunOnLibraryThread([&] { later = true; });
    }).join();
    host.Frame();
    EXPECT_TRUE(later);
    EXPECT_EQ(capture->Count(Engine2D::LogLevel::Error, "bad"), 1u);
}

TEST_F(MainThreadDispatcherTest, NativeCallbackQueuesRunWhatWasQueued) {
    std::vector<std::string> ran;
    // The two queues are independent: the delayed action is fetched by its number, the instant one
    // when its own queue is run. Running them in the opposite order to posting gives "delayed 7"
    // before "instant".
    Thread::PostInstant([&] { ran.push_back("instant"); });
    Thread::PostDelayed(7, [&] { ran.push_back("delayed 7"); });
    Engine2D::ScopedLogCapture capture;
    Thread::RunDelayed(7);
    Thread::RunDelayed(7); // already taken: nothing to run
    Thread::RunInstant();
    EXPECT_EQ(ran, (std::vector<std::string>{"delayed 7", "instant"}));
    // Asking for a number that has already been taken costs one warning and throws nothing.
    EXPECT_EQ(capture->Count(Engine2D::LogLevel::Warning), 1u);
}

} // namespace
