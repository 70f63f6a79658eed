// The seat's hand, seating, plays and scores over the rules' hand and placement functions.
#include "Players/PlayerController.h"

#include "Data/DataManager.h"
#include "Engine/Controller/HistoryController.h"
#include "Engine/Controller/MatchRecords.h"
#include "Engine/Controller/TileController.h"
#include "Engine/Rules/Placement.h"
#include "Engine2D/Engine.h"
#include "Engine2D/SceneGraph.h"
#include "Players/HandLayout.h"
#include "Players/IGameController.h"
#include "Players/ISeatDisplay.h"
#include "UI/SoundManager.h"

#include <algorithm>
#include <array>
#include <string>

using Dominoes::Rules::LineIndex;
using Dominoes::Rules::NoTile;
using Dominoes::Rules::PositionInHistory;

namespace {

// The drawing layer of tiles in a hand.
constexpr std::int32_t playerDominoLayer = 8;
constexpr float noticeSeconds = 3.0F;

// The anchor number follows the order of IGameController::playerPos (bottom, top, right, left),
// not that of SitPosition. That is why Right uses 2 and Top uses 1.
struct SeatAnchor {
    std::int32_t playerPos;
    Engine2D::Vector3 offset;
};

// Indexed by SitPosition: which of the table's anchors a hand hangs from, and how far off it.
constexpr std::array<SeatAnchor, 4> seatAnchors{{{0, {0.0F, -0.0111F, 0.0F}},
                                                 {2, {0.777F, 0.0F, 0.0F}},
                                                 {1, {0.0F, 0.555F, 0.0F}},
                                                 {3, {-0.777F, 0.0F, 0.0F}}}};

// For the human at index h (row), the seat indices that sit Right, Top and Left.
constexpr std::array<std::array<std::int32_t, 3>, 4> seatsAround{
    {{2, 1, 3}, {2, 3, 0}, {3, 0, 1}, {0, 1, 2}}};

// The rule line with the match's mode, which decides whether the spinner's arms are offered.
Dominoes::Rules::Line LineInMode(const HistoryController& history, Dominoes::Rules::GameMode mode) {
    // A copy, so setting the mode leaves the history's own line as it was.
    auto line = history.GetLine();
    line.SetMode(mode);
    return line;
}

} // namespace

PlayerController::PlayerController() {
    // Adding tiles up to this number does not reallocate the list.
    _dominoControllers.reserve(Dominoes::Rules::NUMTILE);
    _luckyDominoControllers.reserve(2 * kNumberOfCardsToDraw);
}

void PlayerController::SetGameRole(GameRole r) {
    _role = r;
    // The role can be set before the seat has a panel; SetupSitPosition applies it again once one
    // is found.
    if (_controller != nullptr) {
        _controller->SetShown(_role != GameRole::InLobby);
    }
}

void PlayerController::SpectatorBecomesActive() {
    // Other roles are left alone, so a seat in the lobby does not enter the game this way.
    if (_role == GameRole::Spectator) {
        SetGameRole(GameRole::InGame);
    }
}

std::int32_t PlayerController::GetPositionIndex() const {
    if (_gameController == nullptr) {
        return -1;
    }
    const auto players = _gameController->players();
    const auto found = std::find(players.begin(), players.end(), this);
    // The index is looked up on each call. A seat outside the list gets -1, as does one without a
    // game controller.
    return found == players.end() ? -1 : static_cast<std::int32_t>(found - players.begin());
}

bool PlayerController::IsMyTurn() const {
    const auto index = GetPositionIndex();
    // The lower bound matters between hands: currentIndex() is then -1, which would match a seat
    // that is not in the list. It also ensures that the game controller is not null here.
    return index >= 0 && index == _gameController->currentIndex();
}

bool PlayerController::IsHuman() const {
    return _gameController != nullptr && _gameController->me() == this;
}

