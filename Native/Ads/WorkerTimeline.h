// Real time on a native thread of its own, as an SDK's background work.
#pragma once

#include "Native/Ads/IAdTimeline.h"
#include "Native/NativeWorker.h"

namespace Native {

class WorkerTimeline final : public IAdTimeline {
public:
    void After(double delaySeconds, std::function<void()> job) override {
        _worker.Post(std::move(job), delaySeconds);
    }

private:
    NativeWorker _worker;
};

} // namespace Native
