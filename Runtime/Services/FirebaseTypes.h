// The values the Firebase SDK's operations exchange with the package.
#pragma once

#include "Runtime/Core/NamedEnum.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Ovra {

// Named as the SDK's start-up log line shows them; a value outside the list reads as UnavailableOther.
OVRA_NAMED_ENUM(DependencyStatus, "UnavailableOther", Available, UnavailableDisabled, UnavailableInvalid,
                UnavailableMissing, UnavailablePermission, UnavailableUpdaterequired, UnavailableUpdating,
                UnavailableOther)

enum class LastFetchStatus {
    Success,
    Failure,
    Pending,
};

// One analytics parameter as the SDK takes it.
struct FirebaseParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;
};

// A remote value with the SDK's typed readings of it.
struct ConfigValue {
    bool BooleanValue = false;
    double DoubleValue = 0.0;
    std::string StringValue;
};

struct ConfigInfo {
    // Unix time of the last fetch, in milliseconds; 0 when nothing was ever fetched.
    std::int64_t FetchTimeMilliseconds = 0;
    Ovra::LastFetchStatus LastFetchStatus = Ovra::LastFetchStatus::Pending;
};

using RemoteConfigDefault = std::variant<bool, double, std::string>;
using RemoteConfigDefaults = std::map<std::string, RemoteConfigDefault>;

} // namespace Ovra
