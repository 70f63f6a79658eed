// Parts the economy dialogs' templates share beyond the dialog kit: pictures, plain numbers, the
// video button and the pictures they name.
#pragma once

#include "Engine2D/Color.h"
#include "Engine2D/GameObject.h"
#include "Engine2D/Templates.h"
#include "Engine2D/Ui/Button.h"
#include "Engine2D/Ui/Image.h"
#include "Engine2D/Ui/Text.h"
#include "Engine2D/Vector2.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Dominoes::Scenes::EconomyParts {

inline constexpr const char* CHIP = "Images/NewImage/Button/chip";
inline constexpr const char* COIN = "Images/NewImage/Button/coin";
inline constexpr const char* VIDEO = "Images/NewImage/Button/video";
inline constexpr const char* TICK = "Images/NewImage/Button/tick";
inline constexpr const char* ARROW_LEFT = "Images/NewImage/Button/arrow_left";
inline constexpr const char* ARROW_RIGHT = "Images/NewImage/Button/arrow_right";
inline constexpr const char* OPTION = "Images/NewImage/Button/btn_option";
inline constexpr const char* GREY_BUTTON = "Images/NewImage/Button/btn_grey";
inline constexpr const char* GIFT = "Images/NewImage/Gift/gift";
inline constexpr const char* CARD_BACK = "Images/NewImage/LuckyDraw/card_back";
inline constexpr const char* CARD_FACE = "Images/NewImage/LuckyDraw/card_face";
inline constexpr float ICON = 46.0F;

// Registers a dialog's template under "Prefabs/Dialog/" + `name`.
void AddTemplate(Engine2D::Templates& templates, const char* name, Engine2D::Templates::Builder builder);
// A picture that lets touches through.
Engine2D::Image& Picture(Engine2D::GameObject& parent, std::string_view name, const char* picture,
                         Engine2D::Vector2 position, Engine2D::Vector2 size);
// A plain, untranslated text (a number, a label set from code).
Engine2D::Text& Number(Engine2D::GameObject& parent, std::string_view name, Engine2D::Vector2 position,
                       Engine2D::Vector2 size, std::int32_t fontSize, Engine2D::Color color);
// A picture that is pressed, running `handler` (none when empty).
Engine2D::Button& PictureButton(Engine2D::GameObject& parent, std::string_view name, const char* picture,
                                Engine2D::Vector2 position, Engine2D::Vector2 size,
                                std::function<void()> handler);
// A labelled button with the video mark at its left end: the offers paid by a rewarded video.
Engine2D::Button& VideoButton(Engine2D::GameObject& parent, const std::string& key,
                              Engine2D::Vector2 position, std::function<void()> handler);
// Its look once spent: grey, with the label `key`, taking no touches.
Engine2D::GameObject& SpentVideoButton(Engine2D::GameObject& parent, const std::string& key,
                                       Engine2D::Vector2 position);

} // namespace Dominoes::Scenes::EconomyParts
