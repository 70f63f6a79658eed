// Failure logging for forgotten tasks.
#include "Runtime/Core/TaskExtensions.h"

#include "Engine2D/Log.h"

#include <exception>

namespace Ovra {

// Turns the place where a task was let go into text, and logs a failure's message followed by that
// text.
std::string TaskExtensions::Describe(const std::source_location& where) {
    return std::string("at ") + where.function_name() + " (" + where.file_name() + ":" +
           std::to_string(where.line()) + ")";
}

void TaskExtensions::LogFailure(const std::exception_ptr& failure, const std::string& context) {
    std::string message = "unknown failure";
    try {
        // An exception_ptr can only be read by rethrowing it; anything not derived from
        // std::exception keeps the default message.
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
    }
    Engine2D::Log::Error(message);
    Engine2D::Log::Error(context);
}

} // namespace Ovra
