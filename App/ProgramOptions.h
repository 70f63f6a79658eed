// What the command line asked the program to do.
#pragma once

#include "App/SeatKind.h"
#include "Engine/Rules/GameMode.h"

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
    // Games to simulate between computer seats, headless; unset: play normally.
    std::optional<std::int32_t> simulate;
    Dominoes::Rules::GameMode mode = Dominoes::Rules::GameMode::Draw;
    SeatKinds seats{SeatKind::Greedy, SeatKind::Blocking};
    std::optional<std::filesystem::path> trace;
    bool bench = false;
};
