// A screen that shows the player's chips (the menu's chip bar), told by a dialog over it when they change.
#pragma once

#include <cstdint>

namespace Dominoes::UI {

class IChipDisplay {
public:
    virtual ~IChipDisplay() = default;
    virtual void SetChip(std::int32_t chip) = 0;
};

} // namespace Dominoes::UI
