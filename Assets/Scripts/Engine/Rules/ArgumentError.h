// An argument failure that carries the name of the offending parameter beside its fixed message.
#pragma once

#include <stdexcept>
#include <string>

namespace Dominoes::Rules {

class ArgumentError : public std::invalid_argument {
public:
    ArgumentError(const std::string& message, std::string paramName)
        : std::invalid_argument(message), _paramName(std::move(paramName)) {}

    const std::string& ParamName() const { return _paramName; }

private:
    std::string _paramName;
};

// A required tile was missing.
class ArgumentNullError : public ArgumentError {
public:
    explicit ArgumentNullError(const std::string& paramName)
        : ArgumentError("Value cannot be null. (Parameter '" + paramName + "')", paramName) {}
};

} // namespace Dominoes::Rules
