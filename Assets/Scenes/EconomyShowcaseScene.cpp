// The economy showcase: its stand-in menu, and one button per dialog.
#include "Scenes/EconomyShowcaseScene.h"

#include "Data/ChipWallet.h"
#include "Data/MatchInfo.h"
#include "Data/MatchSetup.h"
#include "Data/Prefs.h"
#include "Engine2D/Camera.h"
#include "Engine2D/SceneGraph.h"
#include "Engine2D/SceneManager.h"
#include "Engine2D/SpriteRenderer.h"
#include "Engine2D/Ui/Canvas.h"
#include "Scenes/Templates/DialogKit.h"
#include "UI/BetDialog.h"
#include "UI/Dialog/DailyGiftsDialog.h"
#include "UI/Dialog/GetMoneyVideoDialog.h"
#include "UI/Dialog/LuckyDrawDialog.h"
#include "UI/Dialog/SponserGiftDialog.h"
#include "UI/Dialog/ThankYouDialog.h"
#include "UI/Dialog/UnLockModeDialog.h"
#include "UI/Dialog/WelcomGiftDialogV2.h"
#include "UI/Dialog/WelcomeGiftDialog.h"
#include "UI/DialogOpening.h"
#include "UI/MenuSceneView.h"
#include "UI/OfflineQuickStart.h"

#include <functional>
#include <string>
#include <vector>

namespace Dominoes::Scenes {

using Engine2D::GameObject;
using Engine2D::Vector2;

namespace {

// Shows a page of buttons, each opening one dialog against a small menu that lives on the canvas
// object itself. Entries lists the buttons as data, and Build turns each entry into a button whose
// click calls the entry's opener and passes the result to DialogOpening. The menu holds the chip
// count and the two unlock buttons, and dialogs reach it through the MenuSceneView interface.
// Build must fill the menu's fields before its Start runs, since Start writes to the counter and
// the buttons.
constexpr float CAMERA_SIZE = 4.8F;
constexpr Vector2 FELT{5.4F, 9.6F};
constexpr float COUNTER_Y = 420.0F;
constexpr float TITLE_Y = 350.0F;
constexpr float FIRST_ROW_Y = 260.0F;
constexpr float ROW_GAP = 82.0F;
// With buttons 246 wide, the columns span -251 to -5 and 5 to 251, leaving a gap of 10 in the
// middle and fitting a canvas 540 wide.
constexpr float COLUMN_X = 128.0F;
constexpr Vector2 BUTTON{246.0F, 66.0F};
constexpr std::int32_t BUTTON_FONT = 25;
// The fourteen entries fill both columns exactly. A fifteenth would wrap to row 0 of the right
// column and cover the eighth, so a longer list needs a larger value or a third column.
constexpr std::size_t PER_COLUMN = 7;

// The menu as the dialogs see it: the canvas, a chip counter read from the store when the scene opens,
// and the two unlock buttons, greyed once their mode is bought.
class ShowcaseMenu : public UI::MenuSceneView {
public:
    Engine2D::Canvas* MenuCanvas() const override { return canvas; }
    GameObject* ChipBar() const override { return counter.icon; }
    std::int32_t Chip() const override { return chip; }
    // Changes the remembered count and the label only; the wallet is not written here, so a caller
    // that spends or grants chips has to store that itself. The label is skipped while the counter
    // is not yet built.
    void SetChip(std::int32_t value) override {
        chip = value;
        if (counter.value != nullptr) {
            counter.value->SetText(std::to_string(chip));
        }
    }
    // Reads both flags afresh on each call, so calling it after a purchase greys the button just
    // bought. A flag of 1 means bought; any other value leaves the button usable.
    void UnlockMode() override {
        if (unlockBlock != nullptr) {
            unlockBlock->SetInteractable(Prefs::GetInt(Prefs::unlock_block_mode) != 1);
        }
        if (unlockAllFives != nullptr) {
            unlockAllFives->SetInteractable(Prefs::GetInt(Prefs::unlock_allfives_mode) != 1);
        }
    }

