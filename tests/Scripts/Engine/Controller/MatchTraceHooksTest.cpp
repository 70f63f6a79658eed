// The trace at a table with the human seat: every tile a seat takes from the stock is a draw line (the
// human's picks from the draw board included), every blocked report is a pass line, and the plays and
// passes come in the order the seats made them.
#include "Engine/Controller/MatchTraceHooks.h"

#include "support/MatchTable.h"

#include <bitset>
#include <gtest/gtest.h>

namespace {

using Dominoes::Rules::GameMode;
using TestSupport::MatchTable;

using TileSet = std::bitset<Dominoes::Rules::NUMTILE>;

std::size_t Bit(const Dominoes::Rules::Tile& tile) {
    return static_cast<std::size_t>(Dominoes::Rules::SpriteIndexOf(tile.FirstValue(), tile.SecondValue()));
}

TileSet Held(const PlayerController& seat) {
    TileSet held;
    for (const auto* tile : seat.dominoControllers()) {
        held.set(Bit(tile->GetTile()));
    }
    return held;
}

// A move as a seat made it or as the trace tells it: +seat for a play, -(seat + 1) for a pass.
using Moves = std::vector<int>;

// Stands in front of what the seats report to (`next`) and writes down each play and blocked report that
// the match controller takes.
class MoveWitness : public IGameController {
public:
    MoveWitness(GameController& game, IGameController& next) : _game(game), _next(next) {}

    void PlayerPlayDomino(PlayerController& player, DominoController* domino,
                          DominoController* place) override {
        if (Open()) {
            moves.push_back(IndexOf(player));
        }
        _next.PlayerPlayDomino(player, domino, place);
    }
    void PlayerIsBlocked(PlayerController& player) override {
        if (Open()) {
            moves.push_back(-(IndexOf(player) + 1));
        }
        _next.PlayerIsBlocked(player);
    }
    Dominoes::Rules::GameMode mode() const override { return _game.mode(); }
    std::span<PlayerController* const> players() const override { return _game.players(); }
    std::int32_t currentIndex() const override { return _game.currentIndex(); }
    const PlayerController* me() const override { return _game.me(); }
    MatchRecords* records() override { return _game.records(); }
    const MatchRecords* records() const override { return _game.records(); }
    ISeatDisplay* GetSeatDisplay(std::int32_t sit) const override { return _game.GetSeatDisplay(sit); }
    const Engine2D::Transform* playerPos(std::int32_t index) const override { return _game.playerPos(index); }
    bool endGame() const override { return _game.endGame(); }
    Engine2D::Transform* luckyBoardTransform() const override { return _game.luckyBoardTransform(); }

    Moves moves;

private:
    // What the controller would ignore (late calls once the hand or the game is over) is no move.
    bool Open() const { return _game.currentIndex() >= 0 && !_game.endGame() && !_game.endRound(); }
    int IndexOf(const PlayerController& player) const {
        const auto players = _game.players();
        return static_cast<int>(std::find(players.begin(), players.end(), &player) - players.begin());
    }
    GameController& _game;
    IGameController& _next;
};

// Rebuilds every hand from the deal, draw and play lines, and holds it against the real seats.
class HandsFromTrace : public Dominoes::IMatchTraceListener {
public:
    explicit HandsFromTrace(GameController& game) : _game(game) {}

    void OnDeal(const Dominoes::TraceDeal& deal) override {
        _hands.assign(deal.hands.size(), {});
        for (std::size_t seat = 0; seat < deal.hands.size(); ++seat) {
            for (const auto& tile : deal.hands[seat]) {
                _hands[seat].set(Bit(tile));
            }
        }
        ExpectSameHands("deal");
    }
    void OnDraw(const Dominoes::TraceDraw& draw) override {
        auto& hand = _hands.at(static_cast<std::size_t>(draw.seat));
        EXPECT_FALSE(hand.test(Bit(draw.tile))) << "a tile drawn twice";
        hand.set(Bit(draw.tile));
        ++draws[static_cast<std::size_t>(draw.seat)];
    }
    void OnPlay(const Dominoes::TracePlay& play) override {
        _hands.at(static_cast<std::size_t>(play.seat)).reset(Bit(play.tile));
        ExpectSameHands("play");
        moves.push_back(play.seat);
    }
    void OnPass(const Dominoes::TracePass& pass) override {
        ExpectSameHands("pass");
        moves.push_back(-(pass.seat + 1));
    }
    void OnHandEnd(const Dominoes::TraceHandEnd&) override { ExpectSameHands("hand end"); }
    void OnGameEnd(const Dominoes::TraceGameEnd&) override {}