std::int32_t PlayerController::GetSitIndex() const {
    if (IsHuman() || _gameController == nullptr || _gameController->me() == nullptr) {
        return 0;
    }
    const auto players = _gameController->players();
    const auto active = std::count_if(players.begin(), players.end(),
                                      [](const PlayerController* seat) { return seat->IsActive(); });
    auto difference = GetPositionIndex() - _gameController->me()->GetPositionIndex();
    // Wraps the distance from the human round the active seats. With four active, the human at 2
    // and this seat at 0, -2 becomes 2.
    if (difference <= 0) {
        difference += static_cast<std::int32_t>(active);
    }
    return difference;
}

PlayerController::SitPosition PlayerController::GetSitPosition() const {
    if (IsHuman() || _gameController == nullptr || _gameController->me() == nullptr) {
        return SitPosition::Bottom;
    }
    const auto human = _gameController->me()->GetPositionIndex();
    // The table has four rows, so a human index outside 0 to 3 would read past it.
    if (human < 0 || human >= static_cast<std::int32_t>(seatsAround.size())) {
        return SitPosition::Left;
    }
    const auto& around = seatsAround[static_cast<std::size_t>(human)];
    const auto own = GetPositionIndex();
    // With the human at index 0, seat 2 sits Right, seat 1 Top and seat 3 Left. An index found in
    // neither of the first two columns also ends up Left.
    if (own == around[0]) {
        return SitPosition::Right;
    }
    return own == around[1] ? SitPosition::Top : SitPosition::Left;
}

void PlayerController::SetupSitPosition() {
    // Stored before the early return, so the position is set even without a game controller.
    _sitPosition = GetSitPosition();
    if (_gameController == nullptr) {
        return;
    }
    const auto position = static_cast<std::int32_t>(_sitPosition);
    _controller = _gameController->GetSeatDisplay(position);
    const auto& anchor = seatAnchors[static_cast<std::size_t>(position)];
    // Without an anchor the previous start position stays in use.
    if (const auto* transform = _gameController->playerPos(anchor.playerPos)) {
        const auto local = transform->LocalPosition();
        _startPosition = {local.x + anchor.offset.x, local.y + anchor.offset.y, local.z};
    }
    if (_controller != nullptr) {
        _controller->SetShown(_role != GameRole::InLobby);
        // The turn and the mode are checked when the bar runs out, not when the callback is set,
        // since the turn may have moved on. Missing progress data counts as an offline game. The
        // callback holds a bare pointer to this seat.
        _controller->SetOnEndTimer([this] {
            const auto* progress = Progress();
            if (IsMyTurn() && (progress == nullptr || !progress->isOnlineMode)) {
                AutoPlay();
            }
        });
    }
}

PlayerController::Places PlayerController::ListOfValidPlaces(const DominoController* playingDomino) const {
    if (playingDomino == nullptr || _history == nullptr) {
        return std::nullopt;
    }
    const auto& line = _history->GetLine();
    // The match's mode takes precedence; a seat without a game controller falls back to the line's
    // own.
    const auto mode = _gameController != nullptr ? _gameController->mode() : line.Mode();
    const auto found =
        mode == line.Mode()
            ? Dominoes::Rules::ListOfValidPlaces(line, playingDomino->GetTile())
            : Dominoes::Rules::ListOfValidPlaces(LineInMode(*_history, mode), playingDomino->GetTile());
    if (found.empty()) {
        // An empty result becomes no value, so a returned list has at least one place.
        // HumanHandInput relies on this when it picks the nearest end.
        return std::nullopt;
    }
    std::vector<DominoController*> places;
    places.reserve(found.size());
    for (const auto index : found) {
        places.push_back(_history->TileAt(index));
    }
    return places;
}

bool PlayerController::HasCardToPlay() const {
    return std::any_of(_dominoControllers.begin(), _dominoControllers.end(),
                       [this](const DominoController* tile) { return ListOfValidPlaces(tile).has_value(); });
}

