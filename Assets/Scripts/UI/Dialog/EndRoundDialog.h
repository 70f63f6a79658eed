// The count-up at the end of every hand that does not end the game: both seats' hand points and game
// totals, a possible offer to replay a bad hand, and the way on through the lucky draw.
#pragma once

#include "Engine2D/Routine.h"
#include "Engine2D/WeakRef.h"
#include "UI/Dialog.h"

#include <array>
#include <cstdint>
#include <vector>

class GameController;
class MultilingualText;
class ReRoundDialog;

namespace Engine2D {
class Text;
}

class EndRoundDialog : public Dialog {
public:
    static constexpr float COUNT_STEP = 0.05F;
    // Offers of a replay per game.
    static constexpr std::int32_t MAX_REROUNDS = 3;
    // Seat 1 out-scoring the human in a hand by more than this earns the human the offer.
    static constexpr std::int32_t REROUND_SCORE_GAP = 14;

    // The dialog for `game`'s finished hand; the hand is credited to the player's record at once.
    static EndRoundDialog* Create(GameController& game);

    void OnContinueClicked();
    // Deals the next hand and hides; no button leads here.
    void PlayNewRound();
    void OnTouchOutside() override {}

    // The larger of the two game totals, once the dialog has started.
    std::int32_t maxPoint() const { return _maxPoint; }
    // Whether the hand just played may be offered for a replay.
    bool CheckReRound() const;
    GameController* game() const { return _game.Get(); }

    std::array<Engine2D::Text*, 2> round{};
    std::array<Engine2D::Text*, 2> total{};
    MultilingualText* textTitle = nullptr;
    MultilingualText* description = nullptr;
    MultilingualText* you = nullptr;
    MultilingualText* bot = nullptr;
    MultilingualText* textContinue = nullptr;
    // The hand's deal number, small under the totals: `--replay` deals that hand again.
    MultilingualText* dealText = nullptr;
    std::vector<MultilingualText*> roundText;
    std::vector<MultilingualText*> totalText;

protected:
    void Start() override;

private:
    void UpdateData();
    void FillTexts();
    Engine2D::Routine CountRound(std::int32_t r0, std::int32_t r1);
    Engine2D::Routine CountTotal(std::int32_t seat, std::int32_t from, std::int32_t to);
    void OpenReRound();

    Engine2D::WeakRef<GameController> _game;
    Engine2D::WeakRef<ReRoundDialog> _reRound;
    std::int32_t _maxPoint = 0;
};
