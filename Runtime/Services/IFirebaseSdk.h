// The Firebase SDK operations the package relies on; an SDK is found at run time, never linked.
#pragma once

#include "Runtime/Core/Task.h"
#include "Runtime/Services/FirebaseTypes.h"

#include <string>
#include <vector>

namespace Ovra {

// Its tasks may complete on any thread; awaiting them resumes on the main thread.
class IFirebaseSdk {
public:
    virtual ~IFirebaseSdk() = default;

    // Application.
    virtual Task<DependencyStatus> CheckAndFixDependenciesAsync() = 0;
    // Touching the default application creates it.
    virtual void TouchDefaultInstance() = 0;

    // Analytics.
    virtual void LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters) = 0;

    // Crash reporting.
    virtual void CrashlyticsLog(const std::string& text) = 0;

    // Remote configuration.
    virtual ConfigInfo RemoteConfigInfo() = 0;
    virtual Task<void> SetDefaultsAsync(const RemoteConfigDefaults& defaults) = 0;
    virtual Task<void> FetchAsync(double cacheExpirationSeconds) = 0;
    virtual Task<bool> ActivateAsync() = 0;
    virtual ConfigValue GetValue(const std::string& key) = 0;
};

} // namespace Ovra
