// A headless table in one line: the match controller with the human and a greedy seat, stock, line, seat
// panels that record their notices, a seeded random source, an in-memory store, a scripted ads service and
// a record of the analytics sent.
#pragma once

#include "Data/DataManager.h"
#include "Engine/Controller/GameController.h"
#include "Engine/Controller/HistoryController.h"
#include "Engine/Controller/TileController.h"
#include "Engine/Rules/DominoData.h"
#include "Engine2D/GameObject.h"
#include "Engine2D/Headless/Headless.h"
#include "Engine2D/Random.h"
#include "Monetisation/IMultiAdsManager.h"
#include "Monetisation/MultiAdsController.h"
#include "Players/AI/GreedyAIController.h"
#include "UI/PlayerProfileController.h"
#include "support/RecordedAnalytics.h"
#include "support/ScopedMemoryStore.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace TestSupport {

// Answers every show with `result`, at once or when told to.
class ScriptedAds : public Dominoes::IMultiAdsManager {
public:
    void Initialize() override {}
    void ShowBannerAd() override {}
    void HideBannerAd() override {}
    void ShowInterstitial(Callback callback) override { Answer(std::move(callback)); }
    bool IsLoadedRewardedVideoAd() override { return true; }
    void ShowRewardedVideoAd(Callback callback) override { Answer(std::move(callback)); }
    std::pair<float, float> GetBannerAdSize() override { return {0.0F, 0.0F}; }
    void ShowOpenAd() override {}
    // Answers the oldest pending show.
    void AnswerPending(Ovra::AdResult answer) {
        auto callback = std::move(pending.front());
        pending.erase(pending.begin());
        callback(answer);
    }

    Ovra::AdResult result = Ovra::AdResult::Completed;
    bool holdAnswers = false;
    int shows = 0;
    std::vector<Callback> pending;

private:
    void Answer(Callback callback) {
        ++shows;
        if (holdAnswers) {
            pending.push_back(std::move(callback));
        } else {
            callback(result);
        }
    }
};

// A seat panel that also keeps every notice it was asked to show.
class RecordingPanel : public Dominoes::UI::PlayerProfileController {
public:
    void ShowNotification(const std::string& key, float timeShow,
                          const std::vector<std::string>& keyParams) override {
        if (notices.empty() || notices.back() != key) {
            notices.push_back(key);
        }
        PlayerProfileController::ShowNotification(key, timeShow, keyParams);
    }
    bool Showed(const std::string& key) const {
        return std::find(notices.begin(), notices.end(), key) != notices.end();
    }
    std::vector<std::string> notices;
};

// The table's dialogs, counting what opened and going on as the stand-ins do.
class CountingDialogs : public ContinuingMatchDialogs {
public:
    void ShowEndRoundDialog(GameController& game) override {
        ++endRounds;
        if (goOn) {
            ContinuingMatchDialogs::ShowEndRoundDialog(game);
        }
    }
    void ShowResultDialog(GameController& game) override {
        ++results;
        if (goOn) {
            ContinuingMatchDialogs::ShowResultDialog(game);
        }
    }
    int endRounds = 0;
    int results = 0;
    bool goOn = true;
};

struct MatchTable {
    explicit MatchTable(Dominoes::Rules::GameMode mode, std::uint64_t seed = 7, std::int32_t numPlayer = 2,
                        std::int32_t ready = 2)
        : random(seed), info(numPlayer, mode, 0, 100, ready, 0) {
        analytics.manager->onEvent = [this](const SentEvent& sent) {
            if (sent.name == "track_play") {
                plays.push_back(sent.Text("result"));
            } else if (sent.name == "track_ad") {
                adEvents.push_back(sent.Text("ad_result"));
            }
        };
        auto& graph = headless.GetEngine().GetSceneGraph();
        headless.SetJumpAhead(true);
        progress = graph.CreateObject("DataManager")->AddComponent<DataManager>();
        adsFront = graph.CreateObject("Ads")->AddComponent<Dominoes::MultiAdsController>();
        adsFront->SetAdsService(adsService);
        tiles = graph.CreateObject("Tiles")->AddComponent<TileController>();
        tiles->random = &random;
        tiles->luckyDominos = &graph.CreateObject("LuckyBoard")->GetTransform();
        history = graph.CreateObject("History")->AddComponent<HistoryController>();
        human = graph.CreateObject("Human")->AddComponent<PlayerController>();
        bot = graph.CreateObject("Bot1")->AddComponent<AI::GreedyAIController>();
        bot->random = &random;
        game = graph.CreateObject("GameController")->AddComponent<GameController>();
        for (auto*& panel : panels) {
            panel = graph.CreateObject("Panel")->AddComponent<RecordingPanel>();
        }
        for (std::int32_t i = 0; i < 4; ++i) {
            anchors[static_cast<std::size_t>(i)] = &graph.CreateObject("PlayerPos")->GetTransform();
            game->SetPlayerPos(i, anchors[static_cast<std::size_t>(i)]);
            game->SetSeatDisplay(i, panels[static_cast<std::size_t>(i)]);
        }
        game->SetTile(tiles);
        game->SetHistory(history);
        game->SetHumanPlayer1(human);
        game->SetBlockingAI1(bot);
        game->SetDialogs(&dialogs);
        game->SetAds(adsFront);
        game->SetDataManager(progress);
        game->SetMatchInfo(&info);
        human->SetDataManager(progress);
    }

    // The first frame: the scene starts and the first hand is dealt and led.
    MatchTable& Begin() {
        headless.Step();
        return *this;
    }

