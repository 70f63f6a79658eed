// The seat panels' pictures: player avatars, the turn bar and the tray behind the draw board.
#pragma once

#include "Canvas.h"

namespace AssetGen {

inline constexpr int AVATAR_SIZE = 128;
inline constexpr int AVATAR_COUNT = 6;
inline constexpr int BAR_WIDTH = 256;
inline constexpr int BAR_HEIGHT = 24;
inline constexpr int TRAY_WIDTH = 520;
inline constexpr int TRAY_HEIGHT = 300;
inline constexpr int SEAT_WIDTH = 400;
inline constexpr int SEAT_HEIGHT = 56;

// Avatar 0..AVATAR_COUNT-1: a head and shoulders on a coloured disc in a gold ring; each has its own
// colours and hair so that two seats never look alike.
Canvas PaintAvatar(int avatar);
// A white pill, tinted by the game for the bar's track and its fill.
Canvas PaintBar();
// The seat panel's backdrop, or (`onTurn`) the glowing gold frame laid over it while the seat plays.
Canvas PaintSeatPanel(bool onTurn);
// A wooden tray with a felt bed, stretched behind the face-down tiles of the draw board.
Canvas PaintTray();

} // namespace AssetGen
