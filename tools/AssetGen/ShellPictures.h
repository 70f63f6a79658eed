// The app shell's pictures: the menu backdrop, the logo, mode buttons and their lock, the chip bar, the
// settings and shop buttons, and the promotion's picture.
#pragma once

#include "Canvas.h"

namespace AssetGen {

inline constexpr int BACKDROP_WIDTH = 360;
inline constexpr int BACKDROP_HEIGHT = 640;
inline constexpr int LOGO_SIZE = 320;
inline constexpr int MODE_BUTTON_WIDTH = 360;
inline constexpr int MODE_BUTTON_HEIGHT = 100;
inline constexpr int LOCK_SIZE = 64;
inline constexpr int CHIP_BAR_WIDTH = 250;
inline constexpr int CHIP_BAR_HEIGHT = 66;
inline constexpr int PROMOTION_WIDTH = 380;
inline constexpr int PROMOTION_HEIGHT = 214;

Canvas PaintMenuBackdrop();
Canvas PaintLogo();
Canvas PaintModeButton(bool locked);
Canvas PaintLock();
Canvas PaintChipBar();
Canvas PaintSettingButton();
Canvas PaintShopButton();
Canvas PaintPromotion();

} // namespace AssetGen