Dominoes::Rules::Hand PlayerController::HandTiles() const {
    Dominoes::Rules::Hand hand;
    // Keeps the order of the controllers, so an index into the result is also an index into the
    // hand. FindMaxDoubleEnd depends on that.
    for (const auto* tile : _dominoControllers) {
        hand.push_back(tile->GetTile());
    }
    return hand;
}

DominoController* PlayerController::FindMaxDoubleEnd() const {
    const auto index = Dominoes::Rules::FindMaxDoubleEnd(HandTiles().Items());
    return index < 0 ? nullptr : _dominoControllers[static_cast<std::size_t>(index)];
}

std::int32_t PlayerController::FindMaxDoubleEndValue() const {
    // An inactive seat gives -1, the same answer as a hand without a double.
    if (!IsActive()) {
        return -1;
    }
    const auto* best = FindMaxDoubleEnd();
    return best == nullptr ? -1 : best->GetDoubleEndValue();
}

std::int32_t PlayerController::GetHandScore() const {
    return Dominoes::Rules::GetHandScore(HandTiles().Items());
}

void PlayerController::TurnGray(bool enable) {
    for (auto* tile : _dominoControllers) {
        tile->TurnGray(enable);
    }
}

void PlayerController::ShowHand(float delay) {
    HandLayout::ShowHand(*this, delay);
}

void PlayerController::ShowPlayable() {
    for (auto* tile : _dominoControllers) {
        // Sets both states, so a tile that was gray and now fits is lit again.
        tile->TurnGray(!ListOfValidPlaces(tile).has_value());
    }
}

void PlayerController::TakeIntoHand(DominoController* tile) {
    // Drawing from the stock can yield no tile, so null is accepted and changes nothing.
    if (tile == nullptr) {
        return;
    }
    if (auto* object = tile->GetGameObject()) {
        object->SetLayer(playerDominoLayer);
    }
    _dominoControllers.push_back(tile);
    // Once the hand has received a tile, AddDomino no longer deals and only lays the hand out.
    _isFirstDeal = false;
}

void PlayerController::ReturnToHand(DominoController* tile) {
    TakeIntoHand(tile);
    Rearrange();
}

void PlayerController::AddDomino() {
    // Deals a full hand at most once until ResetHand sets the flag again. DrawDomino and
    // PlayerPlayDomino also call this method, for its layout step.
    if (_isFirstDeal && _tileController != nullptr) {
        for (std::int32_t i = 0; i < kNumberOfCardsToDraw; ++i) {
            auto* tile = _tileController->DrawCard();
            if (tile == nullptr) {
                // The stock ran out, so the hand stays at what was dealt so far.
                break;
            }
            TakeIntoHand(tile);
            tile->TurnGray(true);
        }
        _isFirstDeal = false;
    }
    Rearrange();
}

void PlayerController::EndTurn() {
    TurnGray(true);
    if (_controller != nullptr) {
        _controller->StopTimer();
    }
    // A choice left over from this turn must not be played in a later one.
    _chosenDomino = nullptr;
    _chosenPlace = nullptr;
}

void PlayerController::DrawDomino() {
    // Any tile opens an empty line: drawing there would empty the stock into one hand.
    if (_tileController == nullptr || _history == nullptr || _history->GetLine().IsEmpty()) {
        return;
    }
    // Draws until some tile fits or the stock may no longer be drawn from; a hand that can already
    // play draws nothing.
    while (!HasCardToPlay() && _tileController->IsDrawable()) {
        if (auto* sounds = SoundManager::instance) {
            sounds->PlaySoundGetDomino();
        }
        TakeIntoHand(_tileController->DrawCard());
        // The first-deal flag is off by now, so this lays out the hand and tells the listeners
        // after each single tile.
        AddDomino();
    }
}

