// Workers take the next game number from a shared counter and keep their own tally; the tallies are summed
// once every worker is done, and sums do not care in which order games were played.
#include "Engine/Arena/ArenaRun.h"

#include "Engine/Arena/ArenaSeats.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace Dominoes::Arena {

namespace {

// Plays a batch of games on worker threads and sums the results. Each worker takes game numbers
// from an atomic counter, plays them through PlayOne and adds them to its own tally, so tallies
// need no lock. The calling thread waits, reports progress at this interval, joins the workers,
// and then either rethrows a failure or merges the tallies.
constexpr auto progressEvery = std::chrono::milliseconds(250);

} // namespace

void ArenaTally::Add(const GameOutcome& outcome) {
    ++games;
    hands += outcome.hands;
    blockedHands += outcome.blockedHands;
    // Each game raises either one seat's wins or unfinished, so wins[0] + wins[1] + unfinished
    // stays equal to games.
    if (outcome.winner < 0) {
        ++unfinished;
    } else {
        ++wins[static_cast<std::size_t>(outcome.winner)];
    }
    for (std::size_t seat = 0; seat < SEATS; ++seat) {
        points[seat] += outcome.totals[seat];
    }
}

void ArenaTally::Merge(const ArenaTally& other) {
    games += other.games;
    hands += other.hands;
    blockedHands += other.blockedHands;
    unfinished += other.unfinished;
    for (std::size_t seat = 0; seat < SEATS; ++seat) {
        wins[seat] += other.wins[seat];
        points[seat] += other.points[seat];
    }
}

std::uint64_t ArenaRun::SeatSeed(std::uint64_t gameSeed, std::int32_t seat) {
    constexpr std::uint64_t seatStride = 0x9E3779B97F4A7C15ULL;
    // Seat 0 adds the stride once and seat 1 twice, with unsigned wrap-around, so the two seats of
    // a game get different seeds.
    return (gameSeed ^ 0xD1B54A32D192ED03ULL) + seatStride * static_cast<std::uint64_t>(seat + 1);
}

GameOutcome ArenaRun::PlayOne(const ArenaRequest& request, std::int64_t game, IMatchTraceListener* listener) {
    const auto gameSeed = Rules::GameSeed(request.seed, static_cast<std::uint64_t>(game));
    // Seats are made anew for each game, so nothing they learned carries over and the result does
    // not depend on which worker plays it. These locals own the seats that arena points to.
    const auto first = MakeArenaSeat(request.seats[0], SeatSeed(gameSeed, 0), request.mode);
    const auto second = MakeArenaSeat(request.seats[1], SeatSeed(gameSeed, 1), request.mode);
    ArenaGame arena(request.mode, {first.get(), second.get()});
    arena.SetListener(listener);
    return arena.Play(gameSeed, static_cast<std::int32_t>(game + 1));
}

ArenaTally ArenaRun::Run(const ArenaRequest& request, const std::function<void(std::int64_t)>& progress) {
    // At least one worker runs even for a request of 0 or fewer threads.
    const auto threads = std::max<std::int32_t>(1, request.threads);
    std::atomic<std::int64_t> next{0};
    std::atomic<std::int64_t> played{0};
    std::vector<ArenaTally> tallies(static_cast<std::size_t>(threads));
    std::vector<std::exception_ptr> failures(static_cast<std::size_t>(threads));
    std::mutex mutex;
    std::condition_variable done;
    std::int32_t finished = 0;
    // Declared after everything the workers capture, so if progress throws, the threads are joined
    // before those locals go away.
    std::vector<std::jthread> workers;
    for (std::int32_t t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            const auto at = static_cast<std::size_t>(t);
            try {
                for (auto game = next++; game < request.games; game = next++) {
                    tallies[at].Add(PlayOne(request, game));
                    ++played;
                }
            } catch (...) {
                failures[at] = std::current_exception();
                // Moves the counter to the end so the other workers stop after their current game.
                next = request.games;
            }
            const std::lock_guard lock(mutex);
            ++finished;
            done.notify_one();
        });
    }
    {
        std::unique_lock lock(mutex);
        // A timeout returns false and leads to a progress call; the last worker's notification
        // ends the wait early.
        while (!done.wait_for(lock, progressEvery, [&] { return finished == threads; })) {
            if (progress) {
                progress(played.load());
            }
        }
    }
    // Clearing joins the threads, so the reads below cannot overlap a worker.
    workers.clear();
    for (const auto& failure : failures) {
        if (failure) {
            // With several failures the lowest worker index wins, and neither the final progress
            // call nor a partial tally follows.
            std::rethrow_exception(failure);
        }
    }
    if (progress) {
        progress(played.load());
    }
    ArenaTally total;
    for (const auto& tally : tallies) {
        total.Merge(tally);
    }
    return total;
}

} // namespace Dominoes::Arena
