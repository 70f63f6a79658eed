// The simulated networks' visible banners drawn as strips where the game placed them, each with its
// network's name.
#pragma once

#include "Engine2D/Component.h"
#include "Engine2D/GameObject.h"
#include "Engine2D/Ui/Text.h"
#include "Native/Ads/DesktopAdNetworks.h"

#include <memory>
#include <vector>

namespace Native {

class BannerStrips final : public Engine2D::Component {
public:
    struct Strip {
        Engine2D::GameObject* object = nullptr;
        Engine2D::Text* label = nullptr;
    };

    explicit BannerStrips(std::weak_ptr<DesktopAdNetworks> networks) : _networks(std::move(networks)) {}

    // The strips on screen now, in network then unit order.
    std::vector<Strip> Visible() const;

protected:
    void Update() override;

private:
    Strip& StripAt(std::size_t index);
    void Place(Strip& strip, const PlacedBanner& banner);

    std::weak_ptr<DesktopAdNetworks> _networks;
    // Reused from frame to frame: banners move and hide far more often than they come and go.
    std::vector<Strip> _strips;
    std::size_t _visible = 0;
};

} // namespace Native
