// Building the simulated table: the objects of the table scene a match needs, minus everything on screen.
#include "App/SimulationTable.h"

#include "Data/DataManager.h"
#include "Engine/Arena/ArenaRun.h"
#include "Engine/Controller/GameController.h"
#include "Engine/Controller/HistoryController.h"
#include "Engine/Controller/MatchTraceHooks.h"
#include "Engine/Controller/TileController.h"
#include "Engine/Rules/DealNumbers.h"
#include "Engine2D/GameObject.h"
#include "Engine2D/ShutdownSignals.h"
#include "Monetisation/MultiAdsController.h"
#include "Monetisation/NullMultiAds.h"
#include "Players/AI/BlockingGreedyAIController.h"
#include "Players/AI/ExpertAIController.h"
#include "Players/AI/GreedyAIController.h"
#include "Players/AI/ReinforcementAIController.h"

#include <array>

namespace {

// Builds a match table inside a headless scene graph and runs it until the wanted number of games
// has ended. The constructor creates the components, joins them through the game controller and
// attaches the trace hooks last. PlayGames then drives the engine, while the dialogs count each
// result and either reseed and continue or leave the table idle. The components hold pointers to
// the table's own random sources, match info and dialogs, so those members must stay in place
// while the scene lives.
constexpr std::int32_t seats = 2;
constexpr std::int32_t noStake = 0;
constexpr std::int32_t winScore = 100;
constexpr std::int32_t newGameState = 0;
// A game of a few hands lasts minutes of game time; a run that stops ending games is cut off.
constexpr double virtualSecondsPerGame = 3600.0;

} // namespace

// The count of ended games is also the index, from 0, of the next one. With 3 wanted, the first
// two results seed games 1 and 2, and the third does nothing more. Seeding comes before the base
// call because that call continues the match.
void SimulationTable::Dialogs::ShowResultDialog(GameController& game) {
    if (++ended < wanted) {
        table->SeedDeals(ended);
        ContinuingMatchDialogs::ShowResultDialog(game);
    }
}

SimulationTable::SimulationTable(Dominoes::Rules::GameMode mode, std::uint64_t seed, SeatKinds kinds)
    : _seed(seed), _thinking(seed), _info(seats, mode, noStake, winScore, seats, newGameState) {
    // The dialogs need the way back to the table to reseed its deals between games.
    _dialogs.table = this;
    auto& graph = _headless.GetEngine().GetSceneGraph();
    _headless.SetJumpAhead(true);
    auto* progress = graph.CreateObject("DataManager")->AddComponent<DataManager>();
    auto* ads = graph.CreateObject("Ads")->AddComponent<Dominoes::MultiAdsController>();
    ads->SetAdsService(std::make_shared<Dominoes::NullMultiAds>());
    auto* tiles = graph.CreateObject("Tiles")->AddComponent<TileController>();
    // The tiles keep the address of the deal source, which is why SeedDeals assigns a new value
    // into that member.
    tiles->random = &_deals;
    auto* history = graph.CreateObject("History")->AddComponent<HistoryController>();
    _game = graph.CreateObject("GameController")->AddComponent<GameController>();
    _game->SetTile(tiles);
    _game->SetHistory(history);
    auto* first = NewSeat(kinds[0], "Seat0");
    auto* second = NewSeat(kinds[1], "Seat1");
    _game->SetHumanPlayer1(first);
    _game->SetBlockingAI1(second);
    // Must follow the two seat setters: SeedDeals reads the seats back from the game controller to
    // find the experts.
    SeedDeals(0);
    for (auto* seat : {first, second}) {
        // A blocking seat is told whom it plays against, which can only be done once both seats
        // exist. Seats of other kinds fail the cast and are left alone.
        if (auto* blocking = dynamic_cast<AI::BlockingGreedyAIController*>(seat)) {
            blocking->opponent = seat == first ? second : first;
        }
        seat->SetDataManager(progress);
    }
    _game->SetAds(ads);
    _game->SetDataManager(progress);
    _game->SetMatchInfo(&_info);
    _game->SetDialogs(&_dialogs);
    _game->SetPauseScale(0.0F);
    // The hooks are attached after the game has its seats, dialogs and match info, and AddListener
    // relies on them being there.
    _hooks = graph.CreateObject("MatchTrace")->AddComponent<Dominoes::MatchTraceHooks>();
    _hooks->Attach(*_game);
}

// The seats given a random source share one, kept apart from the deals, and their think scale is
// zero.
PlayerController* SimulationTable::NewSeat(SeatKind kind, const char* name) {
    auto* object = _headless.GetEngine().GetSceneGraph().CreateObject(name);
    switch (kind) {
    case SeatKind::Greedy: {
        auto* seat = object->AddComponent<AI::GreedyAIController>();
        seat->random = &_thinking;
        seat->thinkScale = 0.0F;
        return seat;
    }
    case SeatKind::Blocking: {
        auto* seat = object->AddComponent<AI::BlockingGreedyAIController>();
        seat->random = &_thinking;
        seat->thinkScale = 0.0F;
        return seat;
    }
    case SeatKind::Learned:
        // Leaves the switch for the return at the end, which creates the learned seat without a
        // random source or a think scale.
        break;
    case SeatKind::Expert: {
        auto* seat = object->AddComponent<AI::ExpertAIController>();
        seat->random = &_thinking;
        seat->thinkScale = 0.0F;
        return seat;
    }
    }
    return object->AddComponent<AI::ReinforcementAIController>();
}

// Derives the game's seed from the run's seed and the game's index, so a game's deals do not
// depend on how many numbers the games before it drew.
void SimulationTable::SeedDeals(std::int32_t game) {
    const auto gameSeed = Dominoes::Rules::GameSeed(_seed, static_cast<std::uint64_t>(game));
    _deals = Dominoes::Rules::DealNumberSource(gameSeed);
    // An expert's own draws are seeded per game, as the arena seeds them.
    const std::array<PlayerController*, seats> seated{_game->humanPlayer1(), _game->blockingAI1()};
    for (std::int32_t seat = 0; seat < seats; ++seat) {
        if (auto* expert = dynamic_cast<AI::ExpertAIController*>(seated[static_cast<std::size_t>(seat)])) {
            // The seat number goes into the seed along with the game's, and seats of other kinds
            // are not reseeded.
            expert->Reseed(Dominoes::Arena::ArenaRun::SeatSeed(gameSeed, seat));
        }
    }
}

void SimulationTable::AddListener(Dominoes::IMatchTraceListener& listener) {
    _hooks->AddListener(listener);
}

std::int32_t SimulationTable::GamesEnded() const {
    return _dialogs.ended;
}

// Passing the limit and receiving a stop signal both give false. The signal does end the wait, so
// the count is tested once more afterwards to keep a stopped run from passing as a complete one.
bool SimulationTable::PlayGames(std::int32_t games) {
    _dialogs.wanted = games;
    // The allowance grows with the games still to play: 20 games from a fresh table get 72000
    // virtual seconds. It does not fall below one game's worth.
    const double limit = virtualSecondsPerGame * static_cast<double>(std::max(games - _dialogs.ended, 1));
    // A stop signal ends the run between frames; the caller tells it from a game that never ended.
    return _headless.RunUntil(
               [&] { return _dialogs.ended >= games || Engine2D::ShutdownSignals::Requested(); }, limit) &&
           _dialogs.ended >= games;
}
