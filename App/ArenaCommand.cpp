// Running the arena and printing its summary, then its speed.
#include "App/ArenaCommand.h"

#include "Engine/Arena/WinRate.h"
#include "Engine/Controller/MatchTraceWriter.h"

#include <chrono>
#include <fmt/format.h>

namespace {

// Runs a batch of arena games, shows progress while they play, then prints the results and the
// speed. Run times the call to ArenaRun, hands the finished tally to PrintSummary and adds the
// thread and speed lines itself. Results go to `out`, while progress and the complaint about
// unfinished games go to `err`, so the results can be redirected on their own. WinRate gives
// shares from 0 to 1, which are scaled to percent only when printed.
constexpr double percent = 100.0;

// An average that is 0 instead of a division by zero when nothing was counted, as when no game or
// hand was finished.
double PerUnit(std::int64_t sum, std::int64_t count) {
    return count == 0 ? 0.0 : static_cast<double>(sum) / static_cast<double>(count);
}

} // namespace

void ArenaCommand::PrintSummary(std::ostream& out, const Dominoes::Arena::ArenaRequest& request,
                                const Dominoes::Arena::ArenaTally& tally) {
    out << fmt::format("mode: {}\nseats: {},{}\nseed: {}\n",
                       Dominoes::MatchTraceWriter::ModeName(request.mode), SeatKindName(request.seats[0]),
                       SeatKindName(request.seats[1]), request.seed);
    out << fmt::format("games: {}\nhands: {}\n", tally.games, tally.hands);
    for (std::size_t seat = 0; seat < Dominoes::Arena::SEATS; ++seat) {
        const auto rate = Dominoes::Arena::WinRate::Of(tally.wins[seat], tally.games);
        out << fmt::format(
            "seat {} ({}): wins {} ({:.2f} %, 95 % confidence {:.2f}-{:.2f} %), average points "
            "per game {:.2f}, per hand {:.2f}\n",
            seat, SeatKindName(request.seats[seat]), tally.wins[seat], rate.rate * percent,
            rate.low * percent, rate.high * percent, PerUnit(tally.points[seat], tally.games),
            PerUnit(tally.points[seat], tally.hands));
    }
    // The share of hands, not of games: 12 blocked hands out of 400 print as 3.00 %.
    out << fmt::format("blocked hands: {} ({:.2f} %)\n", tally.blockedHands,
                       PerUnit(tally.blockedHands, tally.hands) * percent);
    if (tally.unfinished > 0) {
        out << fmt::format("unfinished games: {}\n", tally.unfinished);
    }
}

int ArenaCommand::Run(const Dominoes::Arena::ArenaRequest& request, std::ostream& out, std::ostream& err) {
    const auto start = std::chrono::steady_clock::now();
    // About twenty progress updates per run: 1000 games report every 50. Below 20 games the
    // division gives 0, so the floor of 1 reports each game.
    std::int64_t every = std::max<std::int64_t>(request.games / 20, 1);
    std::int64_t shown = 0;
    const auto tally = Dominoes::Arena::ArenaRun::Run(request, [&](std::int64_t played) {
        // The second condition makes the last game report even when it falls between two steps.
        // The carriage return rewrites the same terminal line, and only that last report ends it
        // with a newline.
        if (played - shown >= every || played == request.games) {
            shown = played;
            err << fmt::format("\rarena: {}/{} games", played, request.games)
                << (played == request.games ? "\n" : "") << std::flush;
        }
    });
    // Taken before the summary is printed, so that formatting does not count towards the speed.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    PrintSummary(out, request, tally);
    const double handsPerSecond = seconds > 0.0 ? static_cast<double>(tally.hands) / seconds : 0.0;
    out << fmt::format("threads: {}\nhands per second: {:.0f}\nhands per second per thread: {:.0f}\n",
                       request.threads, handsPerSecond, handsPerSecond / request.threads);
    if (tally.unfinished > 0) {
        err << "dominoes: a game did not end; it counts for neither seat\n";
        return 1;
    }
    return 0;
}
