// The menu: the chip balance, the three mode buttons (Block and All Fives locked until bought), the shop
// and settings, and the dialogs it opens on its own: a promotion once per run, the welcome gift, the
// rating request and then the banner.
#pragma once

#include "Data/GameConfigs.h"
#include "Engine2D/Component.h"
#include "UI/IChipDisplay.h"

#include <cstdint>
#include <functional>

class MultilingualText;

namespace Engine2D {
class Canvas;
class GameObject;
class Text;
} // namespace Engine2D

class MenuSceneController : public Engine2D::Component, public Dominoes::UI::IChipDisplay {
public:
    // The decorative tile's bob: world units up, seconds each way, after a first pause.
    static constexpr float TILE_BOB_HEIGHT = 0.1F;
    static constexpr float TILE_BOB_SECONDS = 0.6F;
    static constexpr float TILE_BOB_DELAY = 1.0F;
    static constexpr const char* MENU_MUSIC = "Sound/SFX_MusicMenu2";
    // The rating request asks on these launches of an app version only.
    static constexpr std::int32_t FIRST_RATING_LAUNCH = 2;
    static constexpr std::int32_t LAST_RATING_LAUNCH = 5;

    // A mode button the scene built: the object a mode's lock shows or hides, and its label.
    struct ModeButton {
        Engine2D::GameObject* object = nullptr;
        MultilingualText* label = nullptr;
    };

    Engine2D::Canvas* canvas = nullptr;
    ModeButton drawGame;
    // Block and All Fives each have their own button and a locked one in its place; one of the two shows.
    ModeButton blockGameUnLock;
    ModeButton blockGameLock;
    ModeButton allFivesUnLock;
    ModeButton allFivesLock;
    Engine2D::GameObject* dominoAnimation = nullptr;
    Engine2D::Text* chipText = nullptr;

    // Button handlers.
    void onDrawGameClicked();
    void onBlockGameClicked();
    void onAllFivesClicked();
    void onBlockLockClicked();
    void onAllFivesLockClicked();
    void OnChipBarClicked();
    void OnShopClicked();
    void OnSettingV3Clicked();
    // Online play is not part of this game: the option does nothing.
    void OpenSelectGameOnlineOption() {}
    void ShowDialogSelectMatchInfoOffline();

    // For the menu's dialogs.
    void OnGameModeClicked(GameConfigs::GameMode mode);
    void ShowBetValueDialog();
    void UpdateChip();
    // Shows each locked mode's locked button and each bought mode's own.
    void UnlockMode();
    std::int32_t Chip() const { return chip; }
    // Also shows it.
    void SetChip(std::int32_t value) override;

protected:
    void Start() override;

private:
    void ShowPromotionThen(std::function<void()> next);
    void SetModeLabels();
    void StartTileBob();
    void PlayMusic();
    void ShowAutomaticDialogs();
    void ShowRatingThenBanner();
    void OnLockedModeClicked(GameConfigs::GameMode mode);

    std::int32_t chip = 0;
};
