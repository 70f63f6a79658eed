// The package logger's interface and its levels.
#pragma once

#include <string_view>

namespace Ovra {

enum class LogLevel {
    Verbose = 0,
    Debug = 1,
    Info = 2,
    Warning = 3,
    Error = 4,
};

class ILogger {
public:
    virtual ~ILogger() = default;
    virtual LogLevel GetLogLevel() const = 0;
    virtual void Debug(std::string_view message) = 0;
};

} // namespace Ovra
