// The native thread component: "initialize" hands it the callbacks through which it runs queued actions.
#pragma once

#include <cstdint>
#include <memory>

namespace Ovra::Internal {

class IThreadCallback {
public:
    virtual ~IThreadCallback() = default;
    // "runOnMainThreadCallback": run the next action of the instant queue.
    virtual void RunOnMainThreadCallback() = 0;
    // "runOnMainThreadDelayedCallback": run the action stored under `key` in the delayed queue.
    virtual void RunOnMainThreadDelayedCallback(std::int32_t key) = 0;
};

class IThreadImpl {
public:
    virtual ~IThreadImpl() = default;
    virtual void Initialize(std::shared_ptr<IThreadCallback> callback) = 0;
};

} // namespace Ovra::Internal
