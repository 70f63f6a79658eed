// Buttons, icons, shop packs, the felt table and the panel and dialog frames.
#pragma once

#include "Canvas.h"

namespace AssetGen {

inline constexpr int BUTTON_SIZE = 128;
inline constexpr int ICON_SIZE = 96;
inline constexpr int SHOP_SIZE = 192;
inline constexpr int FELT_WIDTH = 360;
inline constexpr int FELT_HEIGHT = 640;
inline constexpr int PANEL_WIDTH = 256;
inline constexpr int PANEL_HEIGHT = 96;
inline constexpr int DIALOG_WIDTH = 512;
inline constexpr int DIALOG_HEIGHT = 384;
inline constexpr int CARD_SIZE = 256;
inline constexpr int WIDE_BUTTON_WIDTH = 256;
inline constexpr int WIDE_BUTTON_HEIGHT = 88;

// The round glossy button face in `colour`, filling the canvas, and a white symbol for it.
void PaintGlossyDisc(Canvas& canvas, Colour colour);
void PaintSymbol(Canvas& canvas, const Shape& symbol);
// A casino chip of radius `r` centred at (cx, cy).
void PaintChipAt(Canvas& canvas, float cx, float cy, float r, Colour colour);

Canvas PaintSoundButton(bool on);
Canvas PaintMusicButton(bool on);
Canvas PaintChip();
Canvas PaintStar(bool lit);
// Shop pictures 1..5: more chips for a bigger pack.
Canvas PaintShopPack(int picture);
Canvas PaintFelt();
Canvas PaintPanel();
Canvas PaintDialog();
// A light card with a thin gold rim, for the offers laid on a dialog (the shop's packs).
Canvas PaintCard();
Canvas PaintWideButton(Colour colour);

} // namespace AssetGen
