// Something observers can register with, each under an id of its own.
#pragma once

#include <cstdint>

namespace Ovra {

template <class T>
class IObserverManager {
public:
    virtual ~IObserverManager() = default;
    virtual std::int32_t AddObserver(T observer) = 0;
    // True when an observer was removed.
    virtual bool RemoveObserver(std::int32_t id) = 0;
};

} // namespace Ovra
