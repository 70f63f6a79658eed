// The network configs' per-format table.
#include "Runtime/Ads/Config/NetworkConfigBase.h"

#include "Runtime/Ads/Objects/NullBannerAd.h"
#include "Runtime/Ads/Objects/NullFullScreenAd.h"

namespace Ovra::Internal {

// Routes a format to one virtual creator per format, each of which defaults to a null ad. A
// network overrides just the formats it supports, so asking for an unsupported one yields a null
// ad and not a null pointer. An override's result is passed on unchanged, null included.
std::shared_ptr<IAd> NetworkConfigBase::CreateAd(AdFormat format, const std::string& id) {
    switch (format) {
    case AdFormat::Banner:
        return CreateBanner(id);
    case AdFormat::Rectangle:
        return CreateRectangle(id);
    case AdFormat::AppOpen:
        return CreateAppOpen(id);
    case AdFormat::Interstitial:
        return CreateInterstitial(id);
    case AdFormat::RewardedInterstitial:
        return CreateRewardedInterstitial(id);
    case AdFormat::Rewarded:
        return CreateRewarded(id);
    case AdFormat::Null:
        break;
    }
    // The null format belongs to no kind, so it gets the plain null ad.
    return std::make_shared<NullAd<>>();
}

// The defaults return the null ad of their own kind, so the result can still be used as a banner.
std::shared_ptr<IBannerAd> NetworkConfigBase::CreateBanner(const std::string&) {
    return std::make_shared<NullBannerAd>();
}
std::shared_ptr<IBannerAd> NetworkConfigBase::CreateRectangle(const std::string&) {
    return std::make_shared<NullBannerAd>();
}
// AdMobConfig overrides this one; FacebookAdsConfig does not declare an override of its own.
std::shared_ptr<IFullScreenAd> NetworkConfigBase::CreateAppOpen(const std::string&) {
    return std::make_shared<NullFullScreenAd>();
}
std::shared_ptr<IFullScreenAd> NetworkConfigBase::CreateInterstitial(const std::string&) {
    return std::make_shared<NullFullScreenAd>();
}
std::shared_ptr<IFullScreenAd> NetworkConfigBase::CreateRewardedInterstitial(const std::string&) {
    return std::make_shared<NullFullScreenAd>();
}
std::shared_ptr<IFullScreenAd> NetworkConfigBase::CreateRewarded(const std::string&) {
    return std::make_shared<NullFullScreenAd>();
}

} // namespace Ovra::Internal
