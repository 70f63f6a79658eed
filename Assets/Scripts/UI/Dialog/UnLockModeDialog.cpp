// The unlock offer's text, the purchase and the way out when chips are short.
#include "UI/Dialog/UnLockModeDialog.h"

#include "Data/ChipWallet.h"
#include "Data/Prefs.h"
#include "Data/Stakes.h"
#include "Engine2D/KeyValueStore.h"
#include "Engine2D/Translator.h"
#include "Monetisation/FirebaseAnalyticsAgent.h"
#include "Monetisation/TransactionId.h"
#include "UI/ButtonLog.h"
#include "UI/Dialog/GetMoneyVideoDialog.h"
#include "UI/DialogOpening.h"
#include "UI/MenuSceneView.h"
#include "UI/MultilingualText.h"

namespace {

// Sells one locked game mode for chips. Create stores the mode and a weak reference to the menu,
// Start builds the offer text from them, and OnYesClicked takes the price and sets the unlock flag
// in one wallet call. When the chips do not suffice, the get-chips dialog is opened instead. Both
// key helpers treat every mode other than AllFives as Block, so a new mode needs its own case in
// each.
const char* ModeNameKey(GameConfigs::GameMode mode) {
    return mode == GameConfigs::GameMode::AllFives ? "dialog_select_game_mode_button_all_five_key"
                                                   : "dialog_select_game_mode_button_block_key";
}

std::string_view UnlockKey(GameConfigs::GameMode mode) {
    return mode == GameConfigs::GameMode::AllFives ? Prefs::unlock_allfives_mode : Prefs::unlock_block_mode;
}

} // namespace

UnLockModeDialog* UnLockModeDialog::Create(Dominoes::UI::MenuSceneView* menu, GameConfigs::GameMode mode) {
    auto* dialog = Load<UnLockModeDialog>("UnLockModeDialog");
    // Both values are set before the dialog is returned, so Start can rely on them for the price
    // and the name.
    if (dialog != nullptr) {
        dialog->menu = Engine2D::WeakRef<Dominoes::UI::MenuSceneView>(menu);
        dialog->mode = mode;
    }
    return dialog;
}

void UnLockModeDialog::Start() {
    if (titleText != nullptr) {
        titleText->setKey("dialog_unlock_title");
    }
    if (modeText != nullptr) {
        // The text takes two arguments, the price and then the mode's name, which is translated
        // first because it is a key itself.
        modeText->setKey("unlock_mode", Dominoes::Stakes::UnlockPrice(mode),
                         Engine2D::Translator::Shared().Translate(ModeNameKey(mode)));
    }
}

void UnLockModeDialog::OnYesClicked() {
    BUTTON_CLICK();
    // A second tap while the dialog is closing would otherwise charge the price again.
    if (IsHiding()) {
        return;
    }
    const std::int32_t price = Dominoes::Stakes::UnlockPrice(mode);
    // The price and the unlock are stored together: a crash between them never leaves a paid mode locked.
    const bool paid =
        Dominoes::ChipWallet::SpendWith(price, {{std::string(UnlockKey(mode)), std::int32_t{1}}});
    // Refused attempts are reported as well, with the same price, and differ only in the result.
    Dominoes::FirebaseAnalyticsAgent::instance().TrackChipPair(
        Track::Category::dialog_unlock_mode, paid ? Track::Result::success : Track::Result::fail,
        Track::SinkType::sink_chip, price, Track::SourceType::source_unlock_mode, 1,
        Track::ReasonSoftCurrency::unlock_mode_by_hard_currency, Dominoes::TransactionId::Create());
    if (!paid) {
        // No menu is handed on: the menu's counter shows a video's chips when the menu next loads.
        Dominoes::UI::DialogOpening::ShowOn(GetMoneyVideoDialog::Create(nullptr, nullptr, nullptr),
                                            Dominoes::UI::DialogOpening::CanvasOf(*this));
    }
    if (auto* shown = menu.Get()) {
        shown->UnlockMode();
        // The balance is read after the spending, so the counter shows what is left.
        shown->SetChip(Dominoes::ChipWallet::Balance());
    }
    Hide();
}

void UnLockModeDialog::OnNoClicked() {
    BUTTON_CLICK();
    Hide();
}
