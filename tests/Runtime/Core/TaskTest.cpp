// Tasks: shared awaiting, failures for every awaiter, lifetimes, main-thread resumption and combinators.
#include "Engine2D/Log.h"
#include "Runtime/Core/TaskCombinators.h"
#include "Runtime/Core/TaskCompletionSource.h"
#include "Runtime/Core/Thread.h"
#include "Runtime/Core/Utils.h"
#include "support/OvraTestHost.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>

namespace {

using Ovra::Task;
using Ovra::TaskCompletionSource;

// The task is taken by value so that the coroutine's frame holds it across the suspension. A
// failure of the source is rethrown by co_await and ends up in the returned task.
Task<int> PlusOne(Task<int> source) {
    const int value = co_await source;
    co_return value + 1;
}

// Notes in `log` whether the coroutine's frame was torn down, resumed or finished.
struct FrameProbe {
    std::vector<std::string>* log;
    ~FrameProbe() { log->push_back("destroyed"); }
};

// The probe lives in the coroutine's frame, so its destructor reports both a normal finish and the
// teardown of a frame that is still suspended. The log must outlive the frame.
Task<void> AwaitWithProbe(Task<int> source, std::vector<std::string>* log) {
    FrameProbe probe{log};
    const int value = co_await source;
    log->push_back("resumed " + std::to_string(value));
}

// The host supplies the main thread that awaiters resume on and the timers that Delay needs.
class TaskTest : public ::testing::Test {
protected:
    OvraTest::OvraTestHost host;
};

TEST_F(TaskTest, EveryAwaiterGetsTheValue) {
    TaskCompletionSource<int> source;
    auto first = PlusOne(source.GetTask());
    auto second = PlusOne(source.GetTask());
    EXPECT_FALSE(first.IsCompleted());
    // Completed on the main thread, so both coroutines resume inside this call and are finished
    // when it returns, each with 41 + 1 = 42. No frame is needed.
    source.TrySetResult(41);
    ASSERT_TRUE(first.IsCompleted() && second.IsCompleted());
    EXPECT_EQ(first.Result(), 42);
    EXPECT_EQ(second.Result(), 42);
    EXPECT_FALSE(source.TrySetResult(7)) << "a task completes once";
}

TEST_F(TaskTest, AFailureReachesEveryAwaiter) {
    TaskCompletionSource<int> source;
    auto first = PlusOne(source.GetTask());
    auto second = PlusOne(source.GetTask());
    source.TrySetException(std::make_exception_ptr(std::runtime_error("no fill")));
    // The stored exception is thrown afresh for each reader, so one awaiter seeing it does not use
    // it up for the other.
    for (const auto& task : {first, second}) {
        ASSERT_TRUE(task.IsFaulted());
        EXPECT_THROW(task.Result(), std::runtime_error);
    }
}

TEST_F(TaskTest, AnAwaiterWhoseSourceIsAbandonedIsDestroyedNotLeaked) {
    std::vector<std::string> log;
    {
        TaskCompletionSource<int> source;
        // With its task dropped, the suspended coroutine hangs on the source alone. When the
        // source dies without a result, the frame is destroyed and the log holds "destroyed" with
        // no "resumed" before it.
        AwaitWithProbe(source.GetTask(), &log); // the caller lets its task go at once
        EXPECT_TRUE(log.empty());
    }
    EXPECT_EQ(log, std::vector<std::string>{"destroyed"});
}

TEST_F(TaskTest, AnAwaiterWhoseTaskWasDroppedStillResumes) {
    std::vector<std::string> log;
    TaskCompletionSource<int> source;
    // Dropping the task does not cancel the coroutine: it still resumes with 5, and its frame goes
    // away only after the body has run to its end.
    AwaitWithProbe(source.GetTask(), &log);
    source.TrySetResult(5);
    EXPECT_EQ(log, (std::vector<std::string>{"resumed 5", "destroyed"}));
}

TEST_F(TaskTest, CompletionOnAForeignThreadResumesOnTheMainThreadNextFrame) {
    TaskCompletionSource<int> source;
    std::int32_t resumedOn = -1;
    // The target is passed as a parameter and not captured. This lambda is a temporary that is
    // gone by the time the coroutine resumes, so a capture would dangle, while parameters are kept
    // in the frame.
    auto awaiting = [](Task<int> task, std::int32_t* where) -> Task<void> {
        co_await task;
        *where = Ovra::Internal::Thread::GetCurrentThreadId();
    }(source.GetTask(), &resumedOn);
    // After the join the source is certainly complete, so an unfinished awaiter shows that
    // resumption waits for the main thread's next frame.
    std::thread([&] { source.TrySetResult(1); }).join();
    EXPECT_FALSE(awaiting.IsCompleted());
    host.Frame();
    EXPECT_TRUE(awaiting.IsCompleted());
    EXPECT_EQ(resumedOn, Ovra::Internal::Thread::MainThreadId());
}

TEST_F(TaskTest, DelayWaitsForRealTimeOnTheInstalledTimers) {
    auto delay = Ovra::Delay(0.5);
    // The two frames add up to 0.49 + 0.01 = 0.5, so the delay must end on reaching its limit, not
    // one frame later.
    host.Frame(0.49);
    EXPECT_FALSE(delay.IsCompleted());
    host.Frame(0.01);
    EXPECT_TRUE(delay.IsCompleted());
}

TEST_F(TaskTest, WhenAnyYieldsTheFirstToFinish) {
    TaskCompletionSource<int> slow;
    TaskCompletionSource<int> fast;
    auto any = Ovra::WhenAny(std::vector{slow.GetTask(), fast.GetTask()});
    // The second task in the list finishes first, so picking the winner by position would give 1.
    // WhenAny yields the winning task itself, which is why the value is read through two Result
    // calls.
    fast.TrySetResult(2);
    slow.TrySetResult(1);
    ASSERT_TRUE(any.IsCompleted());
    EXPECT_EQ(any.Result().Result(), 2);
}

TEST_F(TaskTest, WhenAllKeepsOrderAndFailsOnlyOnceEveryTaskEnded) {
    TaskCompletionSource<int> a;
    TaskCompletionSource<int> b;
    auto all = Ovra::WhenAll(std::vector{a.GetTask(), b.GetTask()});
    // The second task ends first, yet the values come out as 1, 2: they follow the input order and
    // not the order of completion.
    b.TrySetResult(2);
    EXPECT_FALSE(all.IsCompleted());
    a.TrySetResult(1);
    ASSERT_TRUE(all.IsCompleted());
    EXPECT_EQ(all.Result(), (std::vector<int>{1, 2}));

    TaskCompletionSource<int> failing;
    TaskCompletionSource<int> pending;
    auto failed = Ovra::WhenAll(std::vector{failing.GetTask(), pending.GetTask()});
    // The failure is held back while the other task is open, so that nothing is still running when
    // the caller hears of it.
    failing.TrySetException(std::make_exception_ptr(std::runtime_error("boom")));
    EXPECT_FALSE(failed.IsCompleted());
    pending.TrySetResult(3);
    EXPECT_TRUE(failed.IsFaulted());
}

// Expected error lines are 0 or 2, since a failure writes two entries: its message, then the
// context.
struct ForgetCase {
    const char* name;
    std::function<void()> start;
    std::size_t errorLines;
};

TEST_F(TaskTest, ForgottenTasksLogFailuresAsMessageThenContext) {
    const std::vector<ForgetCase> cases = {
        {"succeeds", [] { Ovra::Utils::NoAwait([] { return Task<int>::FromResult(1); }); }, 0},
        {"fails later",
         [] {
             // The wait of 0 makes the coroutine fail after NoAwait has returned, during the next
             // frame. The last case has no co_await and is no coroutine, so it throws straight
             // into NoAwait before there is a task.
             Ovra::Utils::NoAwait([]() -> Task<void> {
                 co_await Ovra::Delay(0);
                 throw std::runtime_error("load failed");
             });
         },
         2},
        {"throws before a task exists",
         [] { Ovra::Utils::NoAwait([]() -> Task<int> { throw std::runtime_error("load failed"); }); }, 2},
    };
    for (const auto& c : cases) {
        // Opened before the start, because two of the cases do their work while starting, and
        // renewed in each pass so that lines do not add up.
        Engine2D::ScopedLogCapture capture;
        c.start();
        host.Frame();
        const auto entries = capture.Sink().Entries();
        // Stops the test on a wrong count, so the entries are not indexed when fewer than two
        // exist.
        ASSERT_EQ(capture->Count(Engine2D::LogLevel::Error), c.errorLines) << c.name;
        if (c.errorLines == 2) {
            EXPECT_EQ(entries[0].message, "load failed") << c.name;
            // The context names the source file of the caller, which is how a forgotten task can
            // be traced back to the place that started it.
            EXPECT_NE(entries[1].message.find("TaskTest.cpp"), std::string::npos) << c.name;
        }
    }
}

} // namespace
