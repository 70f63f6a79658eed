// A banner of a missing network: it keeps its geometry like a native banner and sends nothing.
#pragma once

#include "Runtime/Ads/Objects/BannerLayout.h"
#include "Runtime/Ads/Objects/IBannerAd.h"
#include "Runtime/Ads/Objects/NullAd.h"

namespace Ovra {

class NullBannerAd final : public NullAd<IBannerAd> {
public:
    void SetIsVisible(bool value) override { _visible = value; }
    void SetAnchor(std::pair<float, float> value) override { _layout.Reanchor(value); }
    void SetPosition(std::pair<float, float> value) override { _layout.MoveTo(value); }
    std::pair<float, float> Size() override { return _layout.Size(); }
    void SetSize(std::pair<float, float> value) override { _layout.Resize(value); }

    bool IsVisible() const { return _visible; }
    std::pair<float, float> Anchor() const { return _layout.Anchor(); }
    // The top-left corner.
    std::pair<float, float> Position() const { return _layout.TopLeft(); }

private:
    bool _visible = false;
    Internal::BannerLayout _layout;
};

} // namespace Ovra
