// The welcome gift the menu opens on the first launch of each app version: 50 chips granted as it opens,
// doubled to 100 by a rewarded video.
#pragma once

#include "Engine2D/WeakRef.h"
#include "UI/Dialog.h"

#include <array>
#include <cstdint>

class MultilingualText;

namespace Engine2D {
class Text;
}

namespace Dominoes::UI {
class MenuSceneView;
}

class WelcomGiftDialogV2 : public Dialog {
public:
    static constexpr float HIDE_AFTER_OK = 1.5F;

    static WelcomGiftDialogV2* Create(Dominoes::UI::MenuSceneView* controller);

    void OnOkClicked();
    void OnOutSideClicked();
    void OnWatchAdsClicked();
    void OnTouchOutside() override { OnOutSideClicked(); }

    Engine2D::WeakRef<Dominoes::UI::MenuSceneView> controller;
    MultilingualText* textTitle = nullptr;
    Engine2D::Text* chipText = nullptr;
    Engine2D::GameObject* chipBar = nullptr;
    // Where the chips start: index 0 for the plain gift, 1 for the video's.
    std::array<Engine2D::GameObject*, 2> listCollectEffectPosition{};
    Engine2D::Text* WatchAdsText = nullptr;
    // The balance after the gift.
    std::int32_t chip = 0;

protected:
    void Start() override;

private:
    // The gift taken as it stands (OK or the backdrop): its reports and the menu's counter.
    void TakeGift();
    // False (with a log line) once a choice was made: the gift is reported and doubled once.
    bool FirstChoice();

    bool _chosen = false;
};
