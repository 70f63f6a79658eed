// What the economy dialogs use of the menu scene's controller: the canvas they open on, its chip counter
// and its mode locks. The menu implements it; a dialog opened without a menu is given none.
#pragma once

#include "Engine2D/Component.h"

#include <cstdint>

namespace Engine2D {
class Canvas;
class GameObject;
} // namespace Engine2D

namespace Dominoes::UI {

class MenuSceneView : public Engine2D::Component {
public:
    virtual Engine2D::Canvas* MenuCanvas() const = 0;
    // The chip counter a chip shower lands on.
    virtual Engine2D::GameObject* ChipBar() const = 0;
    virtual std::int32_t Chip() const = 0;
    // Shows `chip` on the counter; the store is written by whoever granted or spent.
    virtual void SetChip(std::int32_t chip) = 0;
    // Shows each locked mode's locked or unlocked button as the store has it.
    virtual void UnlockMode() = 0;
};

} // namespace Dominoes::UI
