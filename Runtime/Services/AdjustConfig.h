// The start-up settings of the Adjust SDK; setters chain.
#pragma once

#include <string>

namespace Ovra {

// Holds the settings that Adjust::Initialize sends to the native side. The enum numbers themselves
// are sent, so renumbering an entry changes the message. Only the token and the environment can be
// set; the other two values keep their defaults but are still sent.
enum class AdjustEnvironment {
    Sandbox = 0,
    Production = 1,
};

enum class AdjustLogLevel {
    Verbose = 0,
    Debug = 1,
    Info = 2,
    Warn = 3,
    Error = 4,
    Assert = 5,
    Suppress = 6,
};

class AdjustConfig {
public:
    AdjustConfig& SetToken(std::string token) {
        _token = std::move(token);
        return *this;
    }
    AdjustConfig& SetEnvironment(AdjustEnvironment environment) {
        _environment = environment;
        return *this;
    }

    const std::string& Token() const { return _token; }
    AdjustEnvironment Environment() const { return _environment; }
    AdjustLogLevel LogLevel() const { return _logLevel; }
    bool EventBufferingEnabled() const { return _eventBufferingEnabled; }

private:
    std::string _token;
    // Production has to be chosen explicitly; a config left untouched selects the sandbox.
    AdjustEnvironment _environment = AdjustEnvironment::Sandbox;
    // Fixed: the game has no switch for either.
    AdjustLogLevel _logLevel = AdjustLogLevel::Verbose;
    bool _eventBufferingEnabled = false;
};

} // namespace Ovra
