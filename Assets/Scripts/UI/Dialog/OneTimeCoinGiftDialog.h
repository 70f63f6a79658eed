// A coin gift that can be claimed once per install: the welcome and the sponsor coin gifts.
#pragma once

#include "UI/Dialog.h"

#include <cstdint>
#include <string_view>

namespace Engine2D {
class Button;
class Text;
} // namespace Engine2D

class OneTimeCoinGiftDialog : public Dialog {
public:
    void OnClaimClicked();

    Engine2D::Text* textReward = nullptr;
    Engine2D::Button* buttonClaim = nullptr;

protected:
    OneTimeCoinGiftDialog(std::int32_t amount, std::string_view claimableKey)
        : _amount(amount), _claimableKey(claimableKey) {}

    // The key stays 1 until the gift is claimed.
    bool Claimable() const;
    void Start() override;

private:
    std::int32_t _amount;
    std::string_view _claimableKey;
};
