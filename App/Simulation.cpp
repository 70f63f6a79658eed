// Running simulated games and printing what came of them.
#include "App/Simulation.h"

#include "App/PlaySignature.h"
#include "App/SimulationTable.h"
#include "App/SimulationTally.h"
#include "Engine/Controller/MatchTraceWriter.h"
#include "Engine2D/DataFolder.h"
#include "Engine2D/ShutdownSignals.h"
#include "Native/FirebaseDesktop.h"

#include <array>
#include <chrono>
#include <fmt/format.h>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Reports the games ended as they end, about twenty times in a run.
class Progress : public Dominoes::IMatchTraceListener {
public:
    // The step is at least 1, so a run of under 20 games does not take a remainder by zero below.
    // For 45 games it is 2. The opening line has no newline because each later report returns to
    // its start and writes over it.
    Progress(std::ostream& err, std::int32_t games)
        : _err(err), _games(games), _every(std::max(games / 20, 1)) {
        _err << fmt::format("simulating: 0/{} games", _games) << std::flush;
    }
    void OnDeal(const Dominoes::TraceDeal&) override {}
    void OnDraw(const Dominoes::TraceDraw&) override {}
    void OnPlay(const Dominoes::TracePlay&) override {}
    void OnPass(const Dominoes::TracePass&) override {}
    void OnHandEnd(const Dominoes::TraceHandEnd&) override {}
    void OnGameEnd(const Dominoes::TraceGameEnd&) override {
        // The second test reports the last game even when it falls between steps: with 45 games
        // and a step of 2, game 45 is no multiple but still prints. Only that report ends the
        // line, so whatever is written to the stream next starts on a fresh one.
        if (++_ended % _every == 0 || _ended == _games) {
            _err << fmt::format("\rsimulating: {}/{} games", _ended, _games) << (_ended == _games ? "\n" : "")
                 << std::flush;
        }
    }

private:
    std::ostream& _err;
    std::int32_t _games;
    std::int32_t _every;
    std::int32_t _ended = 0;
};

// The steady clock does not follow changes to the system time, so the duration cannot come out
// negative.
double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The counts come from the tally rather than from the request, so a run that was cut short reports
// the games that really ended.
void PrintSummary(std::ostream& out, const SimulationRequest& request, const SimulationTally& tally,
                  double seconds) {
    out << fmt::format("mode: {}\nseats: {},{}\nseed: {}\n",
                       Dominoes::MatchTraceWriter::ModeName(request.mode), SeatKindName(request.seats[0]),
                       SeatKindName(request.seats[1]), request.seed);
    out << fmt::format("games: {}\nhands: {}\n", tally.games, tally.hands);
    for (std::size_t seat = 0; seat < 2; ++seat) {
        out << fmt::format("seat {} ({}): wins {}, average points per hand {:.2f}\n", seat,
                           SeatKindName(request.seats[seat]), tally.wins[seat], tally.AveragePoints(seat));
    }
    out << fmt::format("blocked hands: {}\n", tally.blockedHands);
    out << fmt::format("games per second: {:.1f}\n", seconds > 0.0 ? tally.games / seconds : 0.0);
}

// Files the game keeps in a data folder: a trace must never take their place.
bool IsKeptFile(const std::filesystem::path& path) {
    // Only the last part of the path is compared, so a kept name is refused in whatever folder the
    // trace is aimed at.
    const std::string name = path.filename().string();
    const std::string store = Engine2D::DataFolder::STORE_FILE;
    for (const char* kept : {Engine2D::DataFolder::LOG_FILE, Native::FirebaseDesktop::ANALYTICS_FILE,
                             Native::FirebaseDesktop::CRASHLYTICS_FILE, Native::FirebaseDesktop::SERVER_FILE,
                             Native::FirebaseDesktop::STATE_FILE}) {
        // The temporary name beside each kept file is refused too: for a kept file "x", both "x"
        // and "x.tmp".
        if (name == kept || name == std::string(kept) + ".tmp") {
            return true;
        }
    }
    // The store, its journals and the copies moved aside.
    return name.starts_with(store);
}

// The trace is written beside its name and takes the name only once complete, so a killed run leaves no
// half trace under it.
std::filesystem::path PartialTracePath(const std::filesystem::path& trace) {
    // The suffix is added to the whole name, so "run.jsonl" becomes "run.jsonl.partial" and a
    // trace's own extension survives. Both names lie in the same folder, which lets the final step
    // be a plain rename.
    return std::filesystem::path(trace.string() + ".partial");
}

} // namespace

