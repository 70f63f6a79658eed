// What the table shows of All Fives points: the human's previews while he holds a tile, the flight of a
// scored preview or of the bot's label to the top bar, and the count-up of the top bar's points.
#pragma once

#include "Engine2D/Component.h"
#include "Engine2D/Routine.h"
#include "Engine2D/Vector2.h"
#include "Engine2D/Vector3.h"
#include "Engine2D/WeakRef.h"

#include <cstdint>
#include <optional>
#include <vector>

class DominoController;
class GameController;
class PointAllFives;

namespace Engine2D {
class Camera;
class Canvas;
class Text;
} // namespace Engine2D

class AllFivesEffects : public Engine2D::Component {
public:
    static constexpr float LABEL_RAISE = 1.5F;
    static constexpr float FLIGHT_SECONDS = 1.0F;
    // Labels land this far (canvas units) below the scorer's number: under the bar, the number kept clear.
    static constexpr float TOP_BAR_DROP = 60.0F;
    static constexpr float UNSCORED_FADE_DELAY = 2.0F;
    static constexpr double COUNT_UP_DELAY = 1.0;
    static constexpr double COUNT_UP_STEP = 0.1;

    // Preview `index` over the end tile `end`, announcing `value`; the labels past the last are ignored.
    // Labels stay over their tile as the board moves, but never partly off the canvas, where "+N" could
    // not be read.
    void ShowPreview(std::size_t index, const DominoController& end, std::int32_t value);
    void HidePreviews();
    // The bot's label over the world point `over`, flying on to the bot's points.
    void ShowBotPoints(Engine2D::Vector3 over, std::int32_t value);
    void ShowHumanPoints(std::int32_t value);
    void FadeUnscored(float delay);
    Engine2D::RoutineHandle PointEffect(std::int32_t playerIndex, std::int32_t currentScore);
    // Every deal: the opening tile of a game may score in the very frame the game starts, counted up from
    // the totals of the deal.
    void OnDeal() { RememberTotals(); }
    // The canvas point (canvas units, lower-left origin) over a world point of the table camera.
    Engine2D::Vector2 CanvasPointOf(Engine2D::Vector3 world) const;

    GameController* game = nullptr;
    Engine2D::Camera* mainCamera = nullptr;
    Engine2D::Canvas* canvas = nullptr;
    Engine2D::Text* yourPoint = nullptr;
    Engine2D::Text* botPoint = nullptr;
    std::vector<PointAllFives*> pointAllFiveses;
    PointAllFives* pointAllFivesesBot = nullptr;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    Engine2D::Routine CountUp(std::int32_t playerIndex, std::int32_t currentScore);
    void OnTileLaid();
    std::optional<std::size_t> Scorer(std::int32_t points) const;
    Engine2D::Vector3 BotLabelPlace() const;
    void ShowOver(PointAllFives& label, Engine2D::Vector3 world) const;
    void RememberTotals();
    void FollowEnds();
    // The middle of a top-bar number, where a scored label lands.
    static Engine2D::Vector2 TopBarPoint(const Engine2D::Text* label);

    // The end tile each preview stands over, while it does; a label flying to the top bar has none.
    std::vector<Engine2D::WeakRef<const DominoController>> _previewEnds;
    std::size_t _laidCount = 0;
    std::vector<std::int32_t> _totals;
    std::vector<Engine2D::RoutineHandle> _countUps;
};