void PlayerController::ResetHand() {
    CloseLuckyBoard();
    // Destroys only the tiles still held; played ones have left this list and are not touched
    // here.
    for (auto* tile : _dominoControllers) {
        if (auto* object = tile->GetGameObject()) {
            object->Graph().Destroy(object);
        }
    }
    // The tile objects have been given up for destruction, so the pointers to them must go as
    // well, the chosen ones included.
    _dominoControllers.clear();
    _chosenDomino = nullptr;
    _chosenPlace = nullptr;
    _readytoplay = false;
    // Lets the next AddDomino deal a fresh hand.
    _isFirstDeal = true;
    _blocked = false;
}

// Clears the score and flags only; the tiles are left to ResetHand.
void PlayerController::Reset() {
    _blocked = false;
    _newGame = false;
    if (auto* records = Records()) {
        records->ResetScore(_positionIndex);
    }
    if (_controller != nullptr) {
        _controller->SetScore(0);
    }
}

void PlayerController::Rearrange() {
    // The layout is a replaceable callback, which HumanHandInput::Attach sets for the human. The
    // listeners run even when none is set.
    if (_layoutHand) {
        _layoutHand(*this);
    }
    // The match trace (MatchTraceHooks::OnHandLaidOut) hears deals and draws here, once the hand is laid out.
    for (const auto& hook : _onHandChanged) {
        hook(*this);
    }
}

void PlayerController::PlayerPlayDomino() {
    // Both the chosen tile and the ready flag are needed. PlayOpeningTile sets the flag itself,
    // while the PlayDominoOn methods count on their caller for it.
    if (_chosenDomino == nullptr || !_readytoplay) {
        return;
    }
    const auto held = std::find(_dominoControllers.begin(), _dominoControllers.end(), _chosenDomino);
    if (held == _dominoControllers.end()) {
        // Playing a tile this seat does not hold would put it on the table twice.
        return;
    }
    // The game controller expects the tile to have left the hand, so it is removed before the call
    // below.
    _dominoControllers.erase(held);
    AddDomino();
    // The choices are copied and cleared before the game controller is called, so whatever that
    // call sets off finds no old choice on this seat.
    auto* played = _chosenDomino;
    auto* place = _chosenPlace;
    _chosenDomino = nullptr;
    _chosenPlace = nullptr;
    if (_gameController != nullptr) {
        _gameController->PlayerPlayDomino(*this, played, place);
    }
}

bool PlayerController::PlayDominoOn(DominoController* clickedDomino, PositionInHistory end) {
    if (_chosenDomino == nullptr || _history == nullptr) {
        return false;
    }
    const auto place = _history->IndexOf(clickedDomino);
    // The turn is tried on a copy. If the tile does not fit this end, the chosen tile stays as it
    // was and the caller can try another.
    auto turned = _chosenDomino->GetTile();
    if (place == NoTile || !Dominoes::Rules::OrientForEnd(turned, _history->GetLine(), place, end)) {
        return false;
    }
    _chosenPlace = clickedDomino;
    _chosenDomino->SetTile(turned);
    PlayerPlayDomino();
    return true;
}

void PlayerController::PlayOpeningTile() {
    if (_chosenDomino == nullptr) {
        return;
    }
    // A null place is what tells the game controller that this is the opening tile.
    _chosenPlace = nullptr;
    _readytoplay = true;
    auto turned = _chosenDomino->GetTile();
    // The tile is turned for the opening before it is handed over, as the game controller expects
    // it already oriented.
    Dominoes::Rules::OrientOpening(turned);
    _chosenDomino->SetTile(turned);
    PlayerPlayDomino();
}

bool PlayerController::PlayDominoOnLeftMost(DominoController* clickedDomino) {
    return PlayDominoOn(clickedDomino, PositionInHistory::Left);
}
bool PlayerController::PlayDominoOnRightMost(DominoController* clickedDomino) {
    return PlayDominoOn(clickedDomino, PositionInHistory::Right);
}
bool PlayerController::PlayDominoOnUpMost(DominoController* clickedDomino) {
    return PlayDominoOn(clickedDomino, PositionInHistory::Upper);
}
bool PlayerController::PlayDominoOnDownMost(DominoController* clickedDomino) {
    return PlayDominoOn(clickedDomino, PositionInHistory::Lower);
}

