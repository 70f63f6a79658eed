// The thank-you gift the table's ad timer opens after its interstitial: a second later its buttons show
// and the table freezes, until the player claims 50 chips or 200 with a rewarded video.
#pragma once

#include "Engine2D/WeakRef.h"
#include "UI/Dialog.h"

#include <array>
#include <cstdint>
#include <functional>

class GameController;
class MultilingualText;

namespace Engine2D {
class Button;
class Canvas;
class Text;
} // namespace Engine2D

class ThankYouDialog : public Dialog {
public:
    static constexpr std::int32_t CLAIM_CHIPS = 50;
    static constexpr std::int32_t VIDEO_CHIPS = 200;
    // What the video adds to the plain claim, as its report counts it.
    static constexpr std::int32_t VIDEO_EXTRA_CHIPS = VIDEO_CHIPS - CLAIM_CHIPS;
    static constexpr float BUTTONS_AFTER = 1.0F;
    static constexpr float HIDE_AFTER_CLAIM = 1.0F;

    static ThankYouDialog* Create(GameController* game);

    void OnWatchAdsClicked();
    void OnClaimClicked();
    // Runs Callback first, then closes as every dialog does.
    void Hide() override;

    GameController* game() const { return _game.Get(); }
    const std::function<void()>& Callback() const { return _callback; }
    void SetCallback(std::function<void()> callback) { _callback = std::move(callback); }

    MultilingualText* title = nullptr;
    MultilingualText* content = nullptr;
    Engine2D::GameObject* chipBar = nullptr;
    Engine2D::Text* chipBarText = nullptr;
    Engine2D::GameObject* claimLayer = nullptr;
    Engine2D::Button* claimAdsButton = nullptr;
    Engine2D::Button* claimButton = nullptr;
    // Where the chips start: index 0 for the video button's grants, 1 for the plain claim.
    std::array<Engine2D::GameObject*, 2> listCollectEffectPosition{};
    Engine2D::Canvas* canvas = nullptr;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowButtons();
    // False once a button was pressed: one reward per dialog.
    bool TakeTheChoice();
    // Pays `chips`, lets the table run again, showers chips from `start` and closes a second later.
    void Grant(std::int32_t chips, std::size_t start);
    static void SetTimeScale(float scale);

    Engine2D::WeakRef<GameController> _game;
    std::function<void()> _callback;
    bool _chosen = false;
    bool _froze = false;
};
