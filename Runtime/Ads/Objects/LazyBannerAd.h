// The banner the game holds before the real one exists; it remembers what was asked and hands it on.
#pragma once

#include "Runtime/Ads/Objects/IBannerAd.h"
#include "Runtime/Ads/Objects/ObservableAd.h"

#include <optional>

namespace Ovra {

class LazyBannerAd final : public Internal::ObservableAd<IBannerAd> {
public:
    // Attaches the real banner: pushes visibility, anchor, position and (when set) size to it, in that
    // order, and starts its load. None only stops the forwarding; the previous banner stays attached.
    void SetAd(std::shared_ptr<IBannerAd> value);

    bool IsLoaded() override { return _ad ? _ad->IsLoaded() : false; }
    Task<bool> Load() override { return _ad ? _ad->Load() : Task<bool>::FromResult(false); }

    void SetIsVisible(bool value) override;
    void SetAnchor(std::pair<float, float> value) override;
    void SetPosition(std::pair<float, float> value) override;
    // The size asked for, else the attached banner's, else (0, 0).
    std::pair<float, float> Size() override;
    void SetSize(std::pair<float, float> value) override;

private:
    void OnAdLoaded(IBannerAd& ad);

    std::shared_ptr<IBannerAd> _ad;
    bool _visible = false;
    std::pair<float, float> _anchor{0.0f, 0.0f};
    std::pair<float, float> _position{0.0f, 0.0f};
    std::optional<std::pair<float, float>> _size;
    ObserverHandle _handle;
};

} // namespace Ovra