    // Build assigns these from outside. The pointers start null, and the methods that write to the
    // label and the unlock buttons check for that.
    Engine2D::Canvas* canvas = nullptr;
    DialogKit::ChipCounter counter;
    Engine2D::Button* unlockBlock = nullptr;
    Engine2D::Button* unlockAllFives = nullptr;
    std::int32_t chip = 0;

protected:
    void Start() override {
        SetChip(ChipWallet::Balance());
        UnlockMode();
    }
};

// One button of the page: its translation key, what a click opens, and optionally the menu field
// that will point at it.
struct Entry {
    const char* key;
    std::function<Dialog*(ShowcaseMenu&)> open;
    // Where the menu keeps this button, for the ones it greys.
    Engine2D::Button* ShowcaseMenu::*slot = nullptr;
};

Dialog* OpenBet(ShowcaseMenu& menu, GameConfigs::GameMode mode) {
    // Create is given only the menu, so the mode travels through the shared match setup and has to
    // be written before the dialog is made.
    MatchSetup::Info().mode = mode;
    return BetDialog::Create(&menu);
}

Dialog* OpenLuckyDraw(bool afterHand) {
    return LuckyDrawDialog::Create(nullptr, afterHand);
}

std::vector<Entry> Entries() {
    using Mode = GameConfigs::GameMode;
    return {
        {"showcase_bet_draw", [](ShowcaseMenu& menu) { return OpenBet(menu, Mode::Draw); }},
        {"showcase_bet_block", [](ShowcaseMenu& menu) { return OpenBet(menu, Mode::Block); }},
        {"showcase_bet_allfives", [](ShowcaseMenu& menu) { return OpenBet(menu, Mode::AllFives); }},
        {"showcase_unlock_block",
         [](ShowcaseMenu& menu) { return UnLockModeDialog::Create(&menu, Mode::Block); },
         &ShowcaseMenu::unlockBlock},
        {"showcase_unlock_allfives",
         [](ShowcaseMenu& menu) { return UnLockModeDialog::Create(&menu, Mode::AllFives); },
         &ShowcaseMenu::unlockAllFives},
        {"dialog_quick_game",
         [](ShowcaseMenu& menu) {
             // The quick start puts itself on the canvas, so there is no dialog to return and
             // ShowOn receives null for this entry.
             UI::OfflineQuickStart::Show(*menu.canvas, &menu);
             return nullptr;
         }},
        {"dialog_getchip_title",
         [](ShowcaseMenu& menu) { return GetMoneyVideoDialog::Create(nullptr, nullptr, &menu); }},
        {"dialog_welcom_title", [](ShowcaseMenu& menu) { return WelcomGiftDialogV2::Create(&menu); }},
        {"dialog_thank_you_title", [](ShowcaseMenu&) { return ThankYouDialog::Create(nullptr); }},
        {"dialog_daily_gift_title", [](ShowcaseMenu&) { return DailyGiftsDialog::Create(); }},
        {"dialog_welcome_coin_title", [](ShowcaseMenu&) { return WelcomeGiftDialog::Create(); }},
        {"dialog_sponsor_gift_title", [](ShowcaseMenu&) { return SponserGiftDialog::Create(); }},
        {"showcase_lucky_draw_hand", [](ShowcaseMenu&) { return OpenLuckyDraw(true); }},
        {"showcase_lucky_draw_game", [](ShowcaseMenu&) { return OpenLuckyDraw(false); }},
    };
}

void BuildBackground(Engine2D::SceneGraph& scene) {
    GameObject* eye = scene.CreateObject("Main Camera");
    eye->SetTag(Engine2D::Camera::MainCameraTag);
    eye->GetTransform().SetLocalPosition({0.0F, 0.0F, -10.0F});
    eye->AddComponent<Engine2D::Camera>()->SetOrthographicSize(CAMERA_SIZE);
    auto* felt =
        scene.CreateObject("Felt")->AddComponent<Engine2D::SpriteRenderer>("Images/NewImage/Table/felt");
    felt->SetSize(FELT);
}

} // namespace

void EconomyShowcaseScene::Build(Engine2D::SceneGraph& scene) {
    BuildBackground(scene);
    GameObject* canvasObject = scene.CreateObject("Canvas");
    auto& menu = *canvasObject->AddComponent<ShowcaseMenu>();
    menu.canvas = canvasObject->AddComponent<Engine2D::Canvas>();
    menu.counter = DialogKit::Counter(*canvasObject, {0.0F, COUNTER_Y});
    DialogKit::Label(*canvasObject, "showcase_title", {0.0F, TITLE_Y}, {500.0F, 60.0F}, DialogKit::TITLE_FONT,
                     Engine2D::Color::White());
    const auto entries = Entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Entry 9 goes to the right column, row 9 % 7 = 2, so it lands at x 128, y 260 - 2 × 82 =
        // 96.
        const float x = i < PER_COLUMN ? -COLUMN_X : COLUMN_X;
        const float y = FIRST_ROW_Y - static_cast<float>(i % PER_COLUMN) * ROW_GAP;
        Engine2D::Button& button = DialogKit::ActionButton(
            *canvasObject, entries[i].key, {x, y},
            [target = Engine2D::WeakRef<ShowcaseMenu>(&menu), open = entries[i].open] {
                if (auto* shown = target.Get()) {
                    UI::DialogOpening::ShowOn(open(*shown), shown->canvas);
                }
            });
        // Overrides the size and font the kit gave the button. The label lookup is not checked for
        // null, so ActionButton must keep creating a Text under the button.
        Engine2D::RectTransform::Of(*button.GetGameObject()).SetSizeDelta(BUTTON);
        button.GetGameObject()->GetComponentInChildren<Engine2D::Text>()->SetFontSize(BUTTON_FONT);
        if (entries[i].slot != nullptr) {
            // Stores the button through the pointer to member, which lets UnlockMode find it
            // without searching by name or index.
            menu.*entries[i].slot = &button;
        }
    }
}

} // namespace Dominoes::Scenes
