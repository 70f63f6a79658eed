// The seat's hand, seating, plays and scores over the rules' hand and placement functions.
#include "Players/PlayerController.h"

#include "Data/DataManager.h"
#include "Engine/Controller/HistoryController.h"
#include "Engine/Controller/TileController.h"
#include "Engine/Rules/Placement.h"
#include "Engine2D/Engine.h"
#include "Engine2D/SceneGraph.h"
#include "Players/HandLayout.h"
#include "Players/IGameController.h"
#include "Players/ISeatDisplay.h"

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
    auto line = history.GetLine();
    line.SetMode(mode);
    return line;
}

} // namespace

PlayerController::PlayerController() {
    dominoControllers.reserve(Dominoes::Rules::NUMTILE);
    luckyDominoControllers.reserve(2 * kNumberOfCardsToDraw);
}

void PlayerController::SetGameRole(GameRole r) {
    role = r;
    if (controller != nullptr) {
        controller->SetShown(role != GameRole::InLobby);
    }
}

void PlayerController::SpectatorBecomesActive() {
    if (role == GameRole::Spectator) {
        SetGameRole(GameRole::InGame);
    }
}

std::int32_t PlayerController::GetPositionIndex() const {
    if (gameController == nullptr) {
        return -1;
    }
    const auto players = gameController->GetPlayers();
    const auto found = std::find(players.begin(), players.end(), this);
    return found == players.end() ? -1 : static_cast<std::int32_t>(found - players.begin());
}

bool PlayerController::IsMyTurn() const {
    const auto index = GetPositionIndex();
    return index >= 0 && index == gameController->GetCurrentIndex();
}

bool PlayerController::IsHuman() const {
    return gameController != nullptr && gameController->GetMe() == this;
}

std::int32_t PlayerController::GetSitIndex() const {
    if (IsHuman() || gameController == nullptr || gameController->GetMe() == nullptr) {
        return 0;
    }
    const auto players = gameController->GetPlayers();
    const auto active = std::count_if(players.begin(), players.end(),
                                      [](const PlayerController* seat) { return seat->IsActive(); });
    auto difference = GetPositionIndex() - gameController->GetMe()->GetPositionIndex();
    if (difference <= 0) {
        difference += static_cast<std::int32_t>(active);
    }
    return difference;
}

PlayerController::SitPosition PlayerController::GetSitPosition() const {
    if (IsHuman() || gameController == nullptr || gameController->GetMe() == nullptr) {
        return SitPosition::Bottom;
    }
    const auto human = gameController->GetMe()->GetPositionIndex();
    if (human < 0 || human >= static_cast<std::int32_t>(seatsAround.size())) {
        return SitPosition::Left;
    }
    const auto& around = seatsAround[static_cast<std::size_t>(human)];
    const auto own = GetPositionIndex();
    if (own == around[0]) {
        return SitPosition::Right;
    }
    return own == around[1] ? SitPosition::Top : SitPosition::Left;
}

void PlayerController::SetupSitPosition() {
    sitPosition = GetSitPosition();
    if (gameController == nullptr) {
        return;
    }
    const auto position = static_cast<std::int32_t>(sitPosition);
    controller = gameController->GetSeatDisplay(position);
    const auto& anchor = seatAnchors[static_cast<std::size_t>(position)];
    if (const auto* transform = gameController->GetPlayerPos(anchor.playerPos)) {
        const auto local = transform->LocalPosition();
        startPosition = {local.x + anchor.offset.x, local.y + anchor.offset.y, local.z};
    }
    if (controller != nullptr) {
        controller->SetShown(role != GameRole::InLobby);
        controller->SetOnEndTimer([this] {
            const auto* progress = Progress();
            if (IsMyTurn() && (progress == nullptr || !progress->isOnlineMode)) {
                AutoPlay();
            }
        });
    }
}

PlayerController::Places PlayerController::ListOfValidPlaces(const DominoController* playingDomino) const {
    if (playingDomino == nullptr || history == nullptr) {
        return std::nullopt;
    }
    const auto& line = history->GetLine();
    const auto mode = gameController != nullptr ? gameController->GetMode() : line.Mode();
    const auto found =
        mode == line.Mode()
            ? Dominoes::Rules::ListOfValidPlaces(line, playingDomino->GetTile())
            : Dominoes::Rules::ListOfValidPlaces(LineInMode(*history, mode), playingDomino->GetTile());
    if (found.empty()) {
        return std::nullopt;
    }
    std::vector<DominoController*> places;
    places.reserve(found.size());
    for (const auto index : found) {
        places.push_back(history->TileAt(index));
    }
    return places;
}

bool PlayerController::HasCardToPlay() const {
    return std::any_of(dominoControllers.begin(), dominoControllers.end(),
                       [this](const DominoController* tile) { return ListOfValidPlaces(tile).has_value(); });
}

Dominoes::Rules::Hand PlayerController::HandTiles() const {
    Dominoes::Rules::Hand hand;
    for (const auto* tile : dominoControllers) {
        hand.push_back(tile->GetTile());
    }
    return hand;
}

DominoController* PlayerController::FindMaxDoubleEnd() const {
    const auto index = Dominoes::Rules::FindMaxDoubleEnd(HandTiles().Items());
    return index < 0 ? nullptr : dominoControllers[static_cast<std::size_t>(index)];
}

std::int32_t PlayerController::FindMaxDoubleEndValue() const {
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
    for (auto* tile : dominoControllers) {
        tile->TurnGray(enable);
    }
}

