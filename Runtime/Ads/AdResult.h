// How a full-screen ad's show ended; the values are shared with analytics.
#pragma once

#include "Runtime/Core/NamedEnum.h"

namespace Ovra {

// Failed = 0, Canceled = 1, Completed = 2, NotInitialized = 3, NotConfigured = 4, Capped = 5, NoInternet = 6,
// NotLoaded = 7.
OVRA_NAMED_ENUM(AdResult, "null", Failed, Canceled, Completed, NotInitialized, NotConfigured, Capped,
                NoInternet, NotLoaded)

} // namespace Ovra
