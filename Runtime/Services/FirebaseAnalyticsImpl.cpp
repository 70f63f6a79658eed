// Event conversion for the Firebase Analytics SDK.
#include "Runtime/Services/FirebaseAnalyticsImpl.h"

#include "Engine2D/Log.h"

#include <optional>
#include <type_traits>

namespace Ovra::Internal {

namespace {

using SdkValue = decltype(FirebaseParameter::value);

// Turns an event's ordered parameters into the SDK's own list and sends it in one call. LogEvent
// shortens the names, Convert maps each value to a 64-bit integer, a double or a shortened string,
// and Cut does the shortening for both. A value Convert cannot map costs the event that parameter,
// not the whole event.
std::optional<SdkValue> Convert(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& v) -> std::optional<SdkValue> {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, bool>) {
                return SdkValue(std::int64_t{v ? 1 : 0});
            } else if constexpr (std::is_same_v<V, std::int32_t> || std::is_same_v<V, std::int64_t>) {
                return SdkValue(static_cast<std::int64_t>(v));
            } else if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>) {
                return SdkValue(static_cast<double>(v));
            } else if constexpr (std::is_same_v<V, std::string>) {
                return SdkValue(FirebaseAnalyticsImpl::Cut(v, FirebaseAnalyticsImpl::MAX_STRING_LENGTH));
            } else {
                return std::nullopt;
            }
        },
        value);
}

bool IsContinuationByte(char c) {
    // UTF-8 continuation bytes have the form 10xxxxxx: in "é" (C3 A9), A9 matches and C3 does not.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

std::string FirebaseAnalyticsImpl::Cut(const std::string& text, std::size_t count) {
    std::size_t end = 0;
    // Each pass takes one byte and then its continuation bytes, so a character is never split.
    // "añb" with count 2 ends at byte 3 and gives "añ"; text shorter than count comes back whole.
    for (std::size_t characters = 0; end < text.size() && characters < count; ++characters) {
        ++end;
        while (end < text.size() && IsContinuationByte(text[end])) {
            ++end;
        }
    }
    return text.substr(0, end);
}

void FirebaseAnalyticsImpl::LogEvent(const std::string& name, const AnalyticsParameters& pairs) {
    const std::string eventName = Cut(name, MAX_NAME_LENGTH);
    std::vector<FirebaseParameter> parameters;
    parameters.reserve(pairs.size());
    for (const auto& [key, value] : pairs) {
        auto converted = Convert(value);
        if (!converted) {
            // The warning shows the key uncut, as the event declared it.
            Engine2D::Log::Warning("FirebaseAnalyticsImpl: the parameter " + key + " of " + eventName +
                                   " has an unsupported type and is left out");
            continue;
        }
        parameters.push_back({Cut(key, MAX_NAME_LENGTH), std::move(*converted)});
    }
    _sdk->LogEvent(eventName, parameters);
}

} // namespace Ovra::Internal
