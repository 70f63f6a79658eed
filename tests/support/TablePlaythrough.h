// Plays whole games on the real table scene headless: the human through the scene's own surface (draw
// board picks, AutoPlay, scripted pointer drags and the dialogs' buttons), the computer seat by itself,
// with what the player and the store see checked after every play and at every hand and game boundary,
// the chips included.
#pragma once

#include "Data/Configs.h"
#include "Data/DataManager.h"
#include "Data/Difficulty.h"
#include "Data/Prefs.h"
#include "Engine/Controller/DominoController.h"
#include "Engine/Controller/GameController.h"
#include "Engine/Controller/HistoryController.h"
#include "Engine2D/Camera.h"
#include "Engine2D/GameObject.h"
#include "Engine2D/Headless/Headless.h"
#include "Engine2D/KeyValueStore.h"
#include "Engine2D/Random.h"
#include "Engine2D/SceneGraph.h"
#include "Engine2D/SceneManager.h"
#include "Engine2D/Ui/Button.h"
#include "Engine2D/Ui/RectTransform.h"
#include "Engine2D/Ui/Text.h"
#include "Players/PlayerController.h"
#include "Scenes/LoadingScene.h"
#include "Scenes/TableScene.h"
#include "Scenes/Templates/DialogTemplates.h"
#include "UI/Dialog/EndRoundDialog.h"
#include "UI/Dialog/LuckyDrawDialog.h"
#include "UI/Dialog/ReRoundDialog.h"
#include "UI/Dialog/ResultDialog.h"
#include "UI/Dialog/ThankYouDialog.h"
#include "UI/MultilingualText.h"
#include "UI/PlayerProfileController.h"
#include "support/ScopedMemoryStore.h"
#include "support/SetCensus.h"

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace TestSupport {

class TablePlaythrough {
public:
    static constexpr std::int32_t startingChips = 10000;
    static constexpr float luckyBoardHiddenX = 15.0F;

    TablePlaythrough(GameConfigs::GameMode mode, std::uint64_t seed, std::int32_t bet,
                     Dominoes::Difficulty difficulty = Dominoes::DifficultySetting::DEFAULT)
        : _bet(bet) {
        DataManager::Reopen();
        Engine2D::KeyValueStore::Current().SetInt(Prefs::user_chip, startingChips);
        Dominoes::DifficultySetting::Set(difficulty);
        Engine2D::Random::Shared().Seed(seed);
        Dominoes::Scenes::TableScene::Register(headless.GetEngine().GetSceneManager());
        // A new game comes through the loading scene.
        Dominoes::Scenes::LoadingScene::Register(headless.GetEngine().GetSceneManager());
        // The table opens its dialogs (the match's own, the ad timer's thank-you gift) from the program's
        // templates.
        Dominoes::Scenes::DialogTemplates::Register(headless.GetEngine().GetTemplates());
        DataManager::Instance()->matchInfo =
            MatchInfo(Configs::NUM_READY_PLAYER, mode, bet, Configs::WIN_SCORE, Configs::NUM_READY_PLAYER, 0);
        auto& scenes = headless.GetEngine().GetSceneManager();
        // Every table, the first and each new game's, is bound before its first frame starts the match.
        _loaded = scenes.AddLoadedHook([this](const std::string& scene) {
            if (scene == Dominoes::Scenes::TableScene::Name) {
                Bind();
            }
        });
        scenes.LoadScene(Dominoes::Scenes::TableScene::Name);
        headless.SetJumpAhead(true);
        headless.Step();
        headless.Step();
        chips = startingChips - bet;
        Check("after the first deal");
    }
    ~TablePlaythrough() { headless.GetEngine().GetSceneManager().RemoveLoadedHook(_loaded); }
    TablePlaythrough(const TablePlaythrough&) = delete;
    TablePlaythrough& operator=(const TablePlaythrough&) = delete;

    using Camera = Engine2D::Camera;

    Engine2D::SceneGraph& Graph() { return headless.GetEngine().GetSceneGraph(); }
    const HistoryController& Line() const { return *game->history(); }
    // The spinner sits in both rows of the line; it is one tile.
    std::size_t LineSize() const {
        const auto& line = Line();
        const auto main = line.horizontalDominoes();
        const auto arms = line.verticalDominoes();
        const bool spinnerTwice = line.spinner() != nullptr && !arms.empty();
        return main.size() + arms.size() - (spinnerTwice ? 1U : 0U);
    }
    std::int32_t Stored(std::string_view key) const {
        return Engine2D::KeyValueStore::Current().GetInt(key, 0);
    }
    PrefsModeKeys Keys() const { return Prefs::ForMode(game->mode()); }

    // Plays until `games` games have ended, the first play of each through a drag, answering every dialog
    // as a player would; false when it stalls.
    bool PlayGames(std::int32_t games) {
        for (int step = 0; step < stepLimit && gamesEnded < games; ++step) {
            if (ThankYouOpen()) {
                ClaimThankYou();
                continue;
            }
            if (AnswerDialog()) {
                continue;
            }
            const auto seen = LineSize();
            const auto seenHands = handsStarted;
            if (!headless.RunUntil(
                    [&] { return Moved(seen, seenHands) || HumanToAct() || DialogOpen() || ThankYouOpen(); },
                    patience)) {
                return false;
            }
            if (Moved(seen, seenHands)) {
                Check("after a play");
                continue;
            }
            if (!DialogOpen() && !ThankYouOpen()) {
                Act();
            }
        }
        return gamesEnded >= games;
    }

    // Where a world point of the table is on the screen, for the pointer.
    Engine2D::Vector2 ScreenPoint(Engine2D::Vector3 world) const {
        const auto at = handCamera->WorldToScreenPoint(world);
        return {at.x, at.y};
    }

    // Presses the tile, moves it to the middle of the table in a few steps and lets go there.
    void Drag(DominoController& tile) {
        const auto from = tile.GetTransform()->Position();
        const Engine2D::Vector3 to{0.0F, 0.0F, from.z};
        headless.Press(ScreenPoint(from));
        headless.Step();
        for (float i = 1.0F; i <= dragSteps; i += 1.0F) {
            headless.Move(ScreenPoint(from + (to - from) * (i / dragSteps)));
            headless.Step();
        }
        headless.Release(ScreenPoint(to));
        headless.Step();
    }

    // The first tile of the human's hand that has a place on the line; null for none.
    DominoController* FirstPlayable() const {
        for (auto* held : human->dominoControllers()) {
            if (human->ListOfValidPlaces(held).has_value()) {
                return held;
            }
        }
        return nullptr;
    }
    // Tiles of the line tinted as a drop target.
    std::size_t HighlightedOnLine() const {
        std::size_t lit = 0;
        for (const auto& row : {Line().horizontalDominoes(), Line().verticalDominoes()}) {
            for (const auto* laid : row) {
                lit += laid->isHighLight() ? 1U : 0U;
            }
        }
        return lit;
    }

    // Everything that is wrong on the table and in the store, collected as it is found.
    std::vector<std::string> faults;
    std::int32_t gamesEnded = 0;
    std::int32_t handsStarted = 0;
    std::int32_t drags = 0;
    std::int32_t picks = 0;
    std::int32_t gamesWon = 0;
    std::int32_t reRoundsDeclined = 0;
    std::int32_t thankYous = 0;
    std::int32_t luckyDraws = 0;
    // What the player should hold: the start, less every stake, plus every prize and gift collected.
    std::int32_t chips = 0;

    ScopedMemoryStore store;
    Engine2D::Headless headless;
    GameController* game = nullptr;
    PlayerController* human = nullptr;
    PlayerController* bot = nullptr;
    Camera* handCamera = nullptr;
    Engine2D::Text* yourPoint = nullptr;
    Engine2D::Text* botPoint = nullptr;
    Engine2D::Text* round = nullptr;

private:
    static constexpr int stepLimit = 4000;
    static constexpr double patience = 120.0;
    // The draw board slides in for a second; a count-up on the top bar lasts 1 s plus 0.1 s a point.
    static constexpr double settle = 5.0;
    // The dialogs count a point each 0.05 s at most, up to a total past the win score.
    static constexpr double countUp = 8.0;
    static constexpr float dragSteps = 6.0F;
    static constexpr double settleStep = 0.1;

    void Bind() {
        ++_tables;
        game = Graph().FindObjectOfType<GameController>();
        human = game->humanPlayer1();
        bot = game->blockingAI1();
        handCamera =
            Graph().FindWithTag(Dominoes::Scenes::TableScene::PlayerCameraTag)->GetComponent<Camera>();
        for (auto* text : Graph().FindObjectsOfType<Engine2D::Text>()) {
            if (text->GetGameObject()->GetComponent<MultilingualText>() != nullptr) {
                continue; // a title, not a number
            }
            const auto& name = text->GetGameObject()->Name();
            if (name == "yourPoint") {
                yourPoint = text;
            } else if (name == "botPoint") {
                botPoint = text;
            } else if (name == "round") {
                round = text;
            }
        }
        game->AddHandEndedHook([this] { AtHandEnd(); });
        game->AddGameEndedHook([this] { AtGameEnd(); });
    }

    void AtHandEnd() {
        ExpectStoredTotals("at the end of a hand");
        if (human->IsMyTurn() || bot->IsMyTurn()) {
            Fault("a seat still has the turn after the hand ended");
        }
        for (const auto* tile : bot->dominoControllers()) {
            if (!tile->isObservableByAll()) {
                Fault("the computer's hand stays face down at the end of a hand");
                break;
            }
        }
        _progressAtEnd = Progress();
        _handsPlayedAtEnd = Stored(Prefs::user_game_played);
        _winsAtEnd = Stored(Prefs::user_win);
    }

    void AtGameEnd() {
        const auto best = std::max(human->totalscore(), bot->totalscore());
        if (best < game->Info().winScore || game->winner() == nullptr ||
            game->winner()->totalscore() != best) {
            Fault("the game ended without a winner at the win score");
        }
        _progressAtEnd = Progress();
    }

    // The ad timer's thank-you gift freezes the table until the player takes it.
    ThankYouDialog* ThankYouOpen() { return Open<ThankYouDialog>(); }
    void ClaimThankYou() {
        headless.RunFor(ThankYouDialog::BUTTONS_AFTER + settleStep);
        if (auto* thanks = ThankYouOpen()) {
            thanks->OnClaimClicked();
            chips += ThankYouDialog::CLAIM_CHIPS;
        }
        headless.RunFor(ThankYouDialog::HIDE_AFTER_CLAIM + settleStep);
        ++thankYous;
    }

    // Runs until `done`, taking every thank-you gift that comes up on the way; false when it stalls.
    template <class Done>
    bool Await(Done done) {
        for (int gifts = 0; gifts < 4; ++gifts) {
            if (!headless.RunUntil([&] { return done() || ThankYouOpen() != nullptr; }, patience)) {
                return false;
            }
            if (ThankYouOpen() == nullptr) {
                return true;
            }
            ClaimThankYou();
        }
        return false;
    }

    template <class D>
    D* Open() {
        for (auto* dialog : Graph().FindObjectsOfType<D>()) {
            if (!dialog->IsHiding()) {
                return dialog;
            }
        }
        return nullptr;
    }
    bool DialogOpen() {
        return Open<EndRoundDialog>() != nullptr || Open<ResultDialog>() != nullptr ||
               Open<ReRoundDialog>() != nullptr || Open<LuckyDrawDialog>() != nullptr;
    }

    // Presses the named button of the open dialogs where it lies on screen.
    void Press(const char* name) {
        for (auto* button : Graph().FindObjectsOfType<Engine2D::Button>()) {
            if (button->GetGameObject()->Name() == name) {
                headless.Tap(Engine2D::RectTransform::Of(*button->GetGameObject()).ScreenRect().Center());
                headless.Step();
                headless.Step();
                return;
            }
        }
        Fault(std::string("no button ") + name + " to press");
    }

    // Answers the dialog on top, if any; true when it did.
    bool AnswerDialog() {
        if (Open<ReRoundDialog>() != nullptr) {
            // Declined by a touch on its backdrop, away from every panel.
            headless.Tap({4.0F, 4.0F});
            headless.Step();
            headless.Step();
            ++reRoundsDeclined;
            return true;
        }
        if (auto* draw = Open<LuckyDrawDialog>()) {
            AnswerLuckyDraw(*draw);
            return true;
        }
        if (auto* endRound = Open<EndRoundDialog>()) {
            AnswerEndRound(*endRound);
            return true;
        }
        if (auto* result = Open<ResultDialog>()) {
            AnswerResult(*result);
            return true;
        }
        return false;
    }

    // Both seats' points counted to the end, as each dialog shows them.
    template <class D>
    void ExpectCountedUp(D& dialog, const std::string& when) {
        const std::string shown = dialog.round[0]->text() + " " + dialog.round[1]->text() + " " +
                                  dialog.total[0]->text() + " " + dialog.total[1]->text();
        const std::string seats = std::to_string(human->score()) + " " + std::to_string(bot->score()) + " " +
                                  std::to_string(human->totalscore()) + " " +
                                  std::to_string(bot->totalscore());
        if (shown != seats) {
            Fault(when + ": the dialog counted up to " + shown + " for " + seats);
        }
    }

    // One free pick, by a touch on the first card, then continue; the card's amount is the player's.
    void AnswerLuckyDraw(LuckyDrawDialog& draw) {
        headless.Step();
        auto* card = draw.luckyDrawItemes.empty() ? nullptr : draw.luckyDrawItemes.front();
        if (card == nullptr) {
            Fault("the lucky draw has no card");
        } else {
            headless.Tap(Engine2D::RectTransform::Of(*card->GetGameObject()).ScreenRect().Center());
            headless.Step();
            headless.Step();
            if (!card->IsTurned()) {
                Fault("a touch on a card of the lucky draw did not turn it");
            } else {
                chips += std::stoi(card->textItem->text());
            }
        }
        ExpectChips("after a pick of the lucky draw");
        ++luckyDraws;
        const bool afterHand = draw.IsEndRoundDialog();
        Press("dialog_luckydraw_continue");
        if (!afterHand) {
            return;
        }
        if (!Await([&] { return !DialogOpen() && (human->IsMyTurn() || bot->IsMyTurn()); })) {
            Fault("no new hand followed the lucky draw");
            return;
        }
        ++handsStarted;
        ExpectChips("at a new hand");
        CheckNewHand("at a new hand");
    }

    void AnswerEndRound(EndRoundDialog& dialog) {
        headless.RunFor(countUp);
        if (Open<ReRoundDialog>() != nullptr || ThankYouOpen() != nullptr) {
            return; // the dialog on top is answered first
        }
        ExpectCountedUp(dialog, "at the end of a hand");
        const bool won = game->winner() == human;
        if (Stored(Prefs::user_game_played) != _handsPlayedAtEnd + 1 ||
            Stored(Prefs::user_win) != _winsAtEnd + (won ? 1 : 0)) {
            Fault("the finished hand was not counted once, as a win or a loss");
        }
        Press("ContinueButton");
        if (auto* draw = Open<LuckyDrawDialog>()) {
            AnswerLuckyDraw(*draw);
        } else {
            Fault("no lucky draw followed the end-of-hand dialog");
        }
    }

    void AnswerResult(ResultDialog& dialog) {
        headless.RunFor(countUp);
        if (ThankYouOpen() != nullptr) {
            return; // the gift on top is taken first
        }
        ExpectCountedUp(dialog, "at the result");
        const auto keys = Keys();
        if (Stored(keys.userTotalScore) != 0 || Stored(keys.botTotalScore) != 0 ||
            Stored(keys.roundCount) != 0 || Stored(keys.time) != 0) {
            Fault("the result left a game on record to continue");
        }
        if (Progress() != _progressAtEnd) {
            Fault("the result dialog changed the win, play or level records");
        }
        ExpectChips("at the result");
        const auto finished = _tables;
        if (dialog.HumanWon()) {
            ++gamesWon;
            Press("CollectButton");
            chips += _bet;
        } else {
            Press("NewButton");
        }
        // All Fives goes on through a lucky draw; Block and Draw go straight to the new game.
        const bool drawn = game->mode() == GameConfigs::GameMode::AllFives;
        if (auto* draw = Open<LuckyDrawDialog>(); draw != nullptr && drawn) {
            AnswerLuckyDraw(*draw);
        } else if (drawn || draw != nullptr) {
            Fault(drawn ? "no lucky draw followed the result" : "a lucky draw followed the result");
        }
        ++gamesEnded;
        _dragsThisGame = 0;
        if (!Await([&] { return _tables != finished && (human->IsMyTurn() || bot->IsMyTurn()); })) {
            Fault("no new game followed the result");
            return;
        }
        ++handsStarted;
        chips -= _bet;
        ExpectChips("at a new game");
        if (Stored(keys.userTotalScore) != 0 || Stored(keys.botTotalScore) != 0 ||
            Stored(keys.roundCount) != 0 || Stored(keys.time) == 0) {
            Fault("the new game's record is not a fresh one on record");
        }
        // A computer seat leads a new game at once; an opening that scores reaches the top bar after its
        // count-up and the store at the end of the hand, where the later checks see it.
        if (LineSize() == 0) {
            CheckNewHand("at a new game");
        } else {
            Check("at a new game, after the opening play");
        }
    }

    void ExpectChips(const std::string& when) {
        if (Stored(Prefs::user_chip) != chips) {
            Fault(when + ": the player holds " + std::to_string(Stored(Prefs::user_chip)) + " chips for " +
                  std::to_string(chips) + " staked and paid");
        }
    }

    bool Moved(std::size_t seen, std::int32_t seenHands) const {
        return LineSize() != seen || handsStarted != seenHands;
    }
    bool HumanToAct() const {
        return human->IsMyTurn() && !game->endRound() && !game->IsEndingRoutineRunning();
    }

    void Act() {
        headless.RunFor(settle);
        // A gift or dialog that opened meanwhile holds the table, count-ups and all: the loop answers it.
        if (!HumanToAct() || Moved(LineSize(), handsStarted) || ThankYouOpen() != nullptr || DialogOpen()) {
            return;
        }
        ExpectTopBar("on the human's turn");
        if (!human->luckyDominoControllers().empty()) {
            human->LuckyBoardDominoOnClick(human->luckyDominoControllers().front());
            ++picks;
            Check("after a pick on the draw board");
        } else if (_dragsThisGame == 0 && LineSize() > 0 && human->HasCardToPlay()) {
            DragPlayable();
        } else {
            human->AutoPlay();
        }
    }

    // Drags the first tile that has a place; an automatic play on an earlier turn changes nothing, the
    // drag plays.
    void DragPlayable() {
        auto* tile = FirstPlayable();
        const auto handBefore = human->dominoControllers().size();
        const auto lineBefore = LineSize();
        if (human->isAutoPlay()) {
            Fault("the mark of an automatic play outlived its turn");
        }
        Drag(*tile);
        if (ThankYouOpen()) {
            // The gift came up under the finger and took the drag; the play waits for the next turn.
            ClaimThankYou();
            return;
        }
        if (const auto lit = HighlightedOnLine(); lit > 0) {
            Fault(std::to_string(lit) + " tiles of the line stay highlighted after a drag");
        }
        if (human->dominoControllers().size() + 1 != handBefore || LineSize() != lineBefore + 1) {
            const auto& held = tile->GetTile();
            Fault("a long drag of [" + std::to_string(held.upperValue) + "|" +
                  std::to_string(held.lowerValue) + "] did not play it on a line of " +
                  std::to_string(lineBefore));
            return;
        }
        ++drags;
        ++_dragsThisGame;
        Check("after a drag");
    }

    void Check(const std::string& when) {
        if (const auto census = SetCensus(*game); !census.empty()) {
            Fault(when + ": " + census);
        }
    }

    void CheckNewHand(const std::string& when) {
        Check(when);
        // An opening double laid at once may already have scored in All Fives: those points are the hand's,
        // neither stored nor on the bar yet.
        ExpectTopBar(when, true);
        ExpectStoredTotals(when, true);
        if (human->totalscoreBefore() != Banked(*human, true) ||
            bot->totalscoreBefore() != Banked(*bot, true)) {
            Fault(when + ": the totals before the hand are not the totals");
        }
        // A computer seat that opens a game with its double lays it at once.
        const auto laid = LineSize();
        const auto humanHand = human->dominoControllers().size();
        const auto botHand = bot->dominoControllers().size();
        if (laid > 1 || humanHand != 7 || botHand + laid != 7) {
            Fault(when + ": the line or the hands are not a fresh deal: line " + std::to_string(laid) +
                  ", hands " + std::to_string(humanHand) + " and " + std::to_string(botHand));
        }
        if (std::abs(game->mainCamera()->orthographicSize() - GameConfigs::BEGIN_CAM_SIZE) > 1e-4F) {
            Fault(when + ": the camera is not back at its starting size");
        }
        // It opens again at once only for a human left without a move by the opening double.
        const bool drawing = human->IsMyTurn() && laid == 1 && !human->HasCardToPlay();
        if (!drawing &&
            (!human->luckyDominoControllers().empty() ||
             std::abs(game->luckyBoardTransform()->LocalPosition().x - luckyBoardHiddenX) > 1e-3F)) {
            Fault(when + ": the draw board is open");
        }
    }

    // The bar shows the seats' totals and the number of the hand in play, and each seat's panel its own.
    static std::int32_t Banked(const PlayerController& seat, bool handStart) {
        return handStart ? seat.totalscore() - seat.score() : seat.totalscore();
    }

    void ExpectTopBar(const std::string& when, bool handStart = false) {
        for (const auto* seat : {human, bot}) {
            const auto* panel = dynamic_cast<const Dominoes::UI::PlayerProfileController*>(seat->controller());
            if (const auto total = std::to_string(Banked(*seat, handStart));
                panel != nullptr && panel->totalscore->text() != total) {
                Fault(when + ": a seat panel shows the total " + panel->totalscore->text() + " for " + total);
            }
        }
        const std::string bar = yourPoint->text() + " " + botPoint->text() + " " + round->text();
        const std::string seats = std::to_string(Banked(*human, handStart)) + " " +
                                  std::to_string(Banked(*bot, handStart)) + " " +
                                  std::to_string(game->roundCount() + 1);
        if (bar != seats) {
            Fault(when + ": the top bar shows " + bar + " for " + seats);
        }
    }

    // Between hands the store holds both totals and the number of hands finished.
    void ExpectStoredTotals(const std::string& when, bool handStart = false) {
        const auto keys = Keys();
        if (Stored(keys.userTotalScore) != Banked(*human, handStart) ||
            Stored(keys.botTotalScore) != Banked(*bot, handStart)) {
            Fault(when + ": the stored totals are not the seats'");
        }
        if (Stored(keys.roundCount) != game->roundCount()) {
            Fault(when + ": the stored hand count is not the table's");
        }
    }

    std::string Progress() const {
        std::ostringstream out;
        for (auto key : {Prefs::user_win, Prefs::user_game_played, Prefs::user_lose, Prefs::user_level,
                         Prefs::user_exp}) {
            out << Stored(key) << " ";
        }
        return out.str();
    }

    void Fault(const std::string& what) { faults.push_back(what); }

    std::int32_t _bet;
    std::int32_t _dragsThisGame = 0;
    Engine2D::SceneManager::HookId _loaded = 0;
    // Tables bound so far: a new game is a new table scene.
    std::int32_t _tables = 0;
    std::string _progressAtEnd;
    std::int32_t _handsPlayedAtEnd = 0;
    std::int32_t _winsAtEnd = 0;
};

} // namespace TestSupport
