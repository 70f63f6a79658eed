// One network ad unit as the instance of a format.
#pragma once

#include "Engine2D/Log.h"
#include "Runtime/Ads/Config/AdKind.h"
#include "Runtime/Ads/Config/AdsConfigUtils.h"
#include "Runtime/Ads/Config/IAdInstanceConfig.h"

#include <string>

namespace Ovra {

template <class T>
class SingleInstanceConfig final : public IAdInstanceConfig<T> {
public:
    SingleInstanceConfig(AdFormat format, AdNetwork network, std::string id)
        : _format(format), _network(network), _id(std::move(id)) {}

    // A network that is not listed, refuses the ad or gives one of another kind leaves the format without
    // a real ad; a null ad of the right kind keeps the rest of the format's layers working.
    std::shared_ptr<T> CreateAd(INetworkConfigManager& manager) override {
        if (auto ad = std::dynamic_pointer_cast<T>(manager.CreateAd(_network, _format, _id))) {
            return ad;
        }
        Engine2D::Log::Warning("ovra: AdsConfig: no " + std::string(Internal::AdKind<T>::NAME) +
                               " ad for network " + std::string(AdsConfigUtils::NetworkId(_network)) +
                               " id = " + _id + " (is the network listed?); a null ad stands in");
        return std::make_shared<typename Internal::AdKind<T>::Null>();
    }

private:
    AdFormat _format;
    AdNetwork _network;
    std::string _id;
};

} // namespace Ovra
