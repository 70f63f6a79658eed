// The offer to replay a bad hand: for 15 seconds of game time, a share of the stake in chips or a rewarded
// video cancels the hand just played (its winner's end-of-hand points and the hand counter) and deals again.
#pragma once

#include "Engine2D/WeakRef.h"
#include "UI/Dialog.h"

#include <array>
#include <cstdint>

class EndRoundDialog;
class GameController;
class MultilingualText;

namespace Engine2D {
class Image;
class Text;
} // namespace Engine2D

class ReRoundDialog : public Dialog {
public:
    static constexpr float OFFER_SECONDS = 15.0F;
    // The price as a share of the stake in tenths (0.2, 0.4, 0.8), by the offers already made in this game;
    // in whole tenths so that the truncated price is exact.
    static constexpr std::array<std::int32_t, 3> PRICE_TENTHS{2, 4, 8};

    static ReRoundDialog* Create(GameController& game, EndRoundDialog* endRound);
    // The price factor of the offer after `offersMade` earlier ones.
    static float PriceFactor(std::int32_t offersMade);
    // The price in chips: the factor times the stake, truncated toward zero.
    static std::int32_t Price(std::int32_t offersMade, std::int32_t betValue);

    void OnChipClicked();
    void OnWatchAdsClicked();
    void OnOutsidePressed();
    void OnTouchOutside() override { OnOutsidePressed(); }

    std::int32_t value() const { return _value; }
    float countTime() const { return _countTime; }
    bool paused() const { return _pause; }

    Engine2D::Image* timeBar = nullptr;
    Engine2D::GameObject* chipLayer = nullptr;
    Engine2D::Text* chipBetValue = nullptr;
    MultilingualText* textTitle = nullptr;
    MultilingualText* textQuestion = nullptr;

protected:
    void Start() override;
    void Update() override;

private:
    void ReadRecords();
    void ReportChipPair(bool success) const;
    void OnVideoResult(bool watched, bool noVideo);
    // Takes back the hand: the winner's end-of-hand points and the hand counter.
    void ResetRound();
    void Replay();
    void RefreshTopBar() const;

    Engine2D::WeakRef<GameController> _game;
    Engine2D::WeakRef<EndRoundDialog> _endRound;
    std::int32_t _reRoundCount = 0;
    float _index = 0.2F;
    std::int32_t _value = 0;
    float _countTime = OFFER_SECONDS;
    bool _pause = false;
    bool _started = false;
    bool _videoAsked = false;
    std::int32_t _yourPoint = 0;
    std::int32_t _botPoint = 0;
    std::int32_t _roundCount = 0;
};
