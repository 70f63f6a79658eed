// Native full-screen ad.
#include "Runtime/Ads/Objects/DefaultFullScreenAd.h"

namespace Ovra {

// Turns a native show into a task. Show hands the displayer an operation that sends the show
// message, and the close or failure message heard later resolves that displayer. The parser
// derives the result from the close payload, whereas a failure message yields Failed.
DefaultFullScreenAd::DefaultFullScreenAd(std::string prefix, std::shared_ptr<IMessageBridge> bridge,
                                         std::shared_ptr<ILogger> logger,
                                         Internal::IAsyncHelper<AdResult>& displayer,
                                         std::function<void()> destroyer, ResultParser resultParser,
                                         std::string network, std::string adId)
    : DefaultAd("DefaultFullScreenAd", std::move(prefix), std::move(bridge), std::move(logger),
                std::move(destroyer), std::move(network), std::move(adId)),
      _displayer(&displayer), _resultParser(std::move(resultParser)) {
    // An empty std::function would throw only when called, at the first close message; checking
    // here moves the error to construction.
    if (!_resultParser) {
        throw std::invalid_argument("DefaultFullScreenAd needs a result parser");
    }
    Log(Describe("constructor"));
    ListenToLoadEvents();
    Listen(Messages().OnFailedToShow(), [this](const std::string& message) { OnFailedToShow(message); });
    Listen(Messages().OnClosed(), [this](const std::string& message) { OnClosed(message); });
}

std::string DefaultFullScreenAd::DisplayingLine(const std::string& event) const {
    return Describe(event) + " displaying = " + Capitalized(_displayer->IsProcessing());
}

Task<AdResult> DefaultFullScreenAd::Show() {
    Log(DisplayingLine("Show"));
    return _displayer->Process([this] { Bridge()->Call(Messages().Show(), ""); }, [](const AdResult&) {});
}

void DefaultFullScreenAd::OnFailedToShow(const std::string& message) {
    const auto failure = ReadFailure(message);
    Log(DisplayingLine("OnFailedToShow") + " message = " + failure.second);
    // With no show pending there is nothing to resolve, so the message is only logged.
    if (_displayer->IsProcessing()) {
        _displayer->Resolve(AdResult::Failed);
    }
}

void DefaultFullScreenAd::OnClosed(const std::string& message) {
    // Parsing comes before the pending check, so the parser runs for every close message, even one
    // whose result is then dropped.
    const AdResult result = _resultParser(message);
    Log(DisplayingLine("OnClosed"));
    if (_displayer->IsProcessing()) {
        _displayer->Resolve(result);
    }
}

} // namespace Ovra
