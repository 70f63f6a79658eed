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

namespace {
const Engine2D::Vector3 RAISE{0.0F, AllFivesEffects::LABEL_RAISE, 0.0F};
}

void AllFivesEffects::Start() {
    for (auto* label : pointAllFiveses) {
        label->FadeTo(0.0F, 0.0F);
    }
    if (pointAllFivesesBot != nullptr) {
        pointAllFivesesBot->FadeTo(0.0F, 0.0F);
    }
    // The first deal, made before this start, has already told its totals.
    if (_totals.empty()) {
        RememberTotals();
    }
}

Engine2D::Vector2 AllFivesEffects::CanvasPointOf(Engine2D::Vector3 world) const {
    if (mainCamera == nullptr || canvas == nullptr) {
        return {world.x, world.y};
    }
    const auto screen = mainCamera->WorldToScreenPoint(world);
    return canvas->ScreenToCanvas({screen.x, screen.y});
}

void AllFivesEffects::ShowOver(PointAllFives& label, Engine2D::Vector3 world) const {
    label.SetPosition(label.Inside(CanvasPointOf(world + RAISE)));
}

void AllFivesEffects::ShowPreview(std::size_t index, const DominoController& end, std::int32_t value) {
    if (index >= pointAllFiveses.size()) {
        return;
    }
    auto* label = pointAllFiveses[index];
    ShowOver(*label, end.GetTransform()->Position());
    _previewEnds.resize(pointAllFiveses.size());
    _previewEnds[index] = Engine2D::WeakRef<const DominoController>(&end);
    label->SetPoint(value);
    label->FadeTo(1.0F, PointAllFives::FADE_SECONDS, Ease::InQuad);
}

void AllFivesEffects::HidePreviews() {
    _previewEnds.clear();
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

Engine2D::Vector2 AllFivesEffects::TopBarPoint(const Engine2D::Text* label) {
    if (label == nullptr) {
        return {};
    }
    const auto number = Engine2D::RectTransform::Of(*label->GetGameObject()).CanvasRect().Center();
    return {number.x, number.y - TOP_BAR_DROP};
}

void AllFivesEffects::ShowHumanPoints(std::int32_t value) {
    _previewEnds.clear();
    for (auto* label : pointAllFiveses) {
        if (label->point == value && label->Alpha() > 0.0F) {
            label->MoveTo(TopBarPoint(yourPoint), FLIGHT_SECONDS);
            label->FadeTo(0.0F, PointAllFives::FADE_SECONDS, Ease::OutQuad, FLIGHT_SECONDS);
        } else {
            label->FadeTo(0.0F, PointAllFives::FADE_SECONDS);
        }
    }
}

void AllFivesEffects::ShowBotPoints(Engine2D::Vector3 over, std::int32_t value) {
    auto* label = pointAllFivesesBot;
    if (label == nullptr) {
        return;
    }
    ShowOver(*label, over);
    label->SetPoint(value);
    label->FadeTo(1.0F, PointAllFives::FADE_SECONDS, Ease::InQuad);
    label->MoveTo(TopBarPoint(botPoint), FLIGHT_SECONDS, PointAllFives::FADE_SECONDS);
    label->FadeTo(0.0F, PointAllFives::FADE_SECONDS, Ease::OutQuad,
                  PointAllFives::FADE_SECONDS + FLIGHT_SECONDS);
}

Engine2D::RoutineHandle AllFivesEffects::PointEffect(std::int32_t playerIndex, std::int32_t currentScore) {
    if (playerIndex < 0) {
        return {};
    }
    // A second score before the first has counted up would have two counts writing one number.
    const auto seat = static_cast<std::size_t>(playerIndex);
    if (_countUps.size() <= seat) {
        _countUps.resize(seat + 1);
    }
    StopRoutine(_countUps[seat]);
    _countUps[seat] = StartRoutine(CountUp(playerIndex, currentScore));
    return _countUps[seat];
}

Engine2D::Routine AllFivesEffects::CountUp(std::int32_t playerIndex, std::int32_t currentScore) {
    co_await Engine2D::WaitForSeconds(COUNT_UP_DELAY);
    if (game == nullptr || playerIndex < 0 ||
        playerIndex >= static_cast<std::int32_t>(game->players().size())) {
        co_return;
    }
    const auto target = game->players()[static_cast<std::size_t>(playerIndex)]->totalscore();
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
    for (const auto* seat : game->players()) {
        _totals.push_back(seat->totalscore());
    }
    _laidCount = game->history() != nullptr ? game->history()->historyDomino().size() : 0;
}

// The turn may already have passed on by the end of the frame, so the scorer is the seat whose total
// grew by the points; the last tile of a hand also brings the hand's pips in the same frame.
std::optional<std::size_t> AllFivesEffects::Scorer(std::int32_t points) const {
    if (points <= 0) {
        return std::nullopt;
    }
    for (const bool withHand : {false, true}) {
        const auto players = game->players();
        for (std::size_t i = 0; i < players.size(); ++i) {
            const auto grew = players[i]->totalscore() - _totals[i];
            if (withHand ? grew > points : grew == points) {
                return i;
            }
        }
    }
    return std::nullopt;
}

// Over the end tile the last tile was laid against: it has settled, while the laid tile is still in
// flight from the bot's hand. The first tile of a hand joins none; it is over its own place on the board.
Engine2D::Vector3 AllFivesEffects::BotLabelPlace() const {
    const auto& history = *game->history();
    if (const auto* joined = history.LastJoined()) {
        return joined->GetTransform()->Position();
    }
    const auto& straight = history.horizontalPositions();
    return straight.empty() ? Engine2D::Vector3{} : straight.front();
}

void AllFivesEffects::OnTileLaid() {
    const auto points =
        Dominoes::Rules::PointsOfCount(Dominoes::Rules::AllFivesCount(game->history()->GetLine()));
    const auto scorer = Scorer(points);
    if (!scorer) {
        FadeUnscored(UNSCORED_FADE_DELAY);
        return;
    }
    if (game->players()[*scorer] == game->me()) {
        ShowHumanPoints(points);
    } else {
        ShowBotPoints(BotLabelPlace(), points);
    }
    // From the total before the tile: a hand's pips added in the same frame count up with the points.
    PointEffect(static_cast<std::int32_t>(*scorer), _totals[*scorer]);
}

// The board re-centres and zooms out as tiles are laid: a preview keeps to its end tile rather than to
// the place on the screen where that tile was.
void AllFivesEffects::FollowEnds() {
    for (std::size_t i = 0; i < _previewEnds.size() && i < pointAllFiveses.size(); ++i) {
        auto& label = *pointAllFiveses[i];
        if (const auto* end = _previewEnds[i].Get(); end != nullptr && label.Alpha() > 0.0F) {
            label.Place(label.Inside(CanvasPointOf(end->GetTransform()->Position() + RAISE)));
        }
    }
}

void AllFivesEffects::LateUpdate() {
    if (game == nullptr || game->history() == nullptr) {
        return;
    }
    const auto& line = game->history()->GetLine();
    const bool newTile =
        game->history()->historyDomino().size() > _laidCount && _totals.size() == game->players().size();
    if (newTile && game->mode() == Dominoes::Rules::GameMode::AllFives && !line.IsEmpty()) {
        OnTileLaid();
    }
    FollowEnds();
    RememberTotals();
}