// Opens the trace first, so a refused or unwritable name returns 2 before a table is built. Once
// play has begun the summary is printed whatever the outcome; after it come the stop signal, a
// game that did not end, and last the naming of the finished trace.
int Simulation::Run(const SimulationRequest& request, std::ostream& out, std::ostream& err) {
    std::ofstream traceFile;
    std::unique_ptr<Dominoes::MatchTraceWriter> trace;
    if (request.trace) {
        // The name is checked here although only the partial file is opened now, because the
        // rename at the end of the run would replace a kept file of that name.
        if (IsKeptFile(*request.trace)) {
            err << "dominoes: the trace file '" << request.trace->string()
                << "' would replace a file the game keeps; name another file\n";
            return 2;
        }
        traceFile.open(PartialTracePath(*request.trace), std::ios::out | std::ios::trunc);
        if (!traceFile) {
            err << "dominoes: cannot write the trace file '" << request.trace->string() << "'\n";
            return 2;
        }
        // The writer is given the stream by reference, so the stream is declared before it and is
        // destroyed after it.
        trace = std::make_unique<Dominoes::MatchTraceWriter>(
            traceFile, std::vector<std::string>{std::string(SeatKindName(request.seats[0])),
                                                std::string(SeatKindName(request.seats[1]))});
    }
    SimulationTable table(request.mode, request.seed, request.seats);
    SimulationTally tally;
    Progress progress(err, request.games);
    table.AddListener(tally);
    table.AddListener(progress);
    if (trace) {
        table.AddListener(*trace);
    }
    // Timing starts once the table is built and the listeners are added, so the games per second
    // cover play alone.
    const auto start = Clock::now();
    const bool finished = table.PlayGames(request.games);
    const double seconds = SecondsSince(start);
    PrintSummary(out, request, tally, seconds);
    // PlayGames returns false both for a stop signal and for a game that did not end, so the
    // signal has to be looked at first. A signal that arrives as the last game ends also takes
    // this path, although all the games were played.
    if (const int signal = Engine2D::ShutdownSignals::Received(); signal != 0) {
        err << "dominoes: stopped on " << Engine2D::ShutdownSignals::Name(signal) << " after " << tally.games
            << " games; the summary covers them and no trace is kept\n";
        std::error_code ignored;
        traceFile.close();
        std::filesystem::remove(PartialTracePath(request.trace.value_or("")), ignored);
        return Engine2D::ShutdownSignals::ExitStatus(signal);
    }
    // Returning here skips FinishTrace, so an incomplete trace does not take the requested name.
    if (!finished) {
        err << "dominoes: a game did not end; the summary covers the games that did\n";
        return 1;
    }
    // The writer exists only when a trace was requested, so the request's path can be dereferenced
    // here.
    return trace ? FinishTrace(traceFile, *request.trace, err) : 0;
}

// Closes the stream before testing it: closing writes out what is still buffered, and a failure
// there sets the same state as an earlier failed write. One test therefore covers the whole file,
// and only a good one is renamed, replacing an earlier trace of that name.
int Simulation::FinishTrace(std::ofstream& file, const std::filesystem::path& trace, std::ostream& err) {
    const auto partial = PartialTracePath(trace);
    file.close();
    std::error_code error;
    if (file) {
        std::filesystem::rename(partial, trace, error);
    }
    if (!file || error) {
        // The outcome is already decided, so the error code is reused and a failed removal changes
        // neither the message nor the status.
        std::filesystem::remove(partial, error);
        err << "dominoes: writing the trace file '" << trace.string() << "' failed\n";
        return 2;
    }
    return 0;
}

// Plays 3 modes by 3 pairings by 20 games, 180 in all, each pairing and mode at a table of its
// own. The first table that does not finish ends the bench with status 1, before any signature is
// printed.
int Simulation::RunBench(std::ostream& out, std::ostream& err) {
    using Dominoes::Rules::GameMode;
    constexpr std::array modes{GameMode::Draw, GameMode::Block, GameMode::AllFives};
    constexpr std::array<SeatKinds, 3> pairings{SeatKinds{SeatKind::Greedy, SeatKind::Blocking},
                                                SeatKinds{SeatKind::Blocking, SeatKind::Learned},
                                                SeatKinds{SeatKind::Learned, SeatKind::Greedy}};
    constexpr std::int32_t gamesPerTable = 20;
    constexpr std::uint64_t firstSeed = 2024;
    // One signature listens to all the tables in turn, so it is declared outside the loops and
    // outlives each of them.
    PlaySignature signature;
    std::int32_t games = 0;
    const auto start = Clock::now();
    std::uint64_t seed = firstSeed;
    for (const auto mode : modes) {
        for (const auto& seats : pairings) {
            // The seed goes up by one per table, so it depends on the loop order: Draw takes 2024
            // to 2026, Block 2027 to 2029 and AllFives 2030 to 2032. Reordering or inserting a
            // mode or pairing gives the later tables other games.
            SimulationTable table(mode, seed++, seats);
            table.AddListener(signature);
            if (!table.PlayGames(gamesPerTable)) {
                err << "dominoes: a bench game did not end\n";
                return 1;
            }
            games += table.GamesEnded();
        }
    }
    // Unlike the timing in Run, this span includes building the nine tables.
    const double seconds = SecondsSince(start);
    out << fmt::format("games: {}\nsignature: {}\ntime: {:.3f} s ({:.1f} games per second)\n", games,
                       signature.Hex(), seconds, seconds > 0.0 ? games / seconds : 0.0);
    return 0;
}
