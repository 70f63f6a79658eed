// The package logger: writes "tag: message" as information lines of the engine log.
#pragma once

#include "Runtime/Core/ILogger.h"

#include <string>

namespace Ovra::Internal {

class Logger final : public ILogger {
public:
    explicit Logger(std::string tag) : _tag(std::move(tag)) {}
    LogLevel GetLogLevel() const override { return _logLevel; }
    void Debug(std::string_view message) override;

private:
    std::string _tag;
    // Fixed: the package has no switch for it.
    LogLevel _logLevel = LogLevel::Verbose;
};

} // namespace Ovra::Internal
