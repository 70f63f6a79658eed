// Where the table's dialogs lead beyond themselves: the lucky draw, the get-chips offer, the shop, and the
// menu and table scenes. Each way is named once here, so a dialog says where it goes, not how.
#pragma once

#include <functional>

class GameController;

namespace Engine2D {
class Canvas;
}

namespace Dominoes::UI {

class MatchDialogRoutes {
public:
    // After a hand: the lucky draw in its end-of-hand mode, which then deals the next hand of `game`.
    static void OpenEndRoundLuckyDraw(GameController& game);
    // After a game: the lucky draw, which runs `next` (the result dialog's way on) when it closes.
    static void OpenResultLuckyDraw(GameController& game, std::function<void()> next);
    // The offer of chips for a video, wherever chips are short.
    static void OpenGetChips(Engine2D::Canvas* canvas);
    static void OpenShop(Engine2D::Canvas* canvas);
    // The menu scene through the fade, without an advertisement.
    static void OpenMenu();
    // The table scene again, through the fade, the loading scene and its interstitial.
    static void OpenTableThroughLoading();
};

} // namespace Dominoes::UI
