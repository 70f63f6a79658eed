// The animations the dialogs share: chips flying to the chip counter, and a pulse that draws the eye.
#pragma once

#include "Engine2D/Vector2.h"

#include <cstdint>
#include <string_view>

namespace Engine2D {
class Canvas;
class GameObject;
} // namespace Engine2D

class Effect {
public:
    static constexpr std::string_view CHIP_NAME = "CurrencyAnimation";
    static constexpr std::string_view CHIP_PICTURE = "Images/NewImage/Button/chip";
    static constexpr int CHIP_COUNT = 8;
    static constexpr float CHIP_STAGGER = 0.1F;
    // When the last track of one chip ends, after its own delay.
    static constexpr float CHIP_FLIGHT = 0.6F;
    static constexpr float PULSE_SCALE = 1.2F;
    static constexpr float PULSE_HALF = 0.1F;
    static constexpr int PULSE_COUNT = 3;

    // Eight chips the size of `counter` fly from `target` to `counter` on `canvas`, one every 0.1 s.
    static void CollectEffect(Engine2D::GameObject& counter, Engine2D::Canvas& canvas,
                              Engine2D::GameObject& target);
    // The same from a point of the canvas (its units, lower-left origin), for a start point whose dialog
    // has already closed.
    static void CollectEffect(Engine2D::GameObject& counter, Engine2D::Canvas& canvas,
                              Engine2D::Vector2 from);
    // Where `element`'s pivot lies on its canvas, in the canvas's units.
    static Engine2D::Vector2 CanvasPoint(Engine2D::GameObject& element);
    static void DrawEffect(Engine2D::GameObject& element);
    // Pulses `element` only when the player's chips cannot pay `value`.
    static void TextEffect(std::int32_t value, Engine2D::GameObject& element);
};
