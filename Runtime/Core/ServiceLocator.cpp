// The one registry of the process.
#include "Runtime/Core/ServiceLocator.h"

namespace Ovra {

Internal::ServiceLocatorImpl& ServiceLocator::Impl() {
    static Internal::ServiceLocatorImpl _impl;
    return _impl;
}

} // namespace Ovra
