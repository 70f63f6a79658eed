// Templates of the coin gifts: the daily calendar and the one-time welcome and sponsor gifts.
#include "Scenes/Templates/DialogKit.h"
#include "Scenes/Templates/EconomyParts.h"
#include "Scenes/Templates/EconomyTemplates.h"
#include "UI/Dialog/DailyGiftsDialog.h"
#include "UI/Dialog/SponserGiftDialog.h"
#include "UI/Dialog/WelcomeGiftDialog.h"
#include "UI/Items/DailyGiftItem.h"

#include <string>

namespace Dominoes::Scenes {

using Engine2D::GameObject;
using Engine2D::Vector2;
using namespace EconomyParts;

namespace {

// Builds the calendar dialog and the single-coin gift dialogs out of DialogKit and EconomyParts
// pieces, then registers their builders. A builder creates the root with its dialog component
// first, because the backdrop and the click handlers need that dialog, and hangs the content on a
// panel. Along the way it stores pointers to the texts and buttons in the dialog's fields, which
// is how the dialog reaches its widgets later. Amounts and day labels get no text here.
constexpr Vector2 CALENDAR_PANEL{500.0F, 640.0F};
constexpr Vector2 DAY{136.0F, 170.0F};
constexpr float DAY_GAP_X = 150.0F;
constexpr float DAY_GAP_Y = 186.0F;
constexpr float COIN_FIRST_ROW_Y = 125.0F;
constexpr std::int32_t DAYS_PER_ROW = 3;
constexpr Engine2D::Color DAY_BACK{0.55F, 0.36F, 0.16F, 0.25F};
constexpr Vector2 TICK_SIZE{64.0F, 64.0F};
constexpr Vector2 COIN_GIFT_PANEL{480.0F, 400.0F};
constexpr Vector2 BIG_COIN{110.0F, 110.0F};
constexpr std::int32_t AMOUNT_FONT = 40;

// One day: its label, a coin and its amount, pressable; the tick covers it once claimed.
DailyGiftItem& Day(DailyGiftsDialog& dialog, GameObject& panel, std::int32_t index) {
    // Column 0, 1 or 2 becomes -1, 0 or 1 steps from the centre. Index 4 is column 1 of row 1, so
    // x = 0 and y = 125 - 186 = -61. The steps exceed the tile size of 136 x 170, leaving gaps of
    // 14 and 16 units.
    const float x = (static_cast<float>(index % DAYS_PER_ROW) - 1.0F) * DAY_GAP_X;
    const float y = COIN_FIRST_ROW_Y - static_cast<float>(index / DAYS_PER_ROW) * DAY_GAP_Y;
    GameObject& object = DialogKit::Element(panel, "Day" + std::to_string(index + 1), {x, y}, DAY);
    auto* back = object.AddComponent<Engine2D::Image>();
    back->SetColor(DAY_BACK);
    auto& item = *object.AddComponent<DailyGiftItem>();
    item.button = object.AddComponent<Engine2D::Button>();
    // The tile's own image is the pressed face. The label, coin, amount and tick switch their
    // raycasts off, so a press on them still reaches this button.
    item.button->SetTargetGraphic(back);
    item.button->AddOnClick(DialogKit::Handler(item, &DailyGiftItem::OnItemClicked));
    item.textDay = &DialogKit::Label(object, std::string(), {0.0F, 60.0F}, {DAY.x, 36.0F});
    Picture(object, "Coin", COIN, {0.0F, 5.0F}, {ICON + 10.0F, ICON + 10.0F});
    item.textRewards =
        &Number(object, "Coins", {0.0F, -52.0F}, {DAY.x, 40.0F}, DialogKit::BODY_FONT, DialogKit::TITLE_INK);
    // The item keeps the whole object rather than the image, so the tick is shown or hidden by
    // activating it. It starts hidden.
    item.check = Picture(object, "Check", TICK, {0.0F, 0.0F}, TICK_SIZE).GetGameObject();
    item.check->SetActive(false);
    // Days are built in ascending order, so the entries follow the day numbers; changing the
    // loop's order would change which item an index finds.
    dialog.items.push_back(&item);
    return item;
}

GameObject* BuildDailyGifts(Engine2D::SceneGraph& scene) {
    auto& dialog = DialogKit::Root<DailyGiftsDialog>(scene, "DailyGiftsDialog");
    DialogKit::Backdrop(dialog);
    GameObject& panel = DialogKit::Panel(dialog, CALENDAR_PANEL);
    DialogKit::Title(panel, "dialog_daily_gift_title");
    for (std::int32_t i = 0; i < DailyGiftsDialog::LAST_DAY; ++i) {
        Day(dialog, panel, i);
    }
    dialog.buttonClaim =
        &DialogKit::ActionButton(panel, "dialog_daily_gift_claim", {0.0F, -225.0F},
                                 DialogKit::Handler(dialog, &DailyGiftsDialog::OnClaimClicked));
    // Takes the same centre as the claim button, (0, -225), so the two would overlap if both were
    // visible.
    dialog.textComeback =
        &DialogKit::Label(panel, "dialog_daily_gift_comeback", {0.0F, -225.0F}, {420.0F, 70.0F});
    DialogKit::CloseButton(dialog, panel);
    return dialog.GetGameObject();
}

// Gift must derive from OneTimeCoinGiftDialog, whose OnClaimClicked is bound below, and must offer
// textReward and buttonClaim. Only the object name and the title key differ between the gifts; the
// claim caption shares its key with the calendar.
template <class Gift>
GameObject* BuildCoinGift(Engine2D::SceneGraph& scene, const char* name, const char* titleKey) {
    auto& dialog = DialogKit::Root<Gift>(scene, name);
    DialogKit::Backdrop(dialog);
    GameObject& panel = DialogKit::Panel(dialog, COIN_GIFT_PANEL);
    DialogKit::Title(panel, titleKey);
    Picture(panel, "Coin", COIN, {0.0F, 50.0F}, BIG_COIN);
    dialog.textReward =
        &Number(panel, "Coins", {0.0F, -35.0F}, {300.0F, 50.0F}, AMOUNT_FONT, DialogKit::TITLE_INK);
    dialog.buttonClaim =
        &DialogKit::ActionButton(panel, "dialog_daily_gift_claim", {0.0F, -120.0F},
                                 DialogKit::Handler(dialog, &OneTimeCoinGiftDialog::OnClaimClicked));
    DialogKit::CloseButton(dialog, panel);
    return dialog.GetGameObject();
}

} // namespace

// A template is registered with nothing but a builder that takes the scene, so the lambdas supply
// the name and title that BuildCoinGift also needs. The registered name and the root object's name
// are kept equal.
void EconomyTemplates::RegisterCoinGifts(Engine2D::Templates& templates) {
    AddTemplate(templates, "DailyGiftsDialog", BuildDailyGifts);
    AddTemplate(templates, "WelcomeGiftDialog", [](Engine2D::SceneGraph& scene) {
        return BuildCoinGift<WelcomeGiftDialog>(scene, "WelcomeGiftDialog", "dialog_welcome_coin_title");
    });
    AddTemplate(templates, "SponserGiftDialog", [](Engine2D::SceneGraph& scene) {
        return BuildCoinGift<SponserGiftDialog>(scene, "SponserGiftDialog", "dialog_sponsor_gift_title");
    });
}

} // namespace Dominoes::Scenes