    // Rebuilds the hand in play: seat 0 holds `humanHand`, seat 1 `botHand`, the line is empty and the stock
    // holds `stockLeft` of the other tiles (all of them when negative). `leader` then leads, as the first
    // hand of a game when `openingOfGame`.
    void Rig(const std::vector<std::pair<int, int>>& humanHand,
             const std::vector<std::pair<int, int>>& botHand, int stockLeft = -1, int leader = 0,
             bool openingOfGame = false) {
        const auto players = game->players();
        for (auto* seat : players) {
            seat->EndTurn();
            seat->ResetHand();
        }
        history->ResetHand();
        tiles->InitFromString(Dominoes::Rules::ItemsToJson(DealOrder(humanHand, botHand)));
        const std::array<std::size_t, 2> keep{humanHand.size(), botHand.size()};
        for (std::size_t i = 0; i < 2; ++i) {
            // Each seat's seven as dealt, of which the first `keep` stay in the hand.
            for (std::size_t k = 0; k < 7; ++k) {
                auto* tile = tiles->DrawCard();
                if (k < keep[i]) {
                    tile->TurnGray(true);
                    players[i]->TakeIntoHand(tile);
                } else {
                    Discard(tile);
                }
            }
            players[i]->Rearrange();
        }
        while (stockLeft >= 0 && tiles->GetStock().DrawableCount() > stockLeft) {
            Discard(tiles->DrawCard());
        }
        game->SetNewGame(openingOfGame);
        game->StartHand(players[static_cast<std::size_t>(leader)]);
    }

    // The next deal (a new hand or game) gives seat 0 `humanHand` and seat 1 `botHand`, whatever the
    // shuffle made of the stock.
    void RigNextDeal(const std::vector<std::pair<int, int>>& humanHand,
                     const std::vector<std::pair<int, int>>& botHand) {
        tiles->AddShuffledHook([this, order = Dominoes::Rules::ItemsToJson(DealOrder(humanHand, botHand)),
                                once = true]() mutable {
            if (std::exchange(once, false)) {
                EXPECT_TRUE(tiles->InitFromString(order)) << "the rigged deal is not the set: a tile repeats";
            }
        });
    }

    // What the human's release does once a place is chosen: the tile turned to fit and handed over.
    void PlayHuman(std::pair<int, int> values, int placeIndex = -1) {
        auto* tile = HeldBy(*human, values);
        human->SetChosenDomino(tile);
        human->SetChosenPlace(placeIndex < 0 ? nullptr : history->TileAt(placeIndex));
        PlayerController::PlaceDomino(*tile, human->chosenPlace(), *history);
        human->SetReadytoplay(true);
        human->PlayerPlayDomino();
    }

    static DominoController* HeldBy(const PlayerController& seat, std::pair<int, int> values) {
        for (auto* tile : seat.dominoControllers()) {
            if (DominoController::Values(tile->upperValue, tile->lowerValue) ==
                DominoController::Values(values.first, values.second)) {
                return tile;
            }
        }
        return nullptr;
    }

    bool RunUntil(const std::function<bool()>& predicate, double seconds = 120.0) {
        return headless.RunUntil(predicate, seconds);
    }

    RecordingPanel& HumanPanel() { return *panels[0]; }

    // Everything the scene's objects call into is declared before the engine, which outlives none of it.
    ScopedMemoryStore store;
    std::vector<std::string> plays;
    std::vector<std::string> adEvents;
    // Every event the agent sent, in order; `plays` and `adEvents` are their results of one kind each.
    RecordedAnalytics analytics;
    Engine2D::Random random;
    MatchInfo info;
    std::shared_ptr<ScriptedAds> adsService = std::make_shared<ScriptedAds>();
    CountingDialogs dialogs;
    Engine2D::Headless headless;
    DataManager* progress = nullptr;
    Dominoes::MultiAdsController* adsFront = nullptr;
    TileController* tiles = nullptr;
    HistoryController* history = nullptr;
    PlayerController* human = nullptr;
    AI::GreedyAIController* bot = nullptr;
    GameController* game = nullptr;
    std::array<RecordingPanel*, 4> panels{};
    // The hand anchors, bottom, top, right, left.
    std::array<Engine2D::Transform*, 4> anchors{};

private:
    // Each hand first in its seven, the rest of the set (in its regular order) filling the gaps.
    static std::vector<Dominoes::Rules::DominoData>
    DealOrder(const std::vector<std::pair<int, int>>& humanHand,
              const std::vector<std::pair<int, int>>& botHand) {
        std::vector<DominoController::Values> rest;
        for (int a = 0; a <= 6; ++a) {
            for (int b = a; b <= 6; ++b) {
                rest.emplace_back(a, b);
            }
        }
        const auto take = [&rest](std::pair<int, int> pair) {
            const DominoController::Values values(pair.first, pair.second);
            std::erase(rest, values);
            return values;
        };
        std::vector<DominoController::Values> order;
        for (const auto* hand : {&humanHand, &botHand}) {
            for (const auto& pair : *hand) {
                order.push_back(take(pair));
            }
        }
        std::size_t next = 0;
        const auto pad = [&](std::size_t from, std::size_t count) {
            for (std::size_t i = count; i < 7; ++i) {
                order.insert(order.begin() + static_cast<std::ptrdiff_t>(from + i), rest[next++]);
            }
        };
        pad(0, humanHand.size());
        pad(7, botHand.size());
        order.insert(order.end(), rest.begin() + static_cast<std::ptrdiff_t>(next), rest.end());
        std::vector<Dominoes::Rules::DominoData> records;
        for (const auto& values : order) {
            records.push_back(Dominoes::Rules::DominoData::FromTile(
                Dominoes::Rules::Tile::Upright(values.value1, values.value2)));
        }
        return records;
    }
    void Discard(DominoController* tile) {
        if (tile != nullptr) {
            headless.GetEngine().GetSceneGraph().Destroy(tile->GetGameObject());
        }
    }
};

} // namespace TestSupport
