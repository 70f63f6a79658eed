// Load race.
#include "Runtime/Ads/Objects/FirstTrue.h"

#include "Runtime/Core/TaskCompletionSource.h"

#include <cstddef>
#include <exception>
#include <memory>

namespace Ovra::Internal {

namespace {

// Collects the outcomes of several load attempts into one task. Each attempt gets a completion
// callback, and the callbacks share one Race, which they keep alive until the last has run. Finish
// settles the winner on the first true; the final attempt to end settles it with a failure or
// false if nothing did before.
struct Race {
    explicit Race(std::size_t count) : failures(count) {}

    void Finish(std::size_t index, const Task<bool>& attempt) {
        if (attempt.IsFaulted()) {
            failures[index] = attempt.Exception();
        } else if (attempt.Result()) {
            winner.TrySetResult(true);
        }
        if (++finished < failures.size()) {
            return;
        }
        for (const auto& failure : failures) {
            if (failure) {
                winner.TrySetException(failure);
                return;
            }
        }
        winner.TrySetResult(false);
    }

    TaskCompletionSource<bool> winner;
    std::vector<std::exception_ptr> failures;
    std::size_t finished = 0;
};

} // namespace

Task<bool> FirstTrue::Of(const std::vector<Task<bool>>& attempts) {
    // Without attempts no callback would ever run, and the winner's task would never complete.
    if (attempts.empty()) {
        return Task<bool>::FromResult(false);
    }
    auto race = std::make_shared<Race>(attempts.size());
    for (std::size_t index = 0; index < attempts.size(); ++index) {
        const auto& attempt = attempts[index];
        // The attempt is captured by value because the caller's list may be gone when it
        // completes.
        attempt.OnCompleted([race, index, attempt] { race->Finish(index, attempt); });
    }
    return race->winner.GetTask();
}

} // namespace Ovra::Internal
