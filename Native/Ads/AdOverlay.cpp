// The full-screen ad over the game.
#include "Native/Ads/AdOverlay.h"

#include "Engine2D/Engine.h"
#include "Engine2D/Ui/Image.h"
#include "Engine2D/Ui/RectTransform.h"
#include "Native/Ads/BannerStrips.h"
#include "Native/Ads/OverlayParts.h"

#include <cmath>

namespace Native {

using namespace OverlayParts;
using Engine2D::Vector2;

namespace {

// Polls the shared ad screen once a frame and mirrors it: a new show id raises the curtain and
// stops game time, an empty screen takes both back. Install makes the canvas, Awake builds the
// hidden widgets, and from then on Update drives Present, ShowCountdown and Dismiss, while the
// close button reports to the screen through OnCloseClicked. Two optionals hold the state: _shown
// says which show is drawn, _heldTimeScale that game time is on hold.
constexpr Vector2 PANEL_SIZE{440.0F, 320.0F};
constexpr Vector2 CLOSE_SIZE{56.0F, 52.0F};
constexpr float CURTAIN_ALPHA = 0.9F;

} // namespace

AdOverlay& AdOverlay::Install(Engine2D::SceneGraph& scene, std::weak_ptr<DesktopAdNetworks> networks) {
    Engine2D::GameObject* root = &OverlayCanvas(scene, "AdOverlay", SORTING_ORDER);
    // Banners first, so a full-screen ad covers them as it covers the game.
    root->AddComponent<BannerStrips>(networks);
    return *root->AddComponent<AdOverlay>(std::move(networks));
}

void AdOverlay::Awake() {
    Build();
    // Only the curtain is hidden, not the root this component sits on, so Update keeps polling for
    // the next ad.
    _curtain->SetActive(false);
}

void AdOverlay::Build() {
    _curtain = &Curtain(*GetGameObject(), "AdCurtain", CURTAIN_ALPHA);

    Engine2D::GameObject& panel = Element(*_curtain, "AdPanel", {}, PANEL_SIZE);
    panel.AddComponent<Engine2D::Image>(FRAME_PICTURE);
    _network = &AddText(Element(panel, "AdNetwork", {0.0F, 95.0F}, {360.0F, 50.0F}), 38, TITLE_INK);
    _format = &AddText(Element(panel, "AdFormat", {0.0F, 40.0F}, {360.0F, 40.0F}), 28, INK);
    _countdown = &AddText(Element(panel, "AdCountdown", {0.0F, -25.0F}, {360.0F, 60.0F}), 48, TITLE_INK);
    _hint = &AddText(Element(panel, "AdHint", {0.0F, -90.0F}, {380.0F, 60.0F}), 22, INK);
    _hint->SetWrap(true);

    // The offsets come to 220 - 12 - 28 = 180 and 160 - 12 - 26 = 122, a margin of 12 units to the
    // panel's right and top edges.
    const Vector2 corner = PANEL_SIZE * 0.5F;
    Engine2D::GameObject& close =
        Element(panel, "AdClose",
                {corner.x - 12.0F - CLOSE_SIZE.x * 0.5F, corner.y - 12.0F - CLOSE_SIZE.y * 0.5F}, CLOSE_SIZE);
    close.AddComponent<Engine2D::Image>(CLOSE_PICTURE);
    _close = close.AddComponent<Engine2D::Button>();
    _close->AddOnClick([this] { OnCloseClicked(); });
    Engine2D::GameObject& mark = Element(close, "Mark", {}, {});
    Stretch(mark);
    AddText(mark, 30, Engine2D::Color::White(), "X");
}

void AdOverlay::Update() {
    const auto networks = _networks.lock();
    const auto current = networks ? networks->Screen()->Current() : std::nullopt;
    if (!current) {
        Dismiss();
        return;
    }
    // The id also catches a show that replaces another with no empty frame between. The presenting
    // frame subtracts nothing, so the countdown starts at the ad's full length.
    if (!_shown || _shown->id != current->id) {
        Present(*current);
        return;
    }
    // Unscaled: game time is held while the ad shows.
    _remaining = std::max(0.0, _remaining - Engine2D::Engine::Current().GetTime().UnscaledDeltaTime());
    ShowCountdown();
}

void AdOverlay::Present(const ShownAd& ad) {
    _shown = ad;
    _remaining = ad.seconds;
    _network->SetText(ad.network);
    _format->SetText(ad.kind);
    auto& time = Engine2D::Engine::Current().GetTime();
    // Saved once per hold: when a second ad follows directly the scale is already 0, and saving
    // that would leave the game stopped after the ads.
    if (!_heldTimeScale) {
        _heldTimeScale = time.TimeScale();
        time.SetTimeScale(0.0F);
    }
    _curtain->SetActive(true);
    ShowCountdown();
}

// Runs on every frame without an ad, so each step has to be harmless when repeated.
void AdOverlay::Dismiss() {
    _shown.reset();
    _curtain->SetActive(false);
    ReleaseTime();
}

void AdOverlay::ReleaseTime() {
    if (_heldTimeScale && Engine2D::Engine::HasCurrent()) {
        Engine2D::Engine::Current().GetTime().SetTimeScale(*_heldTimeScale);
    }
    _heldTimeScale.reset();
}

std::int32_t AdOverlay::SecondsLeft() const {
    // Rounds up, so 4.2 reads as 5 and 0 appears only when nothing remains, in step with the
    // watched test in OnCloseClicked.
    return static_cast<std::int32_t>(std::ceil(_remaining));
}

void AdOverlay::ShowCountdown() {
    const std::int32_t left = SecondsLeft();
    _countdown->SetText(left > 0 ? std::to_string(left) : "");
    if (!_shown->rewarded) {
        _hint->SetText(left > 0 ? "Ad ends in " + std::to_string(left) + " s" : "Thanks for watching");
    } else {
        _hint->SetText(left > 0 ? "Reward in " + std::to_string(left) + " s - closing now forfeits it"
                                : "Reward earned - close to collect");
    }
}

void AdOverlay::OnCloseClicked() {
    if (!_shown) {
        return;
    }
    const bool watched = _remaining <= 0.0;
    if (const auto networks = _networks.lock()) {
        networks->Screen()->CloseByPlayer(_shown->id, watched);
    }
    Dismiss();
}

void AdOverlay::OnDestroy() {
    // The game's time must run again even when the overlay goes in the middle of an ad.
    ReleaseTime();
}

} // namespace Native
