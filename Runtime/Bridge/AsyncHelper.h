// Single-flight pending result: one native request at a time, its outcome shared by every caller.
#pragma once

#include "Runtime/Bridge/IAsyncHelper.h"
#include "Runtime/Core/TaskCompletionSource.h"

#include <exception>
#include <optional>
#include <utility>

namespace Ovra::Internal {

// Main-thread only.
template <class T>
class AsyncHelper final : public IAsyncHelper<T> {
public:
    bool IsProcessing() const override { return _isProcessing; }

    // Idle: starts a request by running `processor`. Busy: `processor` is not run. Either way the task of the
    // outstanding request is returned. A processor that throws fails that task and leaves the helper idle,
    // so a later request can still be made.
    Task<T> Process(std::function<void()> processor, std::function<void(const T&)> finalizer) override {
        if (_isProcessing) {
            return _source->GetTask();
        }
        _source.emplace();
        _finalizer = std::move(finalizer);
        _isProcessing = true;
        auto task = _source->GetTask();
        try {
            processor();
        } catch (...) {
            auto source = Finish();
            source.TrySetException(std::current_exception());
        }
        return task;
    }

    // Runs the finalizer, then completes the request; ignored when nothing is outstanding. The helper is idle
    // again before the waiting callers resume, so one of them may start the next request at once.
    void Resolve(T result) override {
        if (!_isProcessing) {
            return;
        }
        if (_finalizer) {
            _finalizer(result);
        }
        auto source = Finish();
        source.TrySetResult(std::move(result));
    }

private:
    TaskCompletionSource<T> Finish() {
        auto source = std::move(*_source);
        _source.reset();
        _finalizer = nullptr;
        _isProcessing = false;
        return source;
    }

    std::optional<TaskCompletionSource<T>> _source;
    std::function<void(const T&)> _finalizer;
    bool _isProcessing = false;
};

} // namespace Ovra::Internal
