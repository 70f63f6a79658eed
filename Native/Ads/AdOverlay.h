// The simulated networks' full-screen ad drawn over the game: the network and format, a countdown and a
// close button. Game time is held while it shows, as a phone app is paused under a full-screen ad.
#pragma once

#include "Engine2D/Component.h"
#include "Engine2D/GameObject.h"
#include "Engine2D/SceneGraph.h"
#include "Engine2D/Ui/Button.h"
#include "Engine2D/Ui/Text.h"
#include "Native/Ads/DesktopAdNetworks.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Native {

class AdOverlay final : public Engine2D::Component {
public:
    // Above every canvas of the game, so the ad covers it and takes the pointer first.
    static constexpr std::int32_t SORTING_ORDER = 10000;

    explicit AdOverlay(std::weak_ptr<DesktopAdNetworks> networks) : _networks(std::move(networks)) {}

    // The overlay's own canvas, kept across scene loads, with the full-screen ad and the banner strips.
    static AdOverlay& Install(Engine2D::SceneGraph& scene, std::weak_ptr<DesktopAdNetworks> networks);

    bool IsShowing() const { return _shown.has_value(); }
    // Whole seconds left until the ad is watched to the end; 0 once it is.
    std::int32_t SecondsLeft() const;
    const Engine2D::Text& Network() const { return *_network; }
    const Engine2D::Text& Format() const { return *_format; }
    const Engine2D::Text& Countdown() const { return *_countdown; }
    Engine2D::Button& CloseButton() const { return *_close; }
    // The player's close: watched to the end once the countdown is over, closed early before.
    void OnCloseClicked();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Build();
    void Present(const ShownAd& ad);
    void Dismiss();
    void ReleaseTime();
    void ShowCountdown();

    std::weak_ptr<DesktopAdNetworks> _networks;
    std::optional<ShownAd> _shown;
    double _remaining = 0.0;
    // The time scale the game had when the ad came up, given back when it goes.
    std::optional<float> _heldTimeScale;
    Engine2D::GameObject* _curtain = nullptr;
    Engine2D::Text* _network = nullptr;
    Engine2D::Text* _format = nullptr;
    Engine2D::Text* _countdown = nullptr;
    Engine2D::Text* _hint = nullptr;
    Engine2D::Button* _close = nullptr;
};

} // namespace Native
