// The load cycle and events shared by the native-backed ads: one "_load_" at a time, its events by tag.
#pragma once

#include "Runtime/Ads/Objects/ObservableAd.h"
#include "Runtime/Bridge/AsyncHelper.h"
#include "Runtime/Bridge/IMessageBridge.h"
#include "Runtime/Bridge/JsonReply.h"
#include "Runtime/Bridge/MessageHelper.h"
#include "Runtime/Core/ILogger.h"
#include "Runtime/Core/ObserverHandle.h"
#include "Runtime/Core/Utils.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace Ovra::Internal {

template <class Interface>
class DefaultAd : public ObservableAd<Interface> {
public:
    bool IsLoaded() override { return Utils::ToBool(_bridge->Call(_messageHelper.IsLoaded(), "")); }

    // Loads asked for while one is outstanding share its request and its result.
    Task<bool> Load() override {
        Log(Describe("Load") + " loading = " + Capitalized(_loader.IsProcessing()));
        return _loader.Process([this] { _bridge->Call(_messageHelper.Load(), ""); }, [](const bool&) {});
    }

protected:
    DefaultAd(std::string className, std::string prefix, std::shared_ptr<IMessageBridge> bridge,
              std::shared_ptr<ILogger> logger, std::function<void()> destroyer, std::string network,
              std::string adId)
        : _className(std::move(className)), _prefix(std::move(prefix)), _bridge(std::move(bridge)),
          _destroyer(std::move(destroyer)), _logger(std::move(logger)), _network(std::move(network)),
          _adId(std::move(adId)), _messageHelper(_prefix, _adId) {
        if (!_bridge || !_logger) {
            throw std::invalid_argument(_className + " needs a bridge and a logger");
        }
    }

    // Registers the load and click events; the derived class calls it once its own parts exist.
    void ListenToLoadEvents() {
        Listen(_messageHelper.OnLoaded(), [this](const std::string&) { OnLoaded(); });
        Listen(_messageHelper.OnFailedToLoad(),
               [this](const std::string& message) { OnFailedToLoad(message); });
        Listen(_messageHelper.OnClicked(), [this](const std::string&) { OnClicked(); });
    }

    // The handler goes with this ad, so a message arriving after it is gone finds no handler instead of a
    // dangling ad.
    void Listen(const std::string& tag, IMessageBridge::Handler handler) {
        _bridge->RegisterHandler(std::move(handler), tag);
        _handlers.Add([bridge = _bridge, tag] {
            try {
                bridge->DeregisterHandler(tag);
            } catch (const std::invalid_argument&) {
                // Someone removed it already: nothing left to undo.
            }
        });
    }

    // "{class}: {event}: prefix = {prefix} id = {ad id}", the start of every log line of these ads.
    std::string Describe(const std::string& event) const {
        return _className + ": " + event + ": prefix = " + _prefix + " id = " + _adId;
    }
    void Log(const std::string& line) { _logger->Debug(line); }
    static std::string Capitalized(bool value) { return value ? "True" : "False"; }

    // A failure event's {"code", "message"}; throws std::invalid_argument when either is missing or mistyped,
    // so the bridge drops the event with a log line before anything changes.
    static std::pair<std::int32_t, std::string> ReadFailure(const std::string& message) {
        const auto body = JsonReply::Parse(message);
        return {body.RequiredInt("code"), body.RequiredString("message")};
    }

    const std::string& Prefix() const { return _prefix; }
    const std::shared_ptr<IMessageBridge>& Bridge() const { return _bridge; }
    const MessageHelper& Messages() const { return _messageHelper; }

private:
    void OnLoaded() {
        Log(Describe("OnLoaded") + " loading = " + Capitalized(_loader.IsProcessing()));
        if (_loader.IsProcessing()) {
            _loader.Resolve(true);
            this->DispatchLoadResult(AdLoadResult{_network, true, 0, ""});
        }
        // Also for a banner that refreshed itself with no load waiting.
        this->DispatchLoaded();
    }

    void OnFailedToLoad(const std::string& message) {
        const auto [code, text] = ReadFailure(message);
        Log(Describe("OnFailedToLoad") + " loading = " + Capitalized(_loader.IsProcessing()) +
            " message = " + text);
        if (_loader.IsProcessing()) {
            _loader.Resolve(false);
            this->DispatchLoadResult(AdLoadResult{_network, false, code, text});
        }
    }

    void OnClicked() {
        Log(Describe("OnClicked"));
        this->DispatchClicked();
    }

    std::string _className;
    std::string _prefix;
    std::shared_ptr<IMessageBridge> _bridge;
    // Kept with the ad for the adapter that made it; nothing here calls it.
    std::function<void()> _destroyer;
    std::shared_ptr<ILogger> _logger;
    std::string _network;
    std::string _adId;
    MessageHelper _messageHelper;
    AsyncHelper<bool> _loader;
    // Last, so the handlers go before anything they use.
    ObserverHandle _handlers;
};

} // namespace Ovra::Internal
