// Undo actions for registrations, run together by Clear or when the handle goes.
#pragma once

#include "Runtime/Core/IObserverManager.h"
#include "Runtime/Core/ScopeGuard.h"

#include <functional>
#include <memory>
#include <vector>

namespace Ovra {

template <class T>
class ObserverBinder;

class ObserverHandle {
public:
    ObserverHandle() = default;
    ObserverHandle(const ObserverHandle&) = delete;
    ObserverHandle& operator=(const ObserverHandle&) = delete;
    ~ObserverHandle() { Clear(); }

    template <class T>
    ObserverBinder<T> Bind(const std::shared_ptr<IObserverManager<T>>& manager) {
        return ObserverBinder<T>(*this, manager);
    }
    void Add(std::function<void()> rollback);
    // Disposes every guard in insertion order, then forgets them.
    void Clear();

private:
    std::vector<ScopeGuard> _guards;
};

// Registers observers on one manager; each registration is undone through the handle. The undo holds the
// manager weakly, so a manager that is already gone is simply skipped.
template <class T>
class ObserverBinder {
public:
    ObserverBinder(ObserverHandle& handle, std::weak_ptr<IObserverManager<T>> manager)
        : _handle(&handle), _manager(std::move(manager)) {}

    ObserverBinder& AddObserver(T observer) {
        const auto manager = _manager.lock();
        if (!manager) {
            return *this;
        }
        const std::int32_t id = manager->AddObserver(std::move(observer));
        _handle->Add([weak = _manager, id] {
            if (const auto alive = weak.lock()) {
                alive->RemoveObserver(id);
            }
        });
        return *this;
    }

private:
    ObserverHandle* _handle;
    std::weak_ptr<IObserverManager<T>> _manager;
};

} // namespace Ovra
