// The simulation and bench commands: whole games between computer seats, headless and at full speed, with
// a summary, an optional JSON-lines trace and, for the bench, the signature of a fixed set of games.
#pragma once

#include "Engine/Rules/GameMode.h"
#include "Players/AI/SeatKind.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>

struct SimulationRequest {
    std::int32_t games = 1;
    Dominoes::Rules::GameMode mode = Dominoes::Rules::GameMode::Draw;
    std::uint64_t seed = 1;
    SeatKinds seats{SeatKind::Greedy, SeatKind::Blocking};
    std::optional<std::filesystem::path> trace;
};

class Simulation {
public:
    // Exit status: 0, 1 when a game never ended, 2 when the trace file cannot be written.
    static int Run(const SimulationRequest& request, std::ostream& out, std::ostream& err);
    // The fixed seeded games of every mode and pairing of kinds; prints their signature and time.
    static int RunBench(std::ostream& out, std::ostream& err);

private:
    // Gives the written trace its name; 2 (with a message) when it could not be completed.
    static int FinishTrace(std::ofstream& file, const std::filesystem::path& trace, std::ostream& err);
};
