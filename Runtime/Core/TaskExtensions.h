// Failure logging for tasks nobody waits for.
#pragma once

#include "Runtime/Core/Task.h"

#include <source_location>
#include <string>

namespace Ovra {

class TaskExtensions {
public:
    // When `task` fails, writes two error lines: the failure's message, then where the task was let go.
    // C++ failures carry no stack trace, so the second line names the caller that forgot the task.
    template <class T>
    static void Forget(const Task<T>& task, std::source_location where = std::source_location::current()) {
        task.OnCompleted([task, context = Describe(where)] {
            if (task.IsFaulted()) {
                LogFailure(task.Exception(), context);
            }
        });
    }

private:
    static std::string Describe(const std::source_location& where);
    static void LogFailure(const std::exception_ptr& failure, const std::string& context);
};

} // namespace Ovra
