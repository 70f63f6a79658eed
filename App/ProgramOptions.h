// What the command line asked the program to do.
#pragma once

#include "Engine/Rules/DealNumbers.h"
#include "Engine/Rules/GameMode.h"
#include "Players/AI/SeatKind.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct ProgramOptions {
    bool showHelp = false;
    bool showVersion = false;
    bool headless = false;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::string> language;
    // Unset: the random source keeps its clock seed.
    std::optional<std::uint64_t> seed;
    // Unset: the default portrait window.
    std::optional<std::pair<int, int>> windowSize;
    std::optional<std::filesystem::path> screenshot;
    // Game seconds before the screenshot is taken.
    std::optional<double> screenshotAfter;
    // A registered scene to open instead of the launcher's.
    std::optional<std::string> scene;
    // Quick start: straight to the table in this mode ("draw", "block" or "allfives"), for this stake.
    std::optional<std::string> table;
    std::optional<std::int32_t> bet;
    // The table's first hand is dealt from this deal number, so a player can check a hand they doubt.
    std::optional<Dominoes::Rules::DealNumber> replay;
    // Games to simulate between computer seats, headless; unset: play normally.
    std::optional<std::int32_t> simulate;
    Dominoes::Rules::GameMode mode = Dominoes::Rules::GameMode::Draw;
    SeatKinds seats{SeatKind::Greedy, SeatKind::Blocking};
    std::optional<std::filesystem::path> trace;
    // Games to play in the arena, on the rules' values alone, and on how many threads.
    std::optional<std::int64_t> arena;
    std::optional<std::int32_t> threads;
    bool bench = false;
    // The desktop native side's ad networks and store keep time on the engine's clock and answer on the
    // main thread, rather than on their own threads in real time: a headless run then takes no real time
    // waiting for them. For tests; no command line sets it.
    bool nativeOnEngineClock = false;
    // Build settings replaced for this run, as (name, value) in command-line order.
    std::vector<std::pair<std::string, std::string>> settings;
};
