// The Adjust plugin interface: the package's adapter for that native SDK.
#pragma once

#include "Runtime/Core/IPlugin.h"

namespace Ovra {

// Its operations arrive with the adapter; the plugin table only needs the interface.
class IAdjust : public IPlugin {};

} // namespace Ovra
