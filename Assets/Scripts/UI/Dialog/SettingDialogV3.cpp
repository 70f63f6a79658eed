// The settings read when the dialog starts, and each switch stored and applied the moment it is pressed.
#include "UI/Dialog/SettingDialogV3.h"

#include "Data/Prefs.h"
#include "Engine2D/Device.h"
#include "Engine2D/KeyValueStore.h"
#include "Engine2D/Ui/Image.h"
#include "UI/ButtonLog.h"
#include "UI/MultilingualText.h"
#include "UI/SoundManager.h"

namespace {

// Reads the sound and music flags from the key-value store when the dialog starts, and flips,
// stores and applies one flag per press. Both click handlers go through Switch, which changes the
// member, saves it, has the sound manager update its volume, redraws the buttons and then runs the
// optional callback. The members mirror the store, so the pictures are drawn from them without
// another read.
constexpr const char* TITLE_KEY = "dialog_setting_title_key";
constexpr const char* VERSION_KEY = "dialog_setting_version_key";

} // namespace

SettingDialogV3* SettingDialogV3::Create() {
    return Load<SettingDialogV3>("SettingDialogV3");
}

void SettingDialogV3::Start() {
    if (textTitle != nullptr) {
        textTitle->setKey(TITLE_KEY);
    }
    if (version != nullptr) {
        version->setKey(VERSION_KEY, Engine2D::Device::AppVersion());
    }
    const auto& store = Engine2D::KeyValueStore::Current();
    // A key that was never stored reads as 1, so both switches start as on.
    sound = store.GetInt(Prefs::sound, 1);
    music = store.GetInt(Prefs::music, 1);
    RefreshPictures();
}

void SettingDialogV3::OnSoundClicked(bool /*changedValue*/) {
    BUTTON_CLICK();
    Switch(sound, Prefs::sound);
}

void SettingDialogV3::OnMusicClicked(bool /*changedValue*/) {
    BUTTON_CLICK();
    Switch(music, Prefs::music);
}

void SettingDialogV3::Switch(std::int32_t& value, std::string_view key) {
    // Anything other than 1 counts as off and becomes 1.
    value = value == 1 ? 0 : 1;
    Engine2D::KeyValueStore::Current().SetInt(key, value);
    if (SoundManager::instance != nullptr) {
        SoundManager::instance->UpdateVolume();
    }
    RefreshPictures();
    if (onButtonClicked) {
        onButtonClicked();
    }
}

void SettingDialogV3::RefreshPictures() {
    if (imgSound != nullptr) {
        imgSound->SetSprite(sound == 1 ? SOUND_ON : SOUND_OFF);
    }
    if (imgMusic != nullptr) {
        imgMusic->SetSprite(music == 1 ? MUSIC_ON : MUSIC_OFF);
    }
}
