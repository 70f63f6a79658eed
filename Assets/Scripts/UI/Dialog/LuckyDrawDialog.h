// The lucky draw after a hand or a game: a row of face-down cards, one free pick and two more for a
// rewarded video. A pick's grade does not depend on the card: it is one of the first six of the grades
// still in play, by fixed weights, so the smallest are the likeliest.
#pragma once

#include "Engine2D/WeakRef.h"
#include "UI/Dialog.h"
#include "UI/Items/LuckyDrawItem.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class GameController;
class MultilingualText;

namespace Engine2D {
class Random;
class Text;
} // namespace Engine2D

class LuckyDrawDialog : public Dialog {
public:
    using Action = std::function<void()>;

    // A pick draws r in [0, 935): the first 305 values take position 0, the next 250 position 1, and so on.
    static constexpr std::array<std::int32_t, 6> PICK_WEIGHTS{305, 250, 100, 100, 100, 80};
    static constexpr std::int32_t PICK_WEIGHT_TOTAL = 935;
    static constexpr std::int32_t VIDEO_DRAWS = 2;
    static constexpr std::array<LuckyDrawItemType, 9> LuckyDrawItemTypes{
        LuckyDrawItemType::rewarded_0, LuckyDrawItemType::rewarded_1, LuckyDrawItemType::rewarded_2,
        LuckyDrawItemType::rewarded_3, LuckyDrawItemType::rewarded_4, LuckyDrawItemType::rewarded_5,
        LuckyDrawItemType::rewarded_6, LuckyDrawItemType::rewarded_7, LuckyDrawItemType::rewarded_8};

    // After a hand (`isEndRoundDialog`), continuing shows an interstitial and then deals the next hand of
    // `game`. After a game the result dialog passes `resultDialog`, its own way on (its PlayNewGame), which
    // continuing runs instead.
    static LuckyDrawDialog* Create(GameController* game, bool isEndRoundDialog, Action resultDialog = {});

    void OnContinueClicked();
    void OnOutSideClicked();
    void OnWatchAdsClicked();
    void OnTouchOutside() override { OnOutSideClicked(); }
    void UpdateDrawCount();
    void UpdateText();

    // The position a draw of r (0..934) takes from the grades still in play.
    static std::size_t PositionOf(std::int32_t r);
    // One pick: draws r from `random`, takes the grade at its position out of `remaining` and returns it.
    static LuckyDrawItemType TakeGrade(std::vector<LuckyDrawItemType>& remaining, Engine2D::Random& random);

    std::int32_t Chip() const { return chip; }
    void SetChip(std::int32_t value);
    std::int32_t DrawCount() const { return drawCount; }
    bool IsEndRoundDialog() const { return isEndRoundDialog; }
    bool VideoSpent() const { return _videoSpent; }

    // Set by every touch on a card; the counter pulses when it finds no picks left.
    static inline bool isClickItem = false;

    MultilingualText* textTitle = nullptr;
    Engine2D::Text* drawText = nullptr;
    std::vector<MultilingualText*> drawButtonText;
    MultilingualText* continueText = nullptr;
    Engine2D::GameObject* watchAdsButtonActive = nullptr;
    Engine2D::GameObject* watchAdsButtonDeActive = nullptr;
    std::vector<LuckyDrawItem*> luckyDrawItemes;
    std::vector<LuckyDrawItemType> ExLuckyDrawItemTypes;
    Engine2D::Text* chipText = nullptr;
    Action PressedContinueCallback;

protected:
    void Start() override;
    void Update() override;

private:
    void Pick(LuckyDrawItem& item);
    void Pay(LuckyDrawItem& item);
    void OnVideoWatched();
    // Continue and the backdrop: the way on after a hand or a game.
    void Continue();

    Engine2D::WeakRef<GameController> game;
    bool isEndRoundDialog = false;
    Action resultDialog;
    std::int32_t drawCount = 1;
    std::int32_t chip = 0;
    bool _videoAsked = false;
    bool _videoSpent = false;
};