    Moves moves;
    std::array<int, 2> draws{};

private:
    void ExpectSameHands(const char* when) const {
        for (std::size_t seat = 0; seat < _hands.size(); ++seat) {
            EXPECT_EQ(_hands[seat], Held(*_game.players()[seat])) << "seat " << seat << " at the " << when;
        }
    }

    GameController& _game;
    std::vector<TileSet> _hands;
};

// Plays the human's turns: the first tile that fits (the highest double to open a game), or the first
// tile of the draw board while it is open.
class HumanPlayer {
public:
    explicit HumanPlayer(MatchTable& table) : _table(table) {}

    bool MayAct() const {
        const auto& game = *_table.game;
        if (game.endRound() || game.endGame() || game.currentIndex() != 0) {
            return false;
        }
        return !_table.human->luckyDominoControllers().empty() || Playable() != nullptr;
    }

    void Act() {
        auto* human = _table.human;
        if (!human->luckyDominoControllers().empty()) {
            human->LuckyBoardDominoOnClick(human->luckyDominoControllers().front());
            ++picks;
            return;
        }
        auto* tile = Playable();
        const auto places = human->ListOfValidPlaces(tile);
        human->SetChosenDomino(tile);
        human->SetChosenPlace(places ? places->front() : nullptr);
        PlayerController::PlaceDomino(*tile, human->chosenPlace(), *_table.history);
        human->SetReadytoplay(true);
        human->PlayerPlayDomino();
    }

    int picks = 0;

private:
    DominoController* Playable() const {
        const auto* human = _table.human;
        if (_table.history->GetLine().IsEmpty()) {
            auto* highest = human->FindMaxDoubleEnd();
            return highest != nullptr || human->dominoControllers().empty()
                       ? highest
                       : human->dominoControllers().front();
        }
        for (auto* tile : human->dominoControllers()) {
            if (human->ListOfValidPlaces(tile)) {
                return tile;
            }
        }
        return nullptr;
    }

    MatchTable& _table;
};

struct TraceCase {
    GameMode mode;
    std::uint64_t seed;
    // The seed's game has blocked reports to check.
    bool passes;
};

class MatchTraceHooksTest : public ::testing::TestWithParam<TraceCase> {};

TEST_P(MatchTraceHooksTest, DrawsAndPassesAreAllThereInTheSeatsOrder) {
    MatchTable table(GetParam().mode, GetParam().seed);
    Dominoes::MatchTraceHooks* hooks = table.headless.GetEngine()
                                           .GetSceneGraph()
                                           .CreateObject("Trace")
                                           ->AddComponent<Dominoes::MatchTraceHooks>();
    HandsFromTrace trace(*table.game);
    hooks->AddListener(trace);
    hooks->Attach(*table.game);
    table.Begin();
    MoveWitness witness(*table.game, *table.game);
    table.human->SetGameController(&witness);
    table.bot->SetGameController(&witness);
    HumanPlayer human(table);
    for (int turns = 0; table.dialogs.results == 0 && turns < 2000; ++turns) {
        ASSERT_TRUE(table.RunUntil([&] { return table.dialogs.results > 0 || human.MayAct(); }, 3600.0));
        if (table.dialogs.results == 0) {
            human.Act();
        }
    }
    ASSERT_EQ(table.dialogs.results, 1) << "the game did not end";
    EXPECT_EQ(trace.moves, witness.moves);
    if (GetParam().passes) {
        EXPECT_GT(std::count_if(witness.moves.begin(), witness.moves.end(), [](int m) { return m < 0; }), 1)
            << "no game with passes to check";
    }
    if (GetParam().mode != GameMode::Block) {
        EXPECT_GT(human.picks, 0) << "the human never drew from the board";
        EXPECT_EQ(trace.draws[0], human.picks) << "each pick from the board is one draw line";
        EXPECT_GT(trace.draws[1], 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, MatchTraceHooksTest,
                         ::testing::Values(TraceCase{GameMode::Draw, 3, true},
                                           TraceCase{GameMode::Block, 3, true},
                                           TraceCase{GameMode::AllFives, 3, false}));

} // namespace
