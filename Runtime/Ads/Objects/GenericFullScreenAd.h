// The paced full-screen ad: the display capper, the connection test, and a reload after every show.
#pragma once

#include "Runtime/Ads/Objects/GenericAd.h"
#include "Runtime/Ads/Objects/IFullScreenAd.h"

#include <optional>

namespace Ovra {

class GenericFullScreenAd final : public GenericAd<IFullScreenAd> {
public:
    GenericFullScreenAd(std::shared_ptr<IFullScreenAd> ad, std::shared_ptr<ICapper> displayCapper,
                        std::shared_ptr<ICapper> loadCapper, std::shared_ptr<IRetrier> loadRetrier);

    // `Capped`, `NoInternet` or `NotLoaded` before the inner ad is asked; only a completed show caps.
    Task<AdResult> Show() override;

private:
    // The connection and load checks before a show: the result that ends the show early, or none.
    Task<std::optional<AdResult>> Refusal();

    std::shared_ptr<ICapper> _displayCapper;
};

} // namespace Ovra