void PlayerController::PlaceDomino(DominoController& chosenDomino, const DominoController* chosenPlace,
                                   const HistoryController& history) {
    const LineIndex place = history.IndexOf(chosenPlace);
    if (chosenPlace != nullptr && place == NoTile) {
        // Not a tile of this line: it has no end to fit, and it is not the opening either.
        return;
    }
    // Turns a copy and stores it back in one step; the history is only read.
    auto turned = chosenDomino.GetTile();
    Dominoes::Rules::PlaceDomino(turned, history.GetLine(), place);
    chosenDomino.SetTile(turned);
}

MatchRecords* PlayerController::Records() const {
    // Null before the match has started, which is why the score getters fall back to 0.
    return _gameController != nullptr ? _gameController->records() : nullptr;
}

std::int32_t PlayerController::score() const {
    const auto* records = Records();
    return records != nullptr ? records->score(_positionIndex) : 0;
}

std::int32_t PlayerController::totalscore() const {
    const auto* records = Records();
    return records != nullptr ? records->totalscore(_positionIndex) : 0;
}

std::int32_t PlayerController::totalscoreBefore() const {
    const auto* records = Records();
    return records != nullptr ? records->totalscoreBefore(_positionIndex) : 0;
}

void PlayerController::ShowScores() {
    if (_controller != nullptr) {
        _controller->SetTotalScore(totalscore());
        _controller->SetScore(score());
    }
}

void PlayerController::AddScore(std::int32_t addedScore) {
    if (auto* records = Records()) {
        records->AddScore(_positionIndex, addedScore);
    }
    // Follows the update of the records, because the panel is filled from them.
    ShowScores();
    const bool human = IsHuman();
    if (human) {
        if (auto* sounds = SoundManager::instance) {
            sounds->PlaySumAllFives();
        }
    }
    auto* humanDisplay = HumanDisplay();
    // The notice appears on the human's panel whichever seat scored; only the key differs. The
    // points fill its {0}.
    if (humanDisplay != nullptr) {
        humanDisplay->ShowNotification(human ? "notify_allfives_your_score_multiple_5 {0}"
                                             : "notify_allfives_bot_score_multiple_5 {0}",
                                       noticeSeconds, {std::to_string(addedScore)});
    }
}

void PlayerController::UpdateScore_vs2(std::int32_t totalScore) {
    if (auto* records = Records()) {
        // Adds the given total less what this hand still holds: a total of 40 with 12 in the hand
        // adds 28. It has to run before ResetHand empties the hand.
        records->AddScore(_positionIndex, totalScore - GetHandScore());
    }
    ShowScores();
}

DataManager* PlayerController::Progress() const {
    // A data manager set on the seat wins over the shared one. Without either a set manager or a
    // running engine the result is null, so callers check it.
    if (_dataManager != nullptr) {
        return _dataManager;
    }
    return Engine2D::Engine::HasCurrent() ? DataManager::Instance() : nullptr;
}

void PlayerController::ChangeCoin(std::int32_t delta) {
    // Each seat keeps its own running amount, but only the human's change also reaches the stored
    // progress.
    _buyIn += delta;
    if (IsHuman()) {
        if (auto* progress = Progress()) {
            progress->IncreaseCoin(delta);
        }
    }
    UpdateTextCoin(_buyIn);
}

void PlayerController::UpdateTextCoin(std::int32_t value) {
    if (_controller != nullptr) {
        _controller->UpdateTextCoin(value);
    }
}

void PlayerController::SetIsBlocked(bool value) {
    _blocked = value;
    // The notice is for seats other than the human's, and clearing the flag shows nothing.
    if (value && !IsHuman() && _controller != nullptr) {
        _controller->ShowNotification("notification_block_key", noticeSeconds, {});
    }
}
