// Real time on a native thread of its own, as an SDK's background work; events leave through the desktop
// transport's thread, as a phone's would.
#pragma once

#include "Native/Ads/IAdTimeline.h"
#include "Native/DesktopMessageBridge.h"
#include "Native/NativeWorker.h"

#include <memory>

namespace Native {

class WorkerTimeline final : public IAdTimeline {
public:
    explicit WorkerTimeline(std::shared_ptr<DesktopMessageBridge> transport)
        : _transport(std::move(transport)) {}
    void After(double delaySeconds, std::function<void()> job) override {
        _worker.Post(std::move(job), delaySeconds);
    }
    void Send(const std::string& tag, const std::string& message) override { _transport->Send(tag, message); }

private:
    std::shared_ptr<DesktopMessageBridge> _transport;
    // Last: stopped first, so no job runs against the transport once this timeline goes.
    NativeWorker _worker;
};

} // namespace Native
