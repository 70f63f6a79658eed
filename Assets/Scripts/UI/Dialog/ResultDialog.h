// The end of a game: a win or a loss, both seats' points counted up, the stake paid back to a winner (twice
// after a rewarded video), the mode's saved game closed, and the way to a new game or the menu.
#pragma once

#include "Engine2D/Routine.h"
#include "Engine2D/WeakRef.h"
#include "UI/Dialog.h"

#include <array>
#include <cstdint>
#include <vector>

class GameController;
class MultilingualText;

namespace Engine2D {
class Canvas;
class Text;
} // namespace Engine2D

class ResultDialog : public Dialog {
public:
    static constexpr float COUNT_STEP = 0.02F;
    // After a video that could not pay double: the notice shows this long before the way on.
    static constexpr float FOLLOW_UP_AFTER_NOTICE = 3.0F;

    static ResultDialog* Create(GameController& game);

    void OnBetValueClicked();
    void OnWatchAdsClicked();
    void OnNewClicked();
    void OnMenuClicked();
    void OnCloseClicked() override;
    void OnTouchOutside() override {}
    // A new game of the same mode and stake when the chips allow it, else the menu.
    void PlayNewGame();

    bool HumanWon() const { return _won; }

    MultilingualText* title = nullptr;
    std::array<Engine2D::Text*, 2> round{};
    std::array<Engine2D::Text*, 2> total{};
    MultilingualText* you = nullptr;
    MultilingualText* bot = nullptr;
    std::vector<MultilingualText*> roundText;
    std::vector<MultilingualText*> totalText;
    MultilingualText* menuText = nullptr;
    MultilingualText* newText = nullptr;
    Engine2D::GameObject* chipWin = nullptr;
    Engine2D::GameObject* chipLose = nullptr;
    Engine2D::GameObject* winButton = nullptr;
    Engine2D::GameObject* loseButton = nullptr;
    Engine2D::GameObject* watchAdsButton = nullptr;
    Engine2D::GameObject* newButton = nullptr;
    Engine2D::Text* betValue = nullptr;
    Engine2D::Text* rewaredText = nullptr;
    Engine2D::Text* rewaredTextWatchAds = nullptr;

protected:
    void Start() override;

private:
    void FillTexts();
    void ShowOutcome();
    Engine2D::Routine CountUp(std::array<std::int32_t, 4> points);
    void ResetInfo();
    // Pays `multiple` times the stake, once per dialog; false when it was already paid.
    bool Pay(std::int32_t multiple);
    void ReportDoubleCollect(bool watched) const;
    void OnVideoResult(bool watched, bool noVideo);
    // The way on after the prize: the lucky draw first in All Fives.
    void CheckLuckyDraw();

    Engine2D::WeakRef<GameController> _game;
    Engine2D::Canvas* canvas = nullptr;
    std::int32_t _stake = 0;
    bool _won = false;
    bool _paid = false;
    bool _videoAsked = false;
    bool _followedUp = false;
    bool _leaving = false;
};
