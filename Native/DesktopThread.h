// The desktop native thread component: keeps the package's callbacks for actions it arranges itself.
#pragma once

#include "Native/MessageRecorder.h"
#include "Runtime/Core/IThreadImpl.h"

#include <memory>
#include <mutex>

namespace Native {

class DesktopThread final : public Ovra::Internal::IThreadImpl {
public:
    explicit DesktopThread(std::shared_ptr<MessageRecorder> recorder) : _recorder(std::move(recorder)) {}
    void Initialize(std::shared_ptr<Ovra::Internal::IThreadCallback> callback) override {
        _recorder->Record("initialize", "TarnThread");
        std::lock_guard lock(_lock);
        _callback = std::move(callback);
    }
    // The callbacks, for a native job that has queued an action (none has so far on the desktop).
    std::shared_ptr<Ovra::Internal::IThreadCallback> Callback() const {
        std::lock_guard lock(_lock);
        return _callback;
    }

private:
    std::shared_ptr<MessageRecorder> _recorder;
    mutable std::mutex _lock;
    std::shared_ptr<Ovra::Internal::IThreadCallback> _callback;
};

} // namespace Native
