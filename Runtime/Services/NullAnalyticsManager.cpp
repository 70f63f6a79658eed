// Analytics events as log lines.
#include "Runtime/Services/NullAnalyticsManager.h"

#include <fmt/format.h>
#include <type_traits>

namespace Ovra {

namespace {

// Turns analytics events into text for the log manager. Initialize starts that manager and then
// raises _initialized; from then on LogEvent has Describe build the line, with ToText rendering
// each parameter value.
std::string ToText(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                return "null";
            } else if constexpr (std::is_same_v<V, bool>) {
                return v ? "true" : "false";
            } else if constexpr (std::is_same_v<V, std::string>) {
                return v;
            } else {
                return fmt::format("{}", v);
            }
        },
        value);
}

} // namespace

Task<bool> NullAnalyticsManager::Initialize() {
    // The first call stores the task and later calls return the stored one, so start-up runs once.
    if (!_initializer) {
        _initializer = InitializeImpl(shared_from_this());
    }
    return *_initializer;
}

// Static with self by value: the coroutine keeps the manager alive while it is suspended.
Task<bool> NullAnalyticsManager::InitializeImpl(std::shared_ptr<NullAnalyticsManager> self) {
    co_await self->_logManager->Initialize();
    // Set after the await, so no event reaches a log manager that is still starting.
    self->_initialized = true;
    co_return true;
}

std::string NullAnalyticsManager::Describe(const IAnalyticsEvent& analyticsEvent) {
    std::string text = "[" + analyticsEvent.EventName() + "]";
    for (const auto& [key, value] : analyticsEvent.Parameters()) {
        text += " [" + key + "=" + ToText(value) + "]";
    }
    return text;
}

void NullAnalyticsManager::LogEvent(std::shared_ptr<const IAnalyticsEvent> analyticsEvent) {
    if (!_initialized || !analyticsEvent) {
        return;
    }
    _logManager->Log(Describe(*analyticsEvent), "LogEvent", "Runtime/Services/NullAnalyticsManager", 83);
}

} // namespace Ovra
