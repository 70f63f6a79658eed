// One face-down card of the lucky draw: touched, it asks the dialog for a grade, turns and shows the chips
// that grade pays at the current stake.
#pragma once

#include "Engine2D/Component.h"

#include <array>
#include <cstdint>
#include <functional>

class MultilingualText;

namespace Engine2D {
class Image;
class Text;
} // namespace Engine2D

// The nine prize grades; grade N pays entry N of the stake's amount list.
enum class LuckyDrawItemType : std::int32_t {
    rewarded_0 = 0,
    rewarded_1,
    rewarded_2,
    rewarded_3,
    rewarded_4,
    rewarded_5,
    rewarded_6,
    rewarded_7,
    rewarded_8
};

class LuckyDrawItem : public Engine2D::Component {
public:
    using Amounts = std::array<std::int32_t, 9>;
    static constexpr Amounts amountChip0{0, 1, 2, 3, 4, 5, 6, 7, 8};
    static constexpr Amounts amountChip50{1, 2, 3, 4, 5, 6, 7, 8, 9};
    static constexpr Amounts amountChip500{10, 20, 30, 40, 50, 60, 70, 80, 90};
    static constexpr Amounts amountChip2500{100, 200, 300, 400, 500, 600, 700, 800, 900};
    static constexpr const char* ICON_FOLDER = "Images/NewImage/Button/";
    static constexpr float TURN_SECONDS = 0.15F;

    // The list of the stake, or of the largest listed stake below it (a quick game's 100 pays as 50;
    // nothing below 0 is listed, so a negative stake pays as 0).
    static const Amounts& AmountsFor(std::int32_t bet);

    void OnClicked();
    // Turns the card to show its grade's amount.
    void UpdateItem();
    // The amounts of the current match's stake.
    void SetValue();

    bool LockedParent() const { return lockedParent; }
    void SetLockedParent(bool value) { lockedParent = value; }
    ::LuckyDrawItemType LuckyDrawItemType() const { return luckyDrawItemType; }
    // Takes the grade and turns the card.
    void SetLuckyDrawItemType(::LuckyDrawItemType type);
    bool IsTurned() const;

    bool locked = false;
    bool lockedParent = false;
    Engine2D::GameObject* itemLayer = nullptr;
    Engine2D::Image* iconImage = nullptr;
    Engine2D::Text* textItem = nullptr;
    Engine2D::GameObject* backgroundIcon = nullptr;
    ::LuckyDrawItemType luckyDrawItemType = ::LuckyDrawItemType::rewarded_0;
    std::int32_t chip = 0;
    Amounts amountValue{};
    std::function<void(LuckyDrawItem&)> ClickedCallBack;

protected:
    // Every card starts face down.
    void Start() override;
};
