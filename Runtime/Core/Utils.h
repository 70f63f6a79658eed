// Small shared helpers: fire-and-forget and the bool texts of the native side.
#pragma once

#include "Runtime/Core/TaskExtensions.h"

#include <exception>
#include <source_location>
#include <string>
#include <string_view>
#include <utility>

namespace Ovra {

class Utils {
public:
    // Starts the operation and does not wait for it; a failure is logged, even one thrown before the task
    // exists.
    template <class F>
    static void NoAwait(F&& start, std::source_location where = std::source_location::current()) {
        using TaskType = decltype(start());
        TaskType task = [&]() -> TaskType {
            try {
                return std::forward<F>(start)();
            } catch (...) {
                return TaskType::FromException(std::current_exception());
            }
        }();
        TaskExtensions::Forget(task, where);
    }

    static std::string ToString(bool value) { return value ? "true" : "false"; }
    // Only exactly "true" is true.
    static bool ToBool(std::string_view text) { return text == "true"; }
};

} // namespace Ovra
