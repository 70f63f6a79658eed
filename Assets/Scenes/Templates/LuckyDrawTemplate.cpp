// The lucky draw's template: nine face-down cards in three rows, the chip counter, the pick counter, the
// video button with its spent look, and continue.
#include "Scenes/Templates/DialogKit.h"
#include "Scenes/Templates/EconomyParts.h"
#include "Scenes/Templates/EconomyTemplates.h"
#include "UI/Dialog/LuckyDrawDialog.h"
#include "UI/Items/LuckyDrawItem.h"

#include <string>

namespace Dominoes::Scenes {

using Engine2D::GameObject;
using Engine2D::Vector2;
using namespace EconomyParts;

namespace {

// Builds the lucky draw dialog and registers its builder. BuildLuckyDraw lays out the panel from
// top to bottom and calls Card once per entry of the dialog's item types; Card appends to the
// dialog's lists as it goes, so the order of calls fixes the order of the cards. Presses on a card
// go to that card's LuckyDrawItem, while the video and continue buttons report to the dialog.
// Parts that appear later, the card faces and the spent video button, are built at once and
// switched off.
constexpr Vector2 PANEL{520.0F, 840.0F};
constexpr Vector2 CARD{112.0F, 150.0F};
constexpr float CARD_GAP_X = 130.0F;
constexpr float CARD_GAP_Y = 160.0F;
constexpr float LUCKY_FIRST_ROW_Y = 142.0F;
constexpr std::size_t CARDS_PER_ROW = 3;
constexpr float TITLE_DROP = 14.0F;
constexpr float LUCKY_COUNTER_Y = 300.0F;
constexpr float DRAWS_Y = 248.0F;
constexpr float LUCKY_BUTTON_ROW_Y = -305.0F;
constexpr float LUCKY_BUTTON_X = 110.0F;
constexpr std::int32_t CARD_AMOUNT_FONT = 34;

// A card: the back with its "draw" label, and the face (chip and amount) hidden until it turns.
LuckyDrawItem& Card(LuckyDrawDialog& dialog, GameObject& panel, std::size_t index) {
    // The remainder gives the column, centred on the middle one, and the whole-number quotient
    // gives the row. Index 5 is column 2, row 1: x = (2 - 1) * 130 = 130 and y = 142 - 160 = -18.
    const float x = (static_cast<float>(index % CARDS_PER_ROW) - 1.0F) * CARD_GAP_X;
    const float y = LUCKY_FIRST_ROW_Y - static_cast<float>(index / CARDS_PER_ROW) * CARD_GAP_Y;
    GameObject& object = DialogKit::Element(panel, "Card" + std::to_string(index), {x, y}, CARD);
    // An invisible image over the whole card takes the touches, since the Back and Face pictures
    // let them through and the button would otherwise have no surface of its own.
    auto* hit = object.AddComponent<Engine2D::Image>();
    hit->SetColor(Engine2D::Color::White().WithAlpha(0.0F));
    auto& card = *object.AddComponent<LuckyDrawItem>();
    auto* button = object.AddComponent<Engine2D::Button>();
    button->AddOnClick(DialogKit::Handler(card, &LuckyDrawItem::OnClicked));

    GameObject& back = *Picture(object, "Back", CARD_BACK, {}, CARD).GetGameObject();
    // The label is a child of the back, so it disappears with it when the card turns, yet the
    // dialog holds the pointer, in the same order as the cards.
    dialog.drawButtonText.push_back(&DialogKit::Label(back, "dialog_luckydraw_drawbutton", {0.0F, -46.0F},
                                                      {CARD.x, 36.0F}, DialogKit::BODY_FONT,
                                                      DialogKit::BUTTON_INK));
    GameObject& face = *Picture(object, "Face", CARD_FACE, {}, CARD).GetGameObject();
    card.iconImage = &Picture(face, "Icon", CHIP, {0.0F, 22.0F}, {ICON + 14.0F, ICON + 14.0F});
    card.textItem =
        &Number(face, "Amount", {0.0F, -40.0F}, {CARD.x, 44.0F}, CARD_AMOUNT_FONT, DialogKit::TITLE_INK);
    // Switched off after its icon and amount are in place; the pointers stored on the card stay
    // valid while the face is hidden.
    face.SetActive(false);
    card.backgroundIcon = &back;
    card.itemLayer = &face;
    dialog.luckyDrawItemes.push_back(&card);
    return card;
}

GameObject* BuildLuckyDraw(Engine2D::SceneGraph& scene) {
    auto& dialog = DialogKit::Root<LuckyDrawDialog>(scene, "LuckyDrawDialog");
    DialogKit::Backdrop(dialog);
    GameObject& panel = DialogKit::Panel(dialog, PANEL);
    dialog.textTitle = &DialogKit::Title(panel, "dialog_luckydraw_title");
    // The tall frame's top rail is deeper than a short one's: the title sits a little lower. With no close
    // button it may also take the corners' room, which a long translation needs.
    auto& title = Engine2D::RectTransform::Of(*dialog.textTitle->GetGameObject());
    // Position and size are changed relative to what DialogKit::Title set, so a change in the kit
    // carries through. The width grows by two close buttons, one for each side.
    title.SetAnchoredPosition(title.anchoredPosition() - Vector2{0.0F, TITLE_DROP});
    title.SetSizeDelta(title.sizeDelta() + Vector2{2.0F * DialogKit::CLOSE_SIZE.x, 0.0F});
    dialog.chipText = DialogKit::Counter(panel, {0.0F, LUCKY_COUNTER_Y}).value;
    dialog.drawText =
        &Number(panel, "Draws", {0.0F, DRAWS_Y}, {300.0F, 36.0F}, DialogKit::BODY_FONT, DialogKit::INK);
    // The grid has room for three rows: the ninth card is centred at y = -178 and ends at -253,
    // above the buttons at -305. A tenth would fall at y = -338, over the button row.
    for (std::size_t i = 0; i < LuckyDrawDialog::LuckyDrawItemTypes.size(); ++i) {
        Card(dialog, panel, i);
    }
    dialog.watchAdsButtonActive =
        VideoButton(panel, "dialog_luckydraw_more", {-LUCKY_BUTTON_X, LUCKY_BUTTON_ROW_Y},
                    DialogKit::Handler(dialog, &LuckyDrawDialog::OnWatchAdsClicked))
            .GetGameObject();
    // The spent look takes exactly the same place as the live button and starts hidden, so the
    // dialog swaps them by switching one off and the other on. Both must exist from the start for
    // that.
    dialog.watchAdsButtonDeActive =
        &SpentVideoButton(panel, "dialog_luckydraw_more", {-LUCKY_BUTTON_X, LUCKY_BUTTON_ROW_Y});
    dialog.watchAdsButtonDeActive->SetActive(false);
    Engine2D::Button& next = DialogKit::ActionButton(
        panel, "dialog_luckydraw_continue", {LUCKY_BUTTON_X, LUCKY_BUTTON_ROW_Y},
        DialogKit::Handler(dialog, &LuckyDrawDialog::OnContinueClicked), DialogKit::ButtonStyle::Secondary);
    dialog.continueText = next.GetGameObject()->GetComponentInChildren<MultilingualText>();
    return dialog.GetGameObject();
}

} // namespace

void EconomyTemplates::RegisterLuckyDraw(Engine2D::Templates& templates) {
    AddTemplate(templates, "LuckyDrawDialog", BuildLuckyDraw);
}

} // namespace Dominoes::Scenes
