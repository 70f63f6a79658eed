// The table's pause: the match frozen at time scale 0, sound and music switches, the shop, a restart for
// the same stake, resume, and the menu through an interstitial with the game kept on record.
#pragma once

#include "Engine2D/WeakRef.h"
#include "UI/Dialog.h"

class GameController;
class MultilingualText;

namespace Engine2D {
class Image;
class Text;
} // namespace Engine2D

class PauseDialogV2 : public Dialog {
public:
    static constexpr const char* SOUND_ON = "Images/NewImage/Button/btn_sound_on";
    static constexpr const char* SOUND_OFF = "Images/NewImage/Button/btn_sound_off";
    static constexpr const char* MUSIC_ON = "Images/NewImage/Button/btn_music_on";
    static constexpr const char* MUSIC_OFF = "Images/NewImage/Button/btn_music_off";

    static PauseDialogV2* Create(GameController& game);

    void OnSoundClicked();
    void OnMusicClicked();
    void OnShopClicked();
    void OnRemakeClicked();
    void OnResumeClicked();
    void OnMenuClicked();
    void OnOutSideClicked();
    void OnTouchOutside() override { OnOutSideClicked(); }
    void OnCloseClicked() override { OnResumeClicked(); }
    // The chips cover the stake of a restart.
    bool IsEnoughChip() const;

    Engine2D::Image* imgSound = nullptr;
    Engine2D::Image* imgMusic = nullptr;
    Engine2D::Text* version = nullptr;
    MultilingualText* textTitle = nullptr;
    MultilingualText* textResume = nullptr;
    MultilingualText* textMenu = nullptr;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void UpdatePictures();
    void Flip(std::string_view key);
    void SetFrozen(bool frozen);
    void ReportRemake(bool success) const;

    Engine2D::WeakRef<GameController> _game;
    bool _frozen = false;
};
