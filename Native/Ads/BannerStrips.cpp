// Banner strips.
#include "Native/Ads/BannerStrips.h"

#include "Engine2D/Ui/Canvas.h"
#include "Engine2D/Ui/Image.h"
#include "Engine2D/Ui/RectTransform.h"
#include "Native/Ads/OverlayParts.h"

namespace Native {

namespace {

// Redraws the networks' banners each frame from a pool of strip objects. Update collects the
// banners, drops those that cannot be seen, places the rest on the first strips and hides the
// leftover ones. StripAt grows the pool on demand and it never shrinks; _visible marks how much of
// its front is in use.
constexpr Engine2D::Color STRIP_BACK{0.16F, 0.09F, 0.03F, 0.92F};
constexpr Engine2D::Color STRIP_INK{1.0F, 0.86F, 0.35F, 1.0F};
constexpr std::int32_t STRIP_FONT = 22;

} // namespace

std::vector<BannerStrips::Strip> BannerStrips::Visible() const {
    return {_strips.begin(), _strips.begin() + static_cast<std::ptrdiff_t>(_visible)};
}

void BannerStrips::Update() {
    std::vector<PlacedBanner> banners;
    if (const auto networks = _networks.lock()) {
        banners = networks->Banners();
    }
    // Filtered before strips are handed out, so the used ones stay contiguous: with the second of
    // three banners hidden, the third takes strip 1.
    std::erase_if(banners, [](const PlacedBanner& banner) {
        return !banner.placement.visible || banner.placement.width <= 0 || banner.placement.height <= 0;
    });
    for (std::size_t i = 0; i < banners.size(); ++i) {
        Place(StripAt(i), banners[i]);
    }
    for (std::size_t i = banners.size(); i < _strips.size(); ++i) {
        _strips[i].object->SetActive(false);
    }
    _visible = banners.size();
}

// Creates strips up to the index. The reference holds only until the pool next grows, so use it
// before another call.
BannerStrips::Strip& BannerStrips::StripAt(std::size_t index) {
    while (_strips.size() <= index) {
        Engine2D::GameObject& object = OverlayParts::Element(*GetGameObject(), "BannerStrip", {}, {});
        object.AddComponent<Engine2D::Image>()->SetColor(STRIP_BACK);
        Engine2D::GameObject& caption = OverlayParts::Element(object, "BannerNetwork", {}, {});
        OverlayParts::Stretch(caption);
        _strips.push_back({&object, &OverlayParts::AddText(caption, STRIP_FONT, STRIP_INK)});
    }
    return _strips[index];
}

// The banner's geometry is the native view's: pixels with the origin at the top-left and y downwards, as
// the bridge sends it; the canvas counts units from the bottom-left with y upwards.
void BannerStrips::Place(Strip& strip, const PlacedBanner& banner) {
    // The canvas must sit on the same object as this component.
    const auto* canvas = GetGameObject()->GetComponent<Engine2D::Canvas>();
    const auto& placement = banner.placement;
    const float scale = canvas->scaleFactor();
    auto& rect = Engine2D::RectTransform::Of(*strip.object);
    rect.SetAnchors({0.0F, 0.0F}, {0.0F, 0.0F});
    // The pivot is the strip's top-left corner, the point the banner's x and y describe. At a
    // scale factor of 2, 320x50 pixels become 160x25 units.
    rect.SetPivot({0.0F, 1.0F});
    rect.SetSizeDelta(
        {static_cast<float>(placement.width) / scale, static_cast<float>(placement.height) / scale});
    rect.SetAnchoredPosition(
        canvas->ScreenToCanvas({static_cast<float>(placement.x), static_cast<float>(placement.y)}));
    strip.label->SetText(banner.network);
    strip.object->SetActive(true);
}

} // namespace Native
