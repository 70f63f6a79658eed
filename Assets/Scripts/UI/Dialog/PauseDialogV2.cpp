// The pause dialog: freezing the table, the two switches, and each way out.
#include "UI/Dialog/PauseDialogV2.h"

#include "Data/Prefs.h"
#include "Engine/Controller/GameController.h"
#include "Engine2D/Device.h"
#include "Engine2D/Engine.h"
#include "Engine2D/KeyValueStore.h"
#include "Engine2D/Ui/Image.h"
#include "Engine2D/Ui/Text.h"
#include "Monetisation/FirebaseAnalyticsAgent.h"
#include "Monetisation/MultiAdsController.h"
#include "Monetisation/TransactionId.h"
#include "UI/ButtonLog.h"
#include "UI/Dialog/MatchDialogParts.h"
#include "UI/MatchDialogRoutes.h"
#include "UI/SoundManager.h"

using Dominoes::UI::MatchDialogRoutes;
using namespace Dominoes::UI::MatchDialogParts;

namespace {

// Holds the table still while the player changes sound or music, visits the shop, or picks a way
// out. Start freezes time, and every way out thaws it before hiding the dialog. The switches live
// in the key-value store, where a missing key counts as on, and the pictures are redrawn from
// there after each flip. The table is held weakly, so handlers that need it check that it still
// exists.
bool IsOn(std::string_view key) {
    return Engine2D::KeyValueStore::Current().GetInt(key, 1) == 1;
}

void ShowPicture(Engine2D::Image* image, bool on, const char* onPicture, const char* offPicture) {
    if (image != nullptr) {
        image->SetSprite(on ? onPicture : offPicture);
    }
}

} // namespace

PauseDialogV2* PauseDialogV2::Create(GameController& game) {
    auto* dialog = Load<PauseDialogV2>("PauseDialogV2");
    if (dialog != nullptr) {
        dialog->_game = Engine2D::WeakRef<GameController>(&game);
        dialog->isEffect = false;
    }
    return dialog;
}

void PauseDialogV2::Start() {
    ShowText(version, Engine2D::Device::AppVersion());
    SetFrozen(true);
    UpdatePictures();
    SetKey(textTitle, "dialog_pause_button_pause_key");
    SetKey(textResume, "dialog_pause_button_resume_key");
    SetKey(textMenu, "dialog_pause_button_menu_key");
}

// Records the state even when no engine is current, because OnDestroy decides by it. Thawing sets
// the scale to 1 and does not bring back an earlier value.
void PauseDialogV2::SetFrozen(bool frozen) {
    _frozen = frozen;
    if (Engine2D::Engine::HasCurrent()) {
        Engine2D::Engine::Current().GetTime().SetTimeScale(frozen ? 0.0F : 1.0F);
    }
}

void PauseDialogV2::UpdatePictures() {
    ShowPicture(imgSound, IsOn(Prefs::sound), SOUND_ON, SOUND_OFF);
    ShowPicture(imgMusic, IsOn(Prefs::music), MUSIC_ON, MUSIC_OFF);
}

void PauseDialogV2::Flip(std::string_view key) {
    // Writes the opposite of what IsOn reads: a key never stored counts as 1, so the first flip
    // writes 0. Stored before UpdateVolume and UpdatePictures, so both run with the new value in
    // place.
    Engine2D::KeyValueStore::Current().SetInt(key, IsOn(key) ? 0 : 1);
    if (auto* sounds = SoundManager::instance) {
        sounds->UpdateVolume();
    }
    UpdatePictures();
}

void PauseDialogV2::OnSoundClicked() {
    BUTTON_CLICK();
    Flip(Prefs::sound);
}

void PauseDialogV2::OnMusicClicked() {
    BUTTON_CLICK();
    Flip(Prefs::music);
}

void PauseDialogV2::OnShopClicked() {
    BUTTON_CLICK();
    if (auto* table = _game.Get()) {
        MatchDialogRoutes::OpenShop(table->canvas());
    }
}

// Chips equal to the stake are enough: 500 covers a stake of 500, 499 does not. A table that is
// gone counts as not enough.
bool PauseDialogV2::IsEnoughChip() const {
    const GameController* table = _game.Get();
    return table != nullptr && Prefs::GetInt(Prefs::user_chip) >= table->Info().betValue;
}

// Success and failure both report the full stake, or 0 when the table is gone.
void PauseDialogV2::ReportRemake(bool success) const {
    const GameController* table = _game.Get();
    Dominoes::FirebaseAnalyticsAgent::instance().TrackChipPair(
        Track::Category::dialog_pause, success ? Track::Result::success : Track::Result::fail,
        Track::SinkType::sink_chip, table != nullptr ? table->Info().betValue : 0, Track::SourceType::source_play,
        1, Track::ReasonSoftCurrency::remake_by_hard_currency, Dominoes::TransactionId::Create());
}

void PauseDialogV2::OnRemakeClicked() {
    BUTTON_CLICK();
    GameController* table = _game.Get();
    // Checked before anything changes, so a tap during hiding cannot restart the match a second
    // time.
    if (IsHiding() || table == nullptr) {
        return;
    }
    table->Info().state = 0;
    SetFrozen(false);
    if (!IsEnoughChip()) {
        // The pause stays, with the game running behind it and the offer of chips on top.
        ReportRemake(false);
        MatchDialogRoutes::OpenGetChips(table->canvas());
        return;
    }
    // Reported ahead of NewGame, so the stake in the report is the one IsEnoughChip has just
    // compared.
    ReportRemake(true);
    table->NewGame();
    Hide();
}

void PauseDialogV2::OnResumeClicked() {
    BUTTON_CLICK();
    if (IsHiding()) {
        return;
    }
    // Thawed here and not left to OnDestroy, so the match moves again from the tap on.
    SetFrozen(false);
    Hide();
}

void PauseDialogV2::OnOutSideClicked() {
    BUTTON_CLICK();
    if (IsHiding()) {
        return;
    }
    SetFrozen(false);
    Hide();
}

// The game stays on record for a later continue; leaving this way counts no lost game.
void PauseDialogV2::OnMenuClicked() {
    BUTTON_CLICK();
    if (IsHiding()) {
        return;
    }
    // Time runs again before the interstitial is requested, so nothing that follows depends on a
    // frozen clock.
    SetFrozen(false);
    // The callback captures nothing from the dialog, so it can still open the menu after Hide has
    // taken the dialog away.
    Dominoes::MultiAdsController::GetInstance()->ShowInterstitial(Track::Category::dialog_pause,
                                                                  [] { MatchDialogRoutes::OpenMenu(); });
    Hide();
}

void PauseDialogV2::OnDestroy() {
    // Leaving the table while frozen must not leave the next scene frozen.
    if (_frozen) {
        SetFrozen(false);
    }
}
