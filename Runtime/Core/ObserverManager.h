// The observer registry every ad object builds on: ids never reused, events to every observer in id order.
#pragma once

#include "Runtime/Core/IObserverManager.h"

#include <functional>
#include <map>
#include <vector>

namespace Ovra {

template <class T>
class ObserverManager : public IObserverManager<T> {
public:
    std::int32_t AddObserver(T observer) override {
        const std::int32_t id = _counter++;
        _observers.emplace(id, std::move(observer));
        return id;
    }

    bool RemoveObserver(std::int32_t id) override { return _observers.erase(id) > 0; }

    // Calls `dispatcher` for each observer registered when the event starts, in id (= registration) order.
    // An observer removed by an earlier call is skipped; one added during the event hears the next event.
    // A failing call ends the event and the failure passes to the caller.
    void DispatchEvent(const std::function<void(T&)>& dispatcher) {
        std::vector<std::int32_t> ids;
        ids.reserve(_observers.size());
        for (const auto& entry : _observers) {
            ids.push_back(entry.first);
        }
        for (const std::int32_t id : ids) {
            const auto found = _observers.find(id);
            if (found == _observers.end()) {
                continue;
            }
            // A copy, so an observer that removes itself is not destroyed while it runs.
            T observer = found->second;
            dispatcher(observer);
        }
    }

private:
    std::int32_t _counter = 0;
    std::map<std::int32_t, T> _observers;
};

} // namespace Ovra
