// The pictures of the chip economy's dialogs: lucky-draw cards, pager arrows, option and spent buttons,
// the tick of a claimed day, the coin, the video mark and the welcome gift's box.
#pragma once

#include "AssetCatalogue.h"

#include <vector>

namespace AssetGen {

inline constexpr int CARD_WIDTH = 124;
inline constexpr int CARD_HEIGHT = 166;
inline constexpr int ARROW_SIZE = 96;
inline constexpr int OPTION_WIDTH = 160;
inline constexpr int OPTION_HEIGHT = 120;
inline constexpr int GIFT_SIZE = 160;

// Appends each picture with the path the game loads it by.
void AddEconomyPictures(std::vector<PictureAsset>& pictures);

Canvas PaintCardBack();
Canvas PaintCardFace();
Canvas PaintArrow(bool right);
Canvas PaintOptionButton();
Canvas PaintTick();
Canvas PaintCoin();
Canvas PaintVideoMark();
Canvas PaintGift();

} // namespace AssetGen
