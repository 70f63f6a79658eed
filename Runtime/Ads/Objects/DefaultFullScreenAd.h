// A full-screen ad of a native ad network, shown through the displayer every full-screen ad shares.
#pragma once

#include "Runtime/Ads/Objects/DefaultAd.h"
#include "Runtime/Ads/Objects/IFullScreenAd.h"
#include "Runtime/Bridge/IAsyncHelper.h"

namespace Ovra {

class DefaultFullScreenAd final : public Internal::DefaultAd<IFullScreenAd> {
public:
    // Reads how the show ended from the close message's payload; each network reads it its own way.
    using ResultParser = std::function<AdResult(const std::string& message)>;

    // `displayer` is shared by every full-screen ad and outlives them all.
    DefaultFullScreenAd(std::string prefix, std::shared_ptr<IMessageBridge> bridge,
                        std::shared_ptr<ILogger> logger, Internal::IAsyncHelper<AdResult>& displayer,
                        std::function<void()> destroyer, ResultParser resultParser, std::string network,
                        std::string adId);

    // While any full-screen ad is showing, yields that show's result and sends nothing.
    Task<AdResult> Show() override;

private:
    void OnFailedToShow(const std::string& message);
    void OnClosed(const std::string& message);
    std::string DisplayingLine(const std::string& event) const;

    Internal::IAsyncHelper<AdResult>* _displayer;
    ResultParser _resultParser;
};

} // namespace Ovra
