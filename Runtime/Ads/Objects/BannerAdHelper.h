// Keeps a native banner's visibility and geometry and sends every change to the native side.
#pragma once

#include "Runtime/Ads/Objects/BannerLayout.h"
#include "Runtime/Bridge/IMessageBridge.h"
#include "Runtime/Bridge/MessageHelper.h"

#include <cstdint>
#include <memory>

namespace Ovra::Internal {

class BannerAdHelper {
public:
    using Pair = BannerLayout::Pair;

    // `size` is the banner's size in pixels as the network reports it for the banner's size code.
    BannerAdHelper(std::shared_ptr<IMessageBridge> bridge, MessageHelper helper, Pair size);

    void SetIsVisible(bool value);
    void SetAnchor(Pair value) { Place(_layout.Reanchor(value)); }
    void SetPosition(Pair value) { Place(_layout.MoveTo(value)); }
    Pair Size() const { return _layout.Size(); }
    void SetSize(Pair value);

    bool IsVisible() const { return _visible; }
    Pair Anchor() const { return _layout.Anchor(); }
    // The top-left corner last sent.
    Pair Position() const { return _layout.TopLeft(); }

    // Toward zero, as the native side expects pixels. Values an int cannot hold (or not a number) are
    // clamped (or 0) instead of being undefined.
    static std::int32_t Truncate(float value);

private:
    void Place(Pair topLeft);

    std::shared_ptr<IMessageBridge> _bridge;
    MessageHelper _helper;
    bool _visible = false;
    BannerLayout _layout;
};

} // namespace Ovra::Internal
