// Watches the line and the seats' totals: a tile laid in All Fives that scored sends its label to the top
// bar and counts the points up; one that did not lets the previews fade.
#include "Engine/Controller/AllFivesEffects.h"

#include "Engine/Controller/DominoController.h"
#include "Engine/Controller/GameController.h"
#include "Engine/Controller/HistoryController.h"
#include "Engine/Controller/PointAllFives.h"
#include "Engine/Rules/Scoring.h"
#include "Engine2D/Camera.h"
#include "Engine2D/Ease.h"
#include "Engine2D/Transform.h"
#include "Engine2D/Ui/Canvas.h"
#include "Engine2D/Ui/RectTransform.h"
#include "Engine2D/Ui/Text.h"
#include "Players/PlayerController.h"

#include <string>

using Engine2D::Ease;

void AllFivesEffects::Start() {
    for (auto* label : pointAllFiveses) {
        label->FadeTo(0.0F, 0.0F);
    }
    if (pointAllFivesesBot != nullptr) {
        pointAllFivesesBot->FadeTo(0.0F, 0.0F);
    }
    RememberTotals();
}

Engine2D::Vector2 AllFivesEffects::CanvasPointOf(Engine2D::Vector3 world) const {
    if (mainCamera == nullptr || canvas == nullptr) {
        return {world.x, world.y};
    }
    const auto screen = mainCamera->WorldToScreenPoint(world);
    return canvas->ScreenToCanvas({screen.x, screen.y});
}

void AllFivesEffects::ShowPreview(std::size_t index, const DominoController& end, std::int32_t value) {
    if (index >= pointAllFiveses.size()) {
        return;
    }
    auto* label = pointAllFiveses[index];
    label->SetPosition(
        CanvasPointOf(end.GetTransform()->Position() + Engine2D::Vector3{0.0F, LABEL_RAISE, 0.0F}));
    label->SetPoint(value);
    label->FadeTo(1.0F, PointAllFives::FADE_SECONDS, Ease::InQuad);
}

void AllFivesEffects::HidePreviews() {
    for (auto* label : pointAllFiveses) {
        label->SetPosition(label->Position());
        label->FadeTo(0.0F, 0.0F);
    }
}

void AllFivesEffects::FadeUnscored(float delay) {
    for (auto* label : pointAllFiveses) {
        label->FadeTo(0.0F, PointAllFives::FADE_SECONDS, Ease::Linear, delay);
    }
}

Engine2D::Vector2 AllFivesEffects::TopBarPoint(const Engine2D::Text* label) const {
    if (label == nullptr) {
        return {};
    }
    auto& rect = Engine2D::RectTransform::Of(*label->GetGameObject());
    const auto screen = canvas != nullptr ? rect.ScreenRect().Center() : Engine2D::Vector2{};
    const auto at = canvas != nullptr ? canvas->ScreenToCanvas(screen) : rect.anchoredPosition();
    return {at.x, at.y - TOP_BAR_DROP};
}

void AllFivesEffects::ShowHumanPoints(std::int32_t value) {
    for (auto* label : pointAllFiveses) {
        if (label->point == value && label->Alpha() > 0.0F) {
            label->MoveTo(TopBarPoint(yourPoint), FLIGHT_SECONDS);
            label->FadeTo(0.0F, PointAllFives::FADE_SECONDS, Ease::OutQuad, FLIGHT_SECONDS);
        } else {
            label->FadeTo(0.0F, PointAllFives::FADE_SECONDS);
        }
    }
}

void AllFivesEffects::ShowBotPoints(const DominoController& laid, std::int32_t value) {
    auto* label = pointAllFivesesBot;
    if (label == nullptr) {
        return;
    }
    label->SetPosition(
        CanvasPointOf(laid.GetTransform()->Position() + Engine2D::Vector3{0.0F, LABEL_RAISE, 0.0F}));
    label->SetPoint(value);
    label->FadeTo(1.0F, PointAllFives::FADE_SECONDS, Ease::InQuad);
    label->MoveTo(TopBarPoint(botPoint), FLIGHT_SECONDS, PointAllFives::FADE_SECONDS);
    label->FadeTo(0.0F, PointAllFives::FADE_SECONDS, Ease::OutQuad,
                  PointAllFives::FADE_SECONDS + FLIGHT_SECONDS);
}

Engine2D::RoutineHandle AllFivesEffects::PointEffect(std::int32_t playerIndex, std::int32_t currentScore) {
    return StartRoutine(CountUp(playerIndex, currentScore));
}

Engine2D::Routine AllFivesEffects::CountUp(std::int32_t playerIndex, std::int32_t currentScore) {
    co_await Engine2D::WaitForSeconds(COUNT_UP_DELAY);
    if (game == nullptr || playerIndex < 0 ||
        playerIndex >= static_cast<std::int32_t>(game->players.size())) {
        co_return;
    }
    const auto target = game->players[static_cast<std::size_t>(playerIndex)]->totalscore;
    auto* label = playerIndex == 0 ? yourPoint : botPoint;
    for (auto i = currentScore; i <= target; ++i) {
        if (label != nullptr) {
            label->SetText(std::to_string(i));
        }
        co_await Engine2D::WaitForSeconds(COUNT_UP_STEP);
    }
}

void AllFivesEffects::RememberTotals() {
    _totals.clear();
    if (game == nullptr) {
        return;
    }
    for (const auto* seat : game->players) {
        _totals.push_back(seat->totalscore);
    }
    _laidCount = game->history != nullptr ? game->history->historyDomino.size() : 0;
}

// Scoring follows the tile in the same frame, so by the end of the frame both are known.
void AllFivesEffects::LateUpdate() {
    if (game == nullptr || game->history == nullptr) {
        return;
    }
    const auto laid = game->history->historyDomino.size();
    const bool newTile = laid > _laidCount && _totals.size() == game->players.size();
    if (newTile && game->mode == Dominoes::Rules::GameMode::AllFives &&
        !game->history->horizontalDominoes.empty()) {
        // The turn may already have passed on in this frame: the scorer is the seat whose total grew.
        const auto count = Dominoes::Rules::AllFivesCount(game->history->GetLine());
        const auto points = Dominoes::Rules::PointsOfCount(count);
        std::size_t index = 0;
        while (index < game->players.size() &&
               (points == 0 || game->players[index]->totalscore - _totals[index] != points)) {
            ++index;
        }
        if (index < game->players.size()) {
            const auto* seat = game->players[index];
            if (seat == game->me) {
                ShowHumanPoints(points);
            } else if (const auto* last = game->history->TileAt(static_cast<Dominoes::Rules::LineIndex>(
                           game->history->GetLine().TileCount() - 1))) {
                ShowBotPoints(*last, points);
            }
            PointEffect(static_cast<std::int32_t>(index), seat->totalscore - points);
        } else {
            FadeUnscored(UNSCORED_FADE_DELAY);
        }
    }
    RememberTotals();
}
