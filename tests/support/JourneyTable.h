// The journey's player at the table: plays its tiles by dragging them with the finger (a pick on the draw
// board when it must draw), answers every dialog of a hand's end as a player would (the count-up, the
// re-round offer declined, one free card of the lucky draw, the thank-you gift taken) and stops when the
// game's result shows. Every chip a dialog moves goes into the driver's tally.
#pragma once

#include "Engine/Controller/GameController.h"
#include "Engine/Controller/HistoryController.h"
#include "Engine2D/Ui/Text.h"
#include "Players/PlayerController.h"
#include "Scenes/TableScene.h"
#include "UI/Dialog/EndRoundDialog.h"
#include "UI/Dialog/LuckyDrawDialog.h"
#include "UI/Dialog/ReRoundDialog.h"
#include "UI/Dialog/ResultDialog.h"
#include "UI/Dialog/ThankYouDialog.h"
#include "UI/Items/LuckyDrawItem.h"
#include "support/JourneyDriver.h"
#include "support/SetCensus.h"

#include <algorithm>
#include <string>

namespace TestSupport {

class JourneyTable {
public:
    explicit JourneyTable(JourneyDriver& driver) : _d(driver) {}

    // What the hands' ends showed on the way.
    int handsEnded = 0;
    int luckyDraws = 0;
    int reRoundsOffered = 0;
    int drags = 0;
    int gifts = 0;

    GameController* Game() { return _d.Graph().FindObjectOfType<GameController>(); }

    // Plays until the result dialog is up; false when the table stalls.
    bool PlayToResult() {
        for (int step = 0; step < STEP_LIMIT; ++step) {
            if (_d.Open<ResultDialog>() != nullptr) {
                return true;
            }
            if (AnswerDialog()) {
                continue;
            }
            GameController* game = Game();
            if (game == nullptr) {
                return _d.Fault("the table went away in the middle of a game");
            }
            if (const auto census = SetCensus(*game); !census.empty()) {
                _d.Fault("at the table: " + census);
            }
            _d.ExpectChips("at the table");
            if (!_d.Await([&] { return HumanToAct() || DialogUp(); },
                          "the table stalled with " + _d.ShownButtons() + " shown")) {
                return false;
            }
            if (HumanToAct()) {
                Act(*game->humanPlayer1());
            }
        }
        return _d.Fault("no result after " + std::to_string(STEP_LIMIT) + " steps");
    }

    bool DialogUp() {
        return _d.Open<EndRoundDialog>() != nullptr || _d.Open<ReRoundDialog>() != nullptr ||
               _d.Open<LuckyDrawDialog>() != nullptr || _d.Open<ResultDialog>() != nullptr ||
               _d.Open<ThankYouDialog>() != nullptr;
    }

    // Answers the dialog on top; true when there was one.
    bool AnswerDialog() {
        if (AnswerGift()) {
            return true;
        }
        if (_d.Open<ReRoundDialog>() != nullptr) {
            ++reRoundsOffered;
            _d.AwaitNoAd();
            _d.TapAt({4.0F, 4.0F}); // the backdrop, away from every panel: declined
            _d.ExpectChips("after declining the re-round");
            return true;
        }
        if (auto* draw = _d.Open<LuckyDrawDialog>()) {
            AnswerLuckyDraw(*draw);
            return true;
        }
        if (_d.Open<EndRoundDialog>() != nullptr) {
            _d.headless.RunFor(COUNT_UP);
            if (_d.Open<ReRoundDialog>() != nullptr || _d.Open<ThankYouDialog>() != nullptr) {
                return true; // the dialog on top first
            }
            ++handsEnded;
            _d.ExpectChips("at the end of a hand");
            Tap("ContinueButton");
            return true;
        }
        return false;
    }

    // The thank-you gift the table's ad timer opens after its interstitial, over whatever is shown then:
    // its claim button touched with the finger once it shows. True when there was a gift.
    bool AnswerGift() {
        auto* thanks = _d.Open<ThankYouDialog>();
        if (thanks == nullptr) {
            return false;
        }
        ++gifts;
        _d.headless.RunFor(ThankYouDialog::BUTTONS_AFTER + SETTLE);
        if (_d.Open<ThankYouDialog>() != thanks) {
            // A touch that came as it opened landed on its backdrop, which closes it without a gift.
            _d.ExpectChips("after a thank-you gift closed by its backdrop");
            return true;
        }
        const auto before = _d.Stored(Prefs::user_chip);
        _d.Tap("dialog_thank_you_claim");
        if (_d.Stored(Prefs::user_chip) == before && _d.Open<ThankYouDialog>() == thanks) {
            // Something lies over the gift and took the touch: say what, and take the gift by its handler.
            _d.Fault("the thank-you gift could not be touched under " + _d.ShownButtons());
            thanks->OnClaimClicked();
        }
        _d.Moved(ThankYouDialog::CLAIM_CHIPS, "after the thank-you gift");
        _d.headless.RunFor(ThankYouDialog::HIDE_AFTER_CLAIM + SETTLE);
        return true;
    }
    // Game seconds run as a player at the table lives them: a gift that opens meanwhile is taken.
    void Wait(double seconds) {
        const double until = _d.headless.GetEngine().GetTime().UnscaledTime() + seconds;
        while (_d.headless.GetEngine().GetTime().UnscaledTime() < until) {
            _d.headless.RunUntil([&] { return _d.Open<ThankYouDialog>() != nullptr; },
                                 until - _d.headless.GetEngine().GetTime().UnscaledTime());
            AnswerGift();
        }
    }
    // Waits for `done` as a player at the table does, taking any gift on the way (a gift comes every few
    // minutes, so the wait as a whole has the driver's patience too).
    bool Await(const std::function<bool()>& done, const std::string& what) {
        const double until = _d.headless.GetEngine().GetTime().UnscaledTime() + JourneyDriver::PATIENCE;
        while (_d.Await([&] { return done() || _d.Open<ThankYouDialog>() != nullptr; }, what)) {
            if (!AnswerGift()) {
                return true;
            }
            if (_d.headless.GetEngine().GetTime().UnscaledTime() > until) {
                return _d.Fault(what + " (only thank-you gifts came)");
            }
        }
        return false;
    }
    // Presses the named button and waits for `done`. A gift or an ad that comes up as the finger lands takes
    // the touch; once it is over, a player presses again while the button is still there.
    bool Press(std::string_view name, const std::function<bool()>& done, const std::string& what) {
        for (int attempt = 0; attempt < PRESS_ATTEMPTS; ++attempt) {
            if (!Tap(name)) {
                return false;
            }
            const bool interrupted = _d.headless.RunUntil(
                [&] { return done() || _d.Open<ThankYouDialog>() != nullptr || _d.AdOnScreen(); }, SETTLE);
            if (!interrupted || done()) {
                break;
            }
            while (AnswerGift() || (_d.AdOnScreen() && _d.AwaitNoAd())) {
            }
            if (done() || _d.Button(name) == nullptr) {
                break;
            }
        }
        return Await(done, what);
    }
    // A tap on the named button once no gift lies over it.
    bool Tap(std::string_view name) {
        while (AnswerGift()) {
        }
        return _d.Tap(name);
    }

