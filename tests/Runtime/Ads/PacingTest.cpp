// Cappers and retriers on the virtual real-time clock.
#include "Runtime/Ads/Objects/Capper.h"
#include "Runtime/Ads/Objects/LockCapper.h"
#include "Runtime/Ads/Objects/NullRetrier.h"
#include "Runtime/Ads/Objects/RealTimeWait.h"
#include "Runtime/Ads/Objects/Retrier.h"
#include "support/FakeAds.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Tests the timing parts on their own, without ads: cappers that block for an interval or while
// locked, the conversion of settings to wait times, and the retry loop. Time moves just when a
// test runs the host, so each wait can be checked right before and after its end. Retry tests hand
// Process a callback that notes its runs. Several tests destroy an object in the middle of a wait,
// which the pending wait has to survive.
class PacingTest : public ::testing::Test {
protected:
    AdsTest::AdHost host;
};

TEST_F(PacingTest, ACapperClearsOnTheEarliestWaitSoASecondCapDoesNotExtendIt) {
    Ovra::Capper capper(10.0f);
    capper.Cap();
    host.Run(6.0);
    // This wait would end at 16 s. The one started at 0 s ends at 10 s and clears the capper for
    // both.
    capper.Cap();
    EXPECT_TRUE(capper.IsCapped());
    host.Run(3.999);
    EXPECT_TRUE(capper.IsCapped());
    host.Run(0.001);
    EXPECT_FALSE(capper.IsCapped()) << "the first wait ended at 10 s";
}

TEST_F(PacingTest, ALockHoldsACapperCappedWhateverItsInterval) {
    Ovra::Capper capper(0.1f);
    capper.Lock();
    capper.Cap();
    // The 0.1 s wait is long over by now, so the lock alone keeps the capper closed, and Unlock
    // opens it at once.
    host.Run(1.0);
    EXPECT_TRUE(capper.IsCapped());
    capper.Unlock();
    EXPECT_FALSE(capper.IsCapped());
}

// There is no timer here: Cap marks the end of what Lock began, so without a lock it does nothing.
TEST_F(PacingTest, ALockCapperCapsOnlyWhileLockedAndCapUnlocksIt) {
    Ovra::LockCapper capper;
    capper.Cap();
    EXPECT_FALSE(capper.IsCapped());
    capper.Lock();
    EXPECT_TRUE(capper.IsCapped());
    capper.Cap();
    EXPECT_FALSE(capper.IsCapped());
    capper.Lock();
    capper.Unlock();
    EXPECT_FALSE(capper.IsCapped());
}

TEST_F(PacingTest, ACapperThatGoesWhileWaitingIsNotTouchedLater) {
    auto capper = std::make_unique<Ovra::Capper>(1.0f);
    capper->Cap();
    capper.reset();
    host.Run(2.0); // the sanitizers catch a write to the freed capper
    SUCCEED();
}

TEST(RealTimeWaitTest, SettingsAreTruncatedToWholeMillisecondsAndBadOnesCannotStall) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // 0.7f is stored slightly below 0.7, yet must give 700 ms and not 699. Negative and NaN
    // settings become no wait, and huge ones are held to one day.
    const std::vector<std::pair<float, double>> cases = {{0.7f, 0.7},  {0.1f, 0.1}, {1.2345f, 1.234},
                                                         {-3.0f, 0.0}, {nan, 0.0},  {1e30f, 86400.0}};
    for (const auto& [seconds, expected] : cases) {
        EXPECT_NEAR(Ovra::Internal::RealTimeWait::WholeMilliseconds(seconds), expected, 1e-9) << seconds;
    }
}

// Records when each attempt ran; the attempts answer from a list, then true.
struct Attempts {
    Ovra::Task<bool> Run() {
        times.push_back(host->host.clock.Now());
        // The time is added first, so the count includes the current attempt: with failures = 5,
        // attempts 1 to 5 fail and the sixth succeeds.
        const bool result = times.size() <= failures ? false : true;
        return Ovra::Task<bool>::FromResult(result);
    }
    AdsTest::AdHost* host;
    std::size_t failures;
    std::vector<double> times;
};

