// The settings dialog of the menu: sound effects and music switched on or off, stored and applied at once,
// and the app's version.
#pragma once

#include "UI/Dialog.h"

#include <cstdint>
#include <functional>
#include <string_view>

class MultilingualText;

namespace Engine2D {
class Image;
}

class SettingDialogV3 : public Dialog {
public:
    static constexpr const char* SOUND_ON = "Images/NewImage/Button/btn_sound_on";
    static constexpr const char* SOUND_OFF = "Images/NewImage/Button/btn_sound_off";
    static constexpr const char* MUSIC_ON = "Images/NewImage/Button/btn_music_on";
    static constexpr const char* MUSIC_OFF = "Images/NewImage/Button/btn_music_off";

    static SettingDialogV3* Create();

    // Runs after each switch, when set.
    std::function<void()> onButtonClicked;
    MultilingualText* textTitle = nullptr;
    Engine2D::Image* imgMusic = nullptr;
    Engine2D::Image* imgSound = nullptr;
    std::int32_t sound = 1;
    std::int32_t music = 1;
    MultilingualText* version = nullptr;

    // The argument is the switch's new look and is not needed: the stored value is flipped.
    void OnSoundClicked(bool changedValue);
    void OnMusicClicked(bool changedValue);

protected:
    void Start() override;

private:
    void Switch(std::int32_t& value, std::string_view key);
    void RefreshPictures();
};
