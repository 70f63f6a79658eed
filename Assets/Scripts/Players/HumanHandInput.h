// The human's touches on his hand: press shows where the tile may go, drag picks the nearest end, release
// plays it there after a long enough drag or sends it back, and a tap opens an empty line.
#pragma once

#include "Engine2D/Component.h"

#include <cstddef>

class AllFivesEffects;
class DominoController;
class PlayerController;

class HumanHandInput : public Engine2D::Component {
public:
    static constexpr float MIN_DRAG = 0.01F;
    static constexpr float MAX_SHORT_DRAG = 2.0F;
    static constexpr std::size_t MAX_PREVIEWS = 4;

    // Makes this the human seat's hand layout and input.
    void Attach(PlayerController& human);
    void Bind(DominoController& tile);

    void DominoOnMouseDown(DominoController* clickedDomino);
    void DominoOnDrag(DominoController* clickedDomino);
    void DominoOnMouseUp(DominoController* clickedDomino);
    void DominoOnClick(DominoController* clickedDomino);
    void OnMoveBackDone(DominoController* domino);
    DominoController* FindChosenPlaceDominoOnDrag(DominoController* dragDomino);
    // The lucky board's tiles come and go with the seat's turns: each new one is made pressable.
    void Update() override;

    PlayerController* seat = nullptr;
    AllFivesEffects* effects = nullptr;

private:
    void MarkTouched() const;
    bool InHand(const DominoController* tile) const;
    void ShowPlaces(DominoController& clickedDomino);
    // Takes back what a press showed: the drop targets' tints on the line and the previews.
    void HidePlaces() const;
    void Choose(DominoController& tile);
    void PlayOnEnd(DominoController* clickedDomino);
};
