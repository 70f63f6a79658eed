// A table of seats driven from outside: stock, line, panels, anchors and the match's points, and a match
// controller that only lays what the seats hand it, for tests of the seats and of whatever plays through
// them.
#pragma once

#include "Engine/Controller/HistoryController.h"
#include "Engine/Controller/MatchRecords.h"
#include "Engine/Controller/TileController.h"
#include "Engine2D/GameObject.h"
#include "Engine2D/SceneGraph.h"
#include "Engine2D/Scheduler.h"
#include "Engine2D/Time.h"
#include "Players/IGameController.h"
#include "Players/ISeatDisplay.h"
#include "Players/PlayerController.h"
#include "support/ScopedMemoryStore.h"

#include <array>
#include <string>
#include <vector>

namespace TestSupport {

struct ShownNotice {
    std::string key;
    float seconds = 0.0F;
    std::vector<std::string> params;
};

class RecordingSeatDisplay : public ISeatDisplay {
public:
    void SetShown(bool value) override { shown = value; }
    void SetScore(std::int32_t value) override { scoreText = std::to_string(value); }
    void SetTotalScore(std::int32_t value) override { totalscoreText = std::to_string(value); }
    void UpdateTextCoin(std::int32_t value) override { coinText = std::to_string(value); }
    void ShowNotification(const std::string& key, float timeShow,
                          const std::vector<std::string>& keyParams) override {
        notices.push_back({key, timeShow, keyParams});
    }
    void StopTimer() override { ++timerStops; }

    bool shown = false;
    std::string scoreText;
    std::string totalscoreText;
    std::string coinText;
    std::vector<ShownNotice> notices;
    int timerStops = 0;
};

struct HandedPlay {
    PlayerController* player;
    DominoController* domino;
    DominoController* place;
};

class SeatTable : public IGameController {
public:
    // `seats` seats in the game, the human at `human`, the stock built and the first frame run.
    explicit SeatTable(Dominoes::Rules::GameMode mode, int seatCount = 2, int humanIndex = 0)
        : gameMode(mode), matchRecords(mode) {
        tiles = graph.CreateObject("Tiles")->AddComponent<TileController>();
        history = graph.CreateObject("History")->AddComponent<HistoryController>();
        history->SetMode(mode);
        for (int i = 0; i < 4; ++i) {
            anchors[static_cast<std::size_t>(i)] = &graph.CreateObject("PlayerPos")->GetTransform();
        }
        matchRecords.SetSeatCount(static_cast<std::size_t>(seatCount));
        seats.resize(static_cast<std::size_t>(seatCount));
        for (int i = 0; i < seatCount; ++i) {
            Seat(*graph.CreateObject("Seat")->AddComponent<PlayerController>(), i);
        }
        human = seats.at(static_cast<std::size_t>(humanIndex));
        NextFrame();
    }

    // `seat` takes seat `index`, wired as the match controller wires its seats.
    void Seat(PlayerController& seat, int index) {
        seat.SetGameController(this);
        seat.SetTileController(tiles);
        seat.SetHistory(history);
        seat.SetPositionIndex(index);
        seats.at(static_cast<std::size_t>(index)) = &seat;
    }

    void NextFrame() {
        clock += 0.016;
        time.BeginFrame(clock);
        graph.RunUpdate();
        graph.DestroyPending();
    }

    // Seats join as the match controller seats them: in the game, seated, panels bound.
    void SeatEveryone() {
        for (auto* seat : seats) {
            seat->SetGameRole(PlayerController::GameRole::InGame);
            seat->SetupSitPosition();
        }
    }

    // A new hand as the match deals it: stock back and shuffled, line emptied, seven tiles each.
    void Deal(Engine2D::Random& random) {
        tiles->ResetHand();
        tiles->Shuffle(random);
        history->ResetHand();
        for (auto* seat : seats) {
            seat->Reset();
            seat->ResetHand();
            seat->AddDomino();
        }
    }

    DominoController* NewTile(int upper, int lower) {
        auto* tile = graph.CreateObject("Domino")->AddComponent<DominoController>();
        tile->SetUpperLowerValues(upper, lower);
        return tile;
    }
    // A hand given instead of dealt: the seat's next AddDomino must not deal on top of it.
    DominoController* Give(PlayerController& seat, int upper, int lower) {
        auto* tile = NewTile(upper, lower);
        seat.TakeIntoHand(tile);
        return tile;
    }
    // Lays [a|b] as an opening tile is turned.
    DominoController* Open(int a, int b) {
        auto* tile = NewTile(a, b);
        PlayerController::PlaceDomino(*tile, nullptr, *history);
        history->Add(tile, nullptr, false);
        return tile;
    }
    // Lays [a|b] against `place`, turned by the seats' rule.
    DominoController* Lay(int a, int b, DominoController* place) {
        auto* tile = NewTile(a, b);
        PlayerController::PlaceDomino(*tile, place, *history);
        history->Add(tile, place, false);
        return tile;
    }

    void PlayerPlayDomino(PlayerController& player, DominoController* domino,
                          DominoController* place) override {
        plays.push_back({&player, domino, place});
        domino->SetOwnership(DominoController::GameRole::History);
        history->Add(domino, place, false);
    }
    void PlayerIsBlocked(PlayerController& player) override {
        blockedReports.push_back(&player);
        player.SetIsBlocked(true);
    }
    Dominoes::Rules::GameMode mode() const override { return gameMode; }
    std::span<PlayerController* const> players() const override { return seats; }
    std::int32_t currentIndex() const override { return turn; }
    const PlayerController* me() const override { return human; }
    MatchRecords* records() override { return &matchRecords; }
    const MatchRecords* records() const override { return &matchRecords; }
    ISeatDisplay* GetSeatDisplay(std::int32_t sitPosition) const override {
        return &displays.at(static_cast<std::size_t>(sitPosition));
    }
    const Engine2D::Transform* playerPos(std::int32_t index) const override {
        return anchors.at(static_cast<std::size_t>(index));
    }

    RecordingSeatDisplay& DisplayAt(PlayerController::SitPosition position) {
        return displays[static_cast<std::size_t>(position)];
    }

    ScopedMemoryStore store;
    double clock = 0.0;
    Engine2D::Time time{0.0};
    Engine2D::Scheduler scheduler{time};
    Engine2D::SceneGraph graph{time, scheduler};
    Dominoes::Rules::GameMode gameMode;
    MatchRecords matchRecords;
    TileController* tiles = nullptr;
    HistoryController* history = nullptr;
    std::vector<PlayerController*> seats;
    PlayerController* human = nullptr;
    std::int32_t turn = 0;
    mutable std::array<RecordingSeatDisplay, 4> displays{};
    std::array<Engine2D::Transform*, 4> anchors{};
    std::vector<HandedPlay> plays;
    std::vector<PlayerController*> blockedReports;
};

} // namespace TestSupport
