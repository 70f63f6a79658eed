// The program's flags: one table of options from which both parsing and --help are made.
#pragma once

#include "App/ProgramOptions.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct CommandLineError {
    std::string message;
};

class CommandLine {
public:
    // Exit status for a command line the program cannot follow.
    static constexpr int USAGE_ERROR_STATUS = 2;

    struct Option {
        std::string_view name;
        // Shown in --help after the name; empty for a switch that takes no value.
        std::string_view valueName;
        std::string_view help;
        // Stores the value; returns why it is not acceptable, if it is not.
        std::function<std::optional<std::string>(ProgramOptions&, std::string_view value)> apply;
    };

    static const std::vector<Option>& Options();
    // Values follow their flag as the next argument or after "=".
    static std::variant<ProgramOptions, CommandLineError> Parse(std::span<const std::string> arguments);
    static std::string HelpText();
    // The message for an error, with the hint that leads to --help.
    static std::string UsageMessage(const CommandLineError& error);
};
