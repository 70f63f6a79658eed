// Single-flight requests and the shared full-screen displayer.
#include "Runtime/Bridge/AsyncHelper.h"

#include "Runtime/Bridge/MediationManager.h"

#include <gtest/gtest.h>

namespace {

using Ovra::Internal::AsyncHelper;

// The second caller's request and finalizer are both discarded: requests stays at 1 and "second
// finalizer" never reaches the list. Joining an open request shares only its result, so a
// finalizer counts on being used only by the call that sends.
TEST(AsyncHelperTest, CallersDuringARequestShareItAndNoSecondRequestIsSent) {
    AsyncHelper<int> helper;
    int requests = 0;
    std::vector<std::string> order;
    auto first = helper.Process([&] { ++requests; },
                                [&](const int& r) { order.push_back("finalizer " + std::to_string(r)); });
    auto second =
        helper.Process([&] { ++requests; }, [&](const int&) { order.push_back("second finalizer"); });
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(helper.IsProcessing());
    // Registered before Resolve so that the list can show the order: the finalizer runs first, and
    // awaiters resume with its effects already in place.
    first.OnCompleted([&] { order.push_back("resumed"); });
    helper.Resolve(3);
    EXPECT_FALSE(helper.IsProcessing());
    EXPECT_EQ(first.Result(), 3);
    EXPECT_EQ(second.Result(), 3);
    EXPECT_EQ(order, (std::vector<std::string>{"finalizer 3", "resumed"}));
    helper.Resolve(4); // nothing outstanding: ignored
    EXPECT_EQ(first.Result(), 3);
}

TEST(AsyncHelperTest, AnAwaiterCanStartTheNextRequestWhenResumed) {
    AsyncHelper<int> helper;
    int requests = 0;
    auto first = helper.Process([&] { ++requests; }, {});
    // A finished placeholder, so the later check that next is unfinished can pass only if the
    // callback replaced it.
    Ovra::Task<int> next = Ovra::Task<int>::FromResult(0);
    // This runs inside Resolve(1), so the helper must already be idle by then. If it still counted
    // as busy, the call would join the finished request and requests would stay at 1.
    first.OnCompleted([&] { next = helper.Process([&] { ++requests; }, {}); });
    helper.Resolve(1);
    EXPECT_EQ(requests, 2);
    EXPECT_FALSE(next.IsCompleted());
    helper.Resolve(2);
    EXPECT_EQ(next.Result(), 2);
}

TEST(AsyncHelperTest, AFailingRequestFailsItsTaskAndLeavesTheHelperIdle) {
    AsyncHelper<int> helper;
    // The exception does not leave Process but is stored in the returned task, so callers have one
    // place to look for failures.
    auto failed = helper.Process([] { throw std::runtime_error("native call failed"); }, {});
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_FALSE(helper.IsProcessing());
}

TEST(MediationManagerTest, EveryoneSharesOneDisplayer) {
    auto& displayer = Ovra::Internal::MediationManager::Instance().AdDisplayer();
    EXPECT_EQ(&displayer, &Ovra::Internal::MediationManager::Instance().AdDisplayer());
    // The displayer lives as long as the process, so the request opened here must be resolved
    // before the test ends, or a later show would join it.
    auto interstitial = displayer.Process([] {}, {});
    auto rewarded = displayer.Process([] { FAIL() << "a second show must not be sent"; }, {});
    displayer.Resolve(Ovra::AdResult::Completed);
    EXPECT_EQ(rewarded.Result(), Ovra::AdResult::Completed);
    EXPECT_EQ(interstitial.Result(), Ovra::AdResult::Completed);
}

} // namespace
