// How a full-screen ad's show ended; the values are shared with analytics.
#pragma once

namespace Ovra {

enum class AdResult {
    Failed = 0,
    Canceled = 1,
    Completed = 2,
    NotInitialized = 3,
    NotConfigured = 4,
    Capped = 5,
    NoInternet = 6,
    NotLoaded = 7,
};

} // namespace Ovra
