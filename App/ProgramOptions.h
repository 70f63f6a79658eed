// What the command line asked the program to do.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

struct ProgramOptions {
    bool showHelp = false;
    bool showVersion = false;
    bool headless = false;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::string> language;
    // Unset: the random source keeps its clock seed.
    std::optional<std::uint64_t> seed;
};
