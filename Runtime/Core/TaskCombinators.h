// Waiting on real time and on several tasks: `Delay`, `WhenAny`, `WhenAll`.
#pragma once

#include "Runtime/Core/TaskCompletionSource.h"

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Ovra {

// Completes after `seconds` of real time on the installed timer queue (main thread only).
Task<void> Delay(double seconds);

// Completes with the first of `tasks` to complete, failed or not. Throws std::invalid_argument when empty.
template <class T>
Task<Task<T>> WhenAny(const std::vector<Task<T>>& tasks) {
    if (tasks.empty()) {
        throw std::invalid_argument("WhenAny needs at least one task");
    }
    TaskCompletionSource<Task<T>> first;
    for (const auto& task : tasks) {
        task.OnCompleted([first, task] { first.TrySetResult(task); });
    }
    return first.GetTask();
}

// Completes when every task has; fails with the first failure in list order if any failed.
template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<T> results;
    results.reserve(tasks.size());
    for (const auto& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            // Keep waiting so that no operation is still running when the combined task fails.
        }
    }
    for (const auto& task : tasks) {
        results.push_back(task.Result());
    }
    co_return results;
}

inline Task<void> WhenAll(std::vector<Task<void>> tasks) {
    for (const auto& task : tasks) {
        try {
            co_await task;
        } catch (...) {
        }
    }
    for (const auto& task : tasks) {
        task.Result();
    }
}

} // namespace Ovra
