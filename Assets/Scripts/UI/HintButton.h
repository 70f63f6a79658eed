// The hint beside the human's hand: on the human's turn it shows the expert's choice, the tile in yellow
// and the end it goes to in green, for a few seconds. Free, and then resting for a short cool-down, which
// its face fills back up to show.
#pragma once

#include "Engine2D/Component.h"
#include "Players/AI/SeatTiles.h"

#include <optional>

class GameController;

namespace Engine2D {
class Image;
}

namespace Dominoes::UI {

class HintButton : public Engine2D::Component {
public:
    static constexpr float HINT_SECONDS = 3.0F;
    static constexpr float COOL_DOWN_SECONDS = 6.0F;

    GameController* game = nullptr;
    // The button's face, filled back up over the cool-down; optional.
    Engine2D::Image* face = nullptr;

    void OnHintClicked();
    bool CoolingDown() const;
    // The tiles the hint shows now; none once it has faded or the turn moved on.
    const AI::ChosenTiles& Shown() const { return _shown; }

protected:
    void Update() override;

private:
    std::optional<AI::ChosenTiles> ExpertChoice() const;
    void Show(const AI::ChosenTiles& tiles);
    void Clear();
    double Now() const;

    AI::ChosenTiles _shown;
    // Game times; the table's clock may leap ahead by more than a frame's worth.
    double _shownUntil = 0.0;
    double _readyAt = 0.0;
};

} // namespace Dominoes::UI
