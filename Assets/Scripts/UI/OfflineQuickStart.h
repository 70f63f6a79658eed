// The quick start the menu and the bet dialog offer: the player-count dialog, then a new game at the
// table for its stake of 100 chips, or the get-chips offer when the balance cannot pay it.
#pragma once

#include <cstdint>

namespace Engine2D {
class Canvas;
}

namespace Dominoes::UI {

class MenuSceneView;

class OfflineQuickStart {
public:
    // Opens the player-count dialog on `canvas`; `menu` (may be null) is the one the get-chips offer
    // updates.
    static void Show(Engine2D::Canvas& canvas, MenuSceneView* menu);
    // What the dialog's start does: checks the balance, writes the setup and opens the table.
    static void Start(Engine2D::Canvas& canvas, MenuSceneView* menu, std::int32_t numPlayer,
                      std::int32_t betValue, std::int32_t winScore);
};

} // namespace Dominoes::UI