// The first gap is counted from clock 0, so the loop must start there: times 1, 3, 7 give gaps 1,
// 2, 4.
std::vector<double> Gaps(const std::vector<double>& times) {
    std::vector<double> gaps;
    double previous = 0.0;
    for (const double time : times) {
        // Hundredths: the clock moves in 1 ms frames, so a timer may fire one frame late.
        gaps.push_back(std::round((time - previous) * 100.0) / 100.0);
        previous = time;
    }
    return gaps;
}

TEST_F(PacingTest, RetryDelaysGrowByTheMultiplierUpToTheLimit) {
    Ovra::Retrier retrier(1.0f, 2.0f, 8.0f);
    Attempts attempts{&host, 5, {}};
    auto loop = retrier.Process([&] { return attempts.Run(); });
    // The sixth attempt, at 31 s, succeeds and ends the loop well inside the 40 s.
    host.RunFor(40.0);
    ASSERT_TRUE(loop.IsCompleted());
    EXPECT_EQ(Gaps(attempts.times), (std::vector<double>{1, 2, 4, 8, 8, 8}));
}

TEST_F(PacingTest, OneRetryLoopAtATimeAndStopEndsItAtTheNextWakeUp) {
    Ovra::Retrier retrier(1.0f, 2.0f, 8.0f);
    Attempts attempts{&host, 100, {}};
    auto loop = retrier.Process([&] { return attempts.Run(); });
    auto second = retrier.Process([&] { return attempts.Run(); });
    EXPECT_TRUE(second.IsCompleted()) << "a second loop returns at once";
    host.RunFor(1.5);
    EXPECT_EQ(attempts.times.size(), 1u);
    // Stop does not cut the current wait short. The loop wakes at 3 s, sees that it was stopped
    // and ends without calling the work.
    retrier.Stop();
    host.RunFor(10.0);
    EXPECT_TRUE(loop.IsCompleted());
    EXPECT_EQ(attempts.times.size(), 1u) << "stopped without another attempt";

    auto again = retrier.Process([&] { return attempts.Run(); });
    // The new loop starts again with the 1 s delay instead of the 2 s reached before; the extra 10
    // ms allow for a timer firing a frame late.
    host.RunFor(1.01);
    EXPECT_EQ(attempts.times.size(), 2u) << "a stopped retrier can loop again";
    retrier.Stop();
    host.RunFor(2.0);
    EXPECT_TRUE(again.IsCompleted());
}

// The exception passes through to the loop's task. The retrier must also be free again afterwards,
// or the next Process would return at once without running its work.
TEST_F(PacingTest, AFailingAttemptEndsTheLoopSoALaterOneCanStart) {
    Ovra::Retrier retrier(1.0f, 2.0f, 8.0f);
    auto loop = retrier.Process([] {
        return Ovra::Task<bool>::FromException(std::make_exception_ptr(std::runtime_error("bridge gone")));
    });
    host.RunFor(1.0);
    ASSERT_TRUE(loop.IsFaulted());
    int runs = 0;
    auto next = retrier.Process([&] {
        ++runs;
        return Ovra::Task<bool>::FromResult(true);
    });
    host.RunFor(1.01);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(next.IsCompleted());
}

TEST_F(PacingTest, ARetrierThatGoesMidLoopRunsNoMoreAttempts) {
    auto retrier = std::make_unique<Ovra::Retrier>(1.0f, 2.0f, 8.0f);
    int runs = 0;
    auto loop = retrier->Process([&] {
        ++runs;
        return Ovra::Task<bool>::FromResult(false);
    });
    host.RunFor(1.0);
    // The loop is waiting for its second attempt, due at 3 s. On waking it must notice that the
    // retrier is gone and complete without touching it.
    retrier.reset();
    host.RunFor(5.0);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(loop.IsCompleted());
}

// The loop counts as finished without the work being called, which lets code that expects a
// retrier run with retries switched off.
TEST_F(PacingTest, TheNullRetrierNeverRunsTheWork) {
    Ovra::NullRetrier retrier;
    int runs = 0;
    auto loop = retrier.Process([&] {
        ++runs;
        return Ovra::Task<bool>::FromResult(true);
    });
    retrier.Stop();
    host.RunFor(2.0);
    EXPECT_TRUE(loop.IsCompleted());
    EXPECT_EQ(runs, 0);
}

} // namespace
