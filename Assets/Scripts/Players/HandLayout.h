// Where a seat's hand lies on screen for each sit position, and how the hands are shown at a hand's end.
#pragma once

#include <cstddef>
#include <cstdint>

class DominoController;
class HumanHandInput;
class PlayerController;

class HandLayout {
public:
    static constexpr std::int32_t ROW_LENGTH = 6;
    static constexpr std::size_t LARGE_HAND = 8;

    // Lays out `seat`'s hand; the human's tiles get `input`'s handlers, the others are shown face down.
    static void Rearrange(PlayerController& seat, HumanHandInput* input);
    static void ShowHand(PlayerController& seat, float delay);
    // Turns the tile on screen and records the turn on it.
    static void Turn(DominoController& tile, std::int32_t angle);
};
