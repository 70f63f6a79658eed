// The welcome coin gift's amount, key and template.
#include "UI/Dialog/WelcomeGiftDialog.h"

#include "Data/Config/Game.h"
#include "Data/Prefs.h"

WelcomeGiftDialog::WelcomeGiftDialog()
    : OneTimeCoinGiftDialog(Dominoes::Config::Game::WELCOME_GIFT, Prefs::can_get_welcome_gift) {}

WelcomeGiftDialog* WelcomeGiftDialog::Create() {
    return Load<WelcomeGiftDialog>("WelcomeGiftDialog");
}
