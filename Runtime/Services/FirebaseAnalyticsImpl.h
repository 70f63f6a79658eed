// Sends one event to Firebase Analytics within the SDK's limits on names and values.
#pragma once

#include "Runtime/Services/AnalyticsValue.h"
#include "Runtime/Services/IFirebaseSdk.h"

#include <memory>
#include <string>

namespace Ovra::Internal {

class FirebaseAnalyticsImpl {
public:
    static constexpr std::size_t MAX_NAME_LENGTH = 40;
    static constexpr std::size_t MAX_STRING_LENGTH = 100;

    explicit FirebaseAnalyticsImpl(std::shared_ptr<IFirebaseSdk> sdk) : _sdk(std::move(sdk)) {}

    // Names and keys keep their first 40 characters, strings their first 100; bools become 1 or 0. A value
    // of an unsupported type is left out with a warning.
    void LogEvent(const std::string& name, const AnalyticsParameters& pairs);

    // The first `count` characters (not bytes) of UTF-8 `text`.
    static std::string Cut(const std::string& text, std::size_t count);

private:
    std::shared_ptr<IFirebaseSdk> _sdk;
};

} // namespace Ovra::Internal