    // One free card, touched with the finger; the amount it shows is the player's.
    void AnswerLuckyDraw(LuckyDrawDialog& draw) {
        _d.headless.Step();
        ++luckyDraws;
        if (draw.luckyDrawItemes.empty()) {
            _d.Fault("the lucky draw has no card");
            return;
        }
        // Back at a draw whose free card is turned (the way on was covered): nothing more to pick.
        const auto turned =
            std::ranges::any_of(draw.luckyDrawItemes, [](auto* item) { return item->IsTurned(); });
        if (turned) {
            Tap("dialog_luckydraw_continue");
            return;
        }
        auto* card = draw.luckyDrawItemes.front();
        _d.AwaitNoAd();
        _d.TapAt(Engine2D::RectTransform::Of(*card->GetGameObject()).ScreenRect().Center());
        if (!card->IsTurned()) {
            _d.Fault("a touch on a card of the lucky draw did not turn it");
        } else {
            _d.Moved(std::stoi(card->textItem->text()), "after a card of the lucky draw");
        }
        Tap("dialog_luckydraw_continue");
    }

private:
    static constexpr int STEP_LIMIT = 3000;
    static constexpr int PRESS_ATTEMPTS = 3;
    static constexpr double SETTLE = 0.1;
    // Longer than any count-up of a dialog (a point each 0.05 s at most, to a total past the win score).
    static constexpr double COUNT_UP = 8.0;
    // The draw board slides in and a count-up on the top bar runs before the human can act.
    static constexpr double THINK = 3.0;
    static constexpr float DRAG_STEPS = 6.0F;

    bool HumanToAct() {
        GameController* game = Game();
        return game != nullptr && game->humanPlayer1()->IsMyTurn() && !game->endRound() &&
               !game->IsEndingRoutineRunning();
    }

    void Act(PlayerController& human) {
        _d.headless.RunFor(THINK);
        if (!HumanToAct() || DialogUp()) {
            return;
        }
        if (!human.luckyDominoControllers().empty()) {
            human.LuckyBoardDominoOnClick(human.luckyDominoControllers().front());
            return;
        }
        DominoController* playable = nullptr;
        for (auto* tile : human.dominoControllers()) {
            if (human.ListOfValidPlaces(tile).has_value()) {
                playable = tile;
                break;
            }
        }
        // The opening tile of a hand goes down by the seat's own play; so does a turn with nothing to lay.
        if (playable == nullptr || LineEmpty(*Game())) {
            human.AutoPlay();
            return;
        }
        const auto held = human.dominoControllers().size();
        if (human.isAutoPlay()) {
            // After an automatic play the first drag only hands the tile back to the finger.
            Drag(*playable);
            _d.headless.RunFor(SETTLE);
            if (!HumanToAct() || DialogUp()) {
                return;
            }
        }
        Drag(*playable);
        if (human.dominoControllers().size() + 1 == held) {
            ++drags;
        } else if (HumanToAct() && !DialogUp()) {
            // Let go away from the end it fits: the seat plays it by itself.
            human.AutoPlay();
        }
    }

    static bool LineEmpty(GameController& game) {
        return game.history()->horizontalDominoes().empty() && game.history()->verticalDominoes().empty();
    }

    // Presses the tile, carries it to the middle of the table in a few moves and lets go there.
    void Drag(DominoController& tile) {
        auto* camera = _d.Graph()
                           .FindWithTag(Dominoes::Scenes::TableScene::PlayerCameraTag)
                           ->GetComponent<Engine2D::Camera>();
        const auto screen = [camera](Engine2D::Vector3 world) {
            return camera->WorldToScreenPoint(world).XY();
        };
        const auto from = tile.GetTransform()->Position();
        const Engine2D::Vector3 to{0.0F, 0.0F, from.z};
        _d.headless.Press(screen(from));
        _d.headless.Step();
        for (float i = 1.0F; i <= DRAG_STEPS; i += 1.0F) {
            _d.headless.Move(screen(from + (to - from) * (i / DRAG_STEPS)));
            _d.headless.Step();
        }
        _d.headless.Release(screen(to));
        _d.headless.Step();
    }

    JourneyDriver& _d;
};

} // namespace TestSupport
