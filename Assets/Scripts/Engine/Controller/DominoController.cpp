// Tile setters on the scene object: the rule values plus the turn of the picture.
#include "Engine/Controller/DominoController.h"

#include "Engine2D/Transform.h"

namespace {
constexpr float uprightLargerOnTop = 0.0F;
constexpr float uprightFlipped = 180.0F;
constexpr float flatLargerOnLeft = 90.0F;
constexpr float flatFlipped = 270.0F;
} // namespace

void DominoController::SetUpperLowerValues(std::int32_t upper, std::int32_t lower) {
    Tile::SetUpperLowerValues(upper, lower);
    TurnAboutScreenAxis(lower < upper ? uprightLargerOnTop : uprightFlipped);
}

void DominoController::SetLeftRightValues(std::int32_t left, std::int32_t right) {
    Tile::SetLeftRightValues(left, right);
    TurnAboutScreenAxis(right < left ? flatLargerOnLeft : flatFlipped);
}

void DominoController::SetTile(const Dominoes::Rules::Tile& tile) {
    if (tile.IsVertical()) {
        SetUpperLowerValues(tile.upperValue, tile.lowerValue);
    } else {
        SetLeftRightValues(tile.leftValue, tile.rightValue);
    }
    ownership = tile.ownership;
    offsetHorizontal = tile.offsetHorizontal;
    offsetVertical = tile.offsetVertical;
}

void DominoController::TurnAboutScreenAxis(float degrees) {
    if (auto* transform = GetTransform()) {
        auto angles = transform->LocalEulerAngles();
        angles.z = degrees;
        transform->SetLocalEulerAngles(angles);
    }
}
