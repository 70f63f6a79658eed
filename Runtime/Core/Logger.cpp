// Package logger.
#include "Runtime/Core/Logger.h"

#include "Engine2D/Log.h"

namespace Ovra::Internal {

// Drops the message once the level is above Warning; at the fixed Verbose (0) every message
// passes.
void Logger::Debug(std::string_view message) {
    if (_logLevel <= LogLevel::Warning) {
        std::string line = _tag;
        line += ": ";
        line += message;
        Engine2D::Log::Info(line);
    }
}

} // namespace Ovra::Internal
