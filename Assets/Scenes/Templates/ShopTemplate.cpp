// The shop laid out in the kit's look: slots in two rows of two under the combo offer.
#include "Scenes/Templates/ShopTemplate.h"

#include "Engine2D/Ui/Image.h"
#include "Scenes/Templates/DialogKit.h"
#include "UI/Dialog/ShopDialogV2.h"
#include "UI/Items/ComboItem.h"
#include "UI/Items/ShopItemV2.h"

#include <array>
#include <string>

namespace Dominoes::Scenes {
namespace {

using Engine2D::GameObject;
using Engine2D::Vector2;

// Builds the shop dialog: a title, a chip counter, four chip-pack cards and a combo card on one
// tall panel. Each card carries its own item component, which holds the card's parts and receives
// its buy and watch presses, while the shop keeps pointers to the items. Pictures and amounts are
// read from ShopDialogV2's static tables during the build. Price texts are only created and stored
// here, to be filled later.
constexpr Vector2 SHOP_PANEL_SIZE{500.0F, 880.0F};
constexpr Vector2 COUNTER_AT{0.0F, 296.0F};
constexpr Vector2 COMBO_AT{0.0F, 152.0F};
constexpr Vector2 COMBO_SIZE{460.0F, 170.0F};
constexpr Vector2 SLOT_SIZE{215.0F, 200.0F};
// Order is top left, top right, bottom left, bottom right, and the same index picks the pack's
// picture and amount. Columns are 230 apart for cards 215 wide, leaving 15; rows are 210 apart for
// cards 200 high, leaving 10.
constexpr std::array<Vector2, 4> SLOT_AT{Vector2{-115.0F, -55.0F}, Vector2{115.0F, -55.0F},
                                         Vector2{-115.0F, -265.0F}, Vector2{115.0F, -265.0F}};
constexpr Vector2 PICTURE_SIZE{100.0F, 100.0F};
constexpr Vector2 SLOT_PICTURE_AT{0.0F, 45.0F};
constexpr Vector2 SLOT_AMOUNT_AT{0.0F, -20.0F};
constexpr Vector2 SLOT_BUTTON_AT{0.0F, -68.0F};
constexpr Vector2 SLOT_BUTTON_SIZE{180.0F, 56.0F};
constexpr Vector2 AMOUNT_SIZE{180.0F, 40.0F};
constexpr Vector2 COMBO_TITLE_AT{0.0F, 55.0F};
constexpr Vector2 COMBO_TITLE_SIZE{400.0F, 40.0F};
constexpr Vector2 COMBO_PICTURE_AT{-150.0F, 0.0F};
constexpr Vector2 COMBO_AMOUNT_AT{-10.0F, -18.0F};
constexpr Vector2 COMBO_BUTTON_AT{128.0F, -18.0F};
constexpr Vector2 COMBO_BUTTON_SIZE{150.0F, 60.0F};
constexpr std::int32_t SHOP_AMOUNT_FONT = 32;
constexpr std::int32_t SLOT_BUTTON_FONT = 26;
// The panel is tall, so its frame's top rail is thicker than a small dialog's: the title sits lower.
constexpr float SHOP_TITLE_DROP = 26.0F;
// A chip beside each amount, left of its number.
constexpr Vector2 AMOUNT_CHIP_SIZE{34.0F, 34.0F};
constexpr float AMOUNT_CHIP_X = -66.0F;
constexpr const char* CARD_PICTURE = "Images/NewImage/Frame/card";
constexpr const char* SHOP_CHIP_PICTURE = "Images/NewImage/Button/chip";
constexpr const char* WATCH_KEY = "dialog_shop_watch_ads";

// Fits the picture into a 100 by 100 box without distorting it and keeps it out of pointer hits.
Engine2D::Image& Picture(GameObject& parent, Vector2 position, std::string_view picture) {
    auto* image = DialogKit::Element(parent, "Picture", position, PICTURE_SIZE)
                      .AddComponent<Engine2D::Image>(std::string(picture));
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return *image;
}

// The returned text is still empty; the caller sets the number. The chip is a child of the amount,
// so the two move together.
Engine2D::Text& Amount(GameObject& parent, Vector2 position) {
    GameObject& amount = DialogKit::Element(parent, "Amount", position, AMOUNT_SIZE);
    auto* text = amount.AddComponent<Engine2D::Text>();
    text->SetFontSize(SHOP_AMOUNT_FONT);
    text->SetColor(DialogKit::TITLE_INK);
    text->SetRaycastTarget(false);
    auto* chip = DialogKit::Element(amount, "Chip", {AMOUNT_CHIP_X, 0.0F}, AMOUNT_CHIP_SIZE)
                     .AddComponent<Engine2D::Image>(SHOP_CHIP_PICTURE);
    chip->SetPreserveAspect(true);
    chip->SetRaycastTarget(false);
    return *text;
}

GameObject& Card(GameObject& parent, const char* name, Vector2 position, Vector2 size) {
    GameObject& card = DialogKit::Element(parent, name, position, size);
    card.AddComponent<Engine2D::Image>(CARD_PICTURE);
    return card;
}

ComboItem& Combo(GameObject& panel, ShopDialogV2& shop) {
    GameObject& card = Card(panel, "ComboItem", COMBO_AT, COMBO_SIZE);
    auto& combo = *card.AddComponent<ComboItem>();
    combo.titleItem = &DialogKit::Label(card, std::string(), COMBO_TITLE_AT, COMBO_TITLE_SIZE,
                                        DialogKit::BODY_FONT, DialogKit::TITLE_INK);
    // The shop and the combo item point to the same label, so a text set through either shows in
    // both.
    shop.textTitleComboItem = combo.titleItem;
    // Folder and picture name are joined as they stand, so any separator must already be in the
    // constants.
    combo.imageItem =
        &Picture(card, COMBO_PICTURE_AT,
                 std::string(ShopDialogV2::IMAGE_FOLDER) + std::string(ShopDialogV2::comboImage));
    combo.amountText = &Amount(card, COMBO_AMOUNT_AT);
    combo.amountText->SetText(std::to_string(ShopDialogV2::comboAmount));
    // CaptionButton makes the price text and stores it in priceItem through the reference it is
    // given.
    DialogKit::CaptionButton(card, "Buy", COMBO_BUTTON_AT, COMBO_BUTTON_SIZE, combo.priceItem)
        .AddOnClick(DialogKit::Handler(combo, &ComboItem::OnBuyClicked));
    return combo;
}

// Fills one card from the tables. The index must be below four, the size of SLOT_AT, and the
// picture and amount tables need an entry for it too.
ShopItemV2& Slot(GameObject& panel, std::size_t index) {
    GameObject& card = Card(panel, "ShopItem", SLOT_AT[index], SLOT_SIZE);
    auto& slot = *card.AddComponent<ShopItemV2>();
    slot.imageItem =
        &Picture(card, SLOT_PICTURE_AT,
                 std::string(ShopDialogV2::IMAGE_FOLDER) + std::string(ShopDialogV2::coinPackImage[index]));
    slot.amountItem = &Amount(card, SLOT_AMOUNT_AT);
    slot.amountItem->SetText(std::to_string(ShopDialogV2::coinPackAmount[index]));
    slot.buyButton = &DialogKit::CaptionButton(card, "Buy", SLOT_BUTTON_AT, SLOT_BUTTON_SIZE, slot.priceItem);
    slot.buyButton->AddOnClick(DialogKit::Handler(slot, &ShopItemV2::OnBuyClicked));
    // CaptionButton sets this pointer, which is why it can be used straight after the call.
    Engine2D::Text* watchCaption = nullptr;
    // Takes the same place and size as the buy button, since a slot offers one or the other.
    slot.watchAdsButton = &DialogKit::CaptionButton(card, "WatchAds", SLOT_BUTTON_AT, SLOT_BUTTON_SIZE,
                                                    watchCaption, DialogKit::ButtonStyle::Secondary);
    watchCaption->SetFontSize(SLOT_BUTTON_FONT);
    watchCaption->GetGameObject()->AddComponent<MultilingualText>(std::string(), WATCH_KEY);
    slot.watchAdsButton->AddOnClick(DialogKit::Handler(slot, &ShopItemV2::OnWatchAdsClicked));
    // Comes last because both buttons must be stored before the slot chooses between them; a new
    // slot starts as a purchase.
    slot.SetIsWatchAds(false);
    return slot;
}

} // namespace

GameObject* ShopTemplate::Build(Engine2D::SceneGraph& scene) {
    auto& shop = DialogKit::Root<ShopDialogV2>(scene, NAME);
    DialogKit::Backdrop(shop);
    GameObject& panel = DialogKit::Panel(shop, SHOP_PANEL_SIZE);
    shop.textTitle = &DialogKit::Title(panel, std::string());
    auto& title = Engine2D::RectTransform::Of(*shop.textTitle->GetGameObject());
    title.SetAnchoredPosition(title.anchoredPosition() - Vector2{0.0F, SHOP_TITLE_DROP});
    shop.chipText = DialogKit::Counter(panel, COUNTER_AT).value;
    // Packs are appended in table order, so coinPacks[k] shows pack k. Their pictures take entries
    // 0 to 3 of listCollectEffect, and the combo's picture follows as entry 4.
    for (std::size_t k = 0; k < SLOT_AT.size(); ++k) {
        shop.coinPacks.push_back(&Slot(panel, k));
        shop.listCollectEffect.push_back(shop.coinPacks.back()->imageItem->GetGameObject());
    }
    shop.comboItem = &Combo(panel, shop);
    shop.listCollectEffect.push_back(shop.comboItem->imageItem->GetGameObject());
    DialogKit::CloseButton(shop, panel);
    return shop.GetGameObject();
}

} // namespace Dominoes::Scenes
