// The set and the stock of the table scene: 28 parked tile objects over a Rules::Stock, and the tiles it
// hands to seats and to the human's draw board.
#pragma once

#include "Engine/Controller/DominoController.h"
#include "Engine/Rules/Stock.h"
#include "Engine2D/Component.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine2D {
class Random;
class Transform;
} // namespace Engine2D

class TileController : public Engine2D::Component {
public:
    static constexpr std::int32_t NUMTILE = Dominoes::Rules::NUMTILE;
    static constexpr std::int32_t MAXNUM = Dominoes::Rules::MAXNUM;
    static constexpr std::int32_t NUMDEAL = Dominoes::Rules::NUMDEAL;

    void Init();
    // Builds the set from a stored "Items" record; a broken, short or foreign record is refused with a
    // log line and the regular set is built. Returns whether the record was used.
    bool InitFromString(std::string_view json);
    void ShowTile();
    // The deal of a new hand: the next deal number (the one asked for, else one drawn from `random`) deals
    // the set afresh.
    void Shuffle();
    // Reorders the stock as it lies with `source`, for tests that build their own deals.
    void Shuffle(Engine2D::Random& source);
    // The number of the hand dealt last; 0 before the first deal.
    Dominoes::Rules::DealNumber DealNumber() const { return _dealNumber; }
    // The next deal is this one instead of a drawn one (a replayed hand).
    void SetNextDealNumber(Dominoes::Rules::DealNumber number) { _nextDealNumber = number; }
    void ResetHand();
    bool IsDrawable() const { return _stock.IsDrawable(); }
    // A new face-up tile owned by Player1 under `dominoPlayer`, or null when the stock is empty.
    DominoController* DrawCard();
    // A new face-down tile for the draw board; its stock entry is taken all the same.
    DominoController* DrawLuckyDomino();
    void RemoveAllLuckyDomino();
    // A tile left on the draw board gives its entry back to the stock.
    void ReturnToStock(const DominoController& boardTile);
    // The stock as an "Items" record, for the debug save.
    std::string ShowLog() const;

    const Dominoes::Rules::Stock& GetStock() const { return _stock; }

    std::vector<DominoController*> dominoes;
    Engine2D::Transform* dominoTiles = nullptr;
    Engine2D::Transform* dominoPlayer = nullptr;
    Engine2D::Transform* luckyDominos = nullptr;
    bool loadFromJson = false;
    // The source of the deal numbers; tests and seeded runs replace it.
    Engine2D::Random* random;
    // Run after every shuffle, once the new order is in place: the match trace hears each new hand here.
    void AddShuffledHook(std::function<void()> hook) { _onShuffled.push_back(std::move(hook)); }

    TileController();

protected:
    void Awake() override;
    void Start() override;

private:
    void BuildSetOnce();
    DominoController* NewTile(Engine2D::Transform* parent);
    DominoController* DrawInto(Engine2D::Transform* parent, bool faceUp, DominoController::GameRole owner);
    void BuildObjects();
    void SyncEntries();
    void AfterShuffle();

    Dominoes::Rules::Stock _stock;
    Dominoes::Rules::DealNumber _dealNumber = 0;
    std::optional<Dominoes::Rules::DealNumber> _nextDealNumber;
    bool _setBuilt = false;
    std::vector<std::function<void()>> _onShuffled;
};
