// The bet dialog a mode button opens: the saved game of the mode (continue it), or a new game for the
// stake on the pager's page (0, 50, 500 or 2500 chips), with help and the quick start beside them.
#pragma once

#include "Engine2D/WeakRef.h"
#include "UI/Dialog.h"

#include <array>
#include <cstdint>
#include <vector>

class MultilingualText;

namespace Engine2D {
class HorizontalScrollSnap;
class RectTransform;
class ScrollRect;
class Text;
} // namespace Engine2D

namespace Dominoes::UI {
class MenuSceneView;
}

class BetDialog : public Dialog {
public:
    // Without a saved game the new-game button moves up half a world unit of the menu's camera (size 5
    // over the 960-unit canvas: 96 canvas units to the world unit).
    static constexpr float NEW_BUTTON_RAISE = 48.0F;

    static BetDialog* Create(Dominoes::UI::MenuSceneView* menuScene);

    void OnContinueClicked();
    void OnNewClicked();
    // The arrows only log and click: the pager turns the page itself.
    void OnLeftRightClicked();
    void OnHelpClicked();
    void ShowDialogSelectMatchInfoOffline();
    // Reads the saved game of the chosen mode and shows it, or hides continue when there is none.
    void UpdateInfo();

    // The stake of the page the pager shows.
    std::int32_t ChosenBet() const;
    bool HasSavedGame() const { return timebefore != 0; }

    Engine2D::WeakRef<Dominoes::UI::MenuSceneView> menuScene;
    Engine2D::GameObject* continueButton = nullptr;
    Engine2D::GameObject* NewButton = nullptr;
    MultilingualText* textTitle = nullptr;
    MultilingualText* nameBetValue = nullptr;
    MultilingualText* continueButtonText = nullptr;
    MultilingualText* newText = nullptr;
    MultilingualText* textInfo = nullptr;
    std::int32_t yourPoint = 0;
    std::int32_t botPoint = 0;
    std::int32_t roundCount = 0;
    std::int32_t timebefore = 0;
    Engine2D::ScrollRect* scrollRect = nullptr;
    std::vector<Engine2D::Text*> betValueText;
    std::array<std::int32_t, 4> betValue{0, 50, 500, 2500};
    Engine2D::HorizontalScrollSnap* snapperInside = nullptr;
    Engine2D::RectTransform* content = nullptr;

protected:
    void Start() override;

private:
    Engine2D::Canvas* Canvas() const;

    bool _newButtonRaised = false;
};