void PlayerController::ShowHand(float delay) {
    HandLayout::ShowHand(*this, delay);
}

void PlayerController::ShowPlayable() {
    for (auto* tile : dominoControllers) {
        tile->TurnGray(!ListOfValidPlaces(tile).has_value());
    }
}

void PlayerController::TakeIntoHand(DominoController* tile) {
    if (auto* object = tile->GetGameObject()) {
        object->SetLayer(playerDominoLayer);
    }
    dominoControllers.push_back(tile);
}

void PlayerController::AddDomino() {
    if (isFirstDeal && tileController != nullptr) {
        for (std::int32_t i = 0; i < kNumberOfCardsToDraw; ++i) {
            auto* tile = tileController->DrawCard();
            if (tile == nullptr) {
                break;
            }
            TakeIntoHand(tile);
            tile->TurnGray(true);
        }
        isFirstDeal = false;
    }
    Rearrange();
}

void PlayerController::EndTurn() {
    TurnGray(true);
    if (controller != nullptr) {
        controller->StopTimer();
    }
    chosenDomino = nullptr;
    chosenPlace = nullptr;
}

void PlayerController::DrawDomino() {
    // Any tile opens an empty line: drawing there would empty the stock into one hand.
    if (tileController == nullptr || history == nullptr || history->GetLine().IsEmpty()) {
        return;
    }
    while (!HasCardToPlay() && tileController->IsDrawable()) {
        if (onTakeTile) {
            onTakeTile();
        }
        TakeIntoHand(tileController->DrawCard());
        AddDomino();
    }
}

void PlayerController::ResetHand() {
    for (auto* tile : dominoControllers) {
        if (auto* object = tile->GetGameObject()) {
            object->Graph().Destroy(object);
        }
    }
    dominoControllers.clear();
    chosenDomino = nullptr;
    chosenPlace = nullptr;
    readytoplay = false;
    isFirstDeal = true;
    blocked = false;
}

void PlayerController::Reset() {
    blocked = false;
    newGame = false;
    score = 0;
    if (controller != nullptr) {
        controller->SetScore(0);
    }
}

void PlayerController::Rearrange() {
    if (layoutHand) {
        layoutHand(*this);
    }
}

void PlayerController::PlayerPlayDomino() {
    if (chosenDomino == nullptr || !readytoplay) {
        return;
    }
    const auto held = std::find(dominoControllers.begin(), dominoControllers.end(), chosenDomino);
    if (held == dominoControllers.end()) {
        // Playing a tile this seat does not hold would put it on the table twice.
        return;
    }
    dominoControllers.erase(held);
    AddDomino();
    auto* played = chosenDomino;
    auto* place = chosenPlace;
    chosenDomino = nullptr;
    chosenPlace = nullptr;
    if (gameController != nullptr) {
        gameController->PlayerPlayDomino(*this, played, place);
    }
}

bool PlayerController::PlayDominoOn(DominoController* clickedDomino, PositionInHistory end) {
    if (chosenDomino == nullptr || history == nullptr) {
        return false;
    }
    const auto place = history->IndexOf(clickedDomino);
    auto turned = chosenDomino->GetTile();
    if (place == NoTile || !Dominoes::Rules::OrientForEnd(turned, history->GetLine(), place, end)) {
        return false;
    }
    chosenPlace = clickedDomino;
    chosenDomino->SetTile(turned);
    PlayerPlayDomino();
    return true;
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
    auto turned = chosenDomino.GetTile();
    Dominoes::Rules::PlaceDomino(turned, history.GetLine(), place);
    chosenDomino.SetTile(turned);
}

void PlayerController::ShowScores() {
    if (controller != nullptr) {
        controller->SetTotalScore(totalscore);
        controller->SetScore(score);
    }
}

void PlayerController::AddScore(std::int32_t addedScore) {
    totalscore += addedScore;
    score += addedScore;
    ShowScores();
    const bool human = IsHuman();
    if (human && onAllFivesScored) {
        onAllFivesScored();
    }
    auto* humanDisplay = gameController != nullptr && gameController->GetMe() != nullptr
                             ? gameController->GetMe()->controller
                             : nullptr;
    if (humanDisplay != nullptr) {
        humanDisplay->ShowNotification(human ? "notify_allfives_your_score_multiple_5 {0}"
                                             : "notify_allfives_bot_score_multiple_5 {0}",
                                       noticeSeconds, {std::to_string(addedScore)});
    }
}

void PlayerController::UpdateScore_vs2(std::int32_t totalScore) {
    const auto gained = totalScore - GetHandScore();
    totalscore += gained;
    score += gained;
    ShowScores();
}

DataManager* PlayerController::Progress() const {
    if (dataManager != nullptr) {
        return dataManager;
    }
    return Engine2D::Engine::HasCurrent() ? DataManager::Instance() : nullptr;
}

void PlayerController::ChangeCoin(std::int32_t delta) {
    buyIn += delta;
    if (IsHuman()) {
        if (auto* progress = Progress()) {
            progress->IncreaseCoin(delta);
        }
    }
    UpdateTextCoin(buyIn);
}

void PlayerController::UpdateTextCoin(std::int32_t value) {
    if (controller != nullptr) {
        controller->UpdateTextCoin(value);
    }
}

void PlayerController::SetIsBlocked(bool value) {
    blocked = value;
    if (value && !IsHuman() && controller != nullptr) {
        controller->ShowNotification("notification_block_key", noticeSeconds, {});
    }
}
