// The native worker runs jobs in due order and ends cleanly, also when one of its jobs owns it last.
#include "Native/NativeWorker.h"

#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using namespace std::chrono_literals;

TEST(NativeWorker, RunsJobsInDueOrder) {
    std::vector<int> order;
    std::promise<void> done;
    {
        Native::NativeWorker worker;
        worker.Post([&] { order.push_back(3); }, 0.05);
        worker.Post([&] { order.push_back(1); });
        worker.Post([&] { order.push_back(2); });
        worker.Post([&] { done.set_value(); }, 0.06);
        ASSERT_EQ(done.get_future().wait_for(5s), std::future_status::ready);
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

// Says when it is gone; declared before the worker in a service, so it goes once the worker has ended.
struct Farewell {
    std::promise<void> gone;
    ~Farewell() { gone.set_value(); }
};

struct Service {
    Farewell farewell;
    Native::NativeWorker worker;
};

// A service whose last owner is a job on its own worker (a callback finishing at shut-down) is destroyed on
// that worker's thread; joining there would end the program.
TEST(NativeWorker, AJobHoldingTheLastOwnerOfItsWorkerEndsIt) {
    auto service = std::make_shared<Service>();
    auto gone = service->farewell.gone.get_future();
    service->worker.Post([owner = service] { std::this_thread::sleep_for(20ms); }, 0.01);
    service.reset();
    EXPECT_EQ(gone.wait_for(5s), std::future_status::ready);
}

} // namespace
