// The sponsor coin gift's amount, key and template.
#include "UI/Dialog/SponserGiftDialog.h"

#include "Data/Config/Game.h"
#include "Data/Prefs.h"

SponserGiftDialog::SponserGiftDialog()
    : OneTimeCoinGiftDialog(Dominoes::Config::Game::SPONSER_GIFT, Prefs::can_get_sponser_gift) {}

SponserGiftDialog* SponserGiftDialog::Create() {
    return Load<SponserGiftDialog>("SponserGiftDialog");
}
