// A waterfall of ads of one format, in priority order.
#pragma once

#include <memory>

namespace Ovra {

template <class T>
class IMultiAd {
public:
    virtual ~IMultiAd() = default;
    virtual void AddItem(std::shared_ptr<T> item) = 0;
};

} // namespace Ovra
