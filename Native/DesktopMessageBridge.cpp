// Desktop native transport.
#include "Native/DesktopMessageBridge.h"

#include "Engine2D/Log.h"
#include "Native/ReachabilityProbe.h"
#include "Native/Sha1.h"
#include "Runtime/Bridge/JsonReply.h"
#include "Runtime/Bridge/JsonWriter.h"

#include <exception>
#include <nlohmann/json.hpp>

namespace Native {

using Ovra::Internal::JsonReply;
using Ovra::Internal::JsonWriter;

DesktopMessageBridge::DesktopMessageBridge(std::shared_ptr<MessageRecorder> recorder, DesktopOptions options)
    : _recorder(std::move(recorder)), _options(std::move(options)),
      _worker(std::make_unique<NativeWorker>()) {
    AddPlatformAnswers();
}

DesktopMessageBridge::~DesktopMessageBridge() {
    _worker.reset();
}

void DesktopMessageBridge::Initialize(std::shared_ptr<Ovra::Internal::IMessageBridgeCallback> callback) {
    _recorder->Record("initialize", "");
    std::lock_guard lock(_lock);
    _callback = std::move(callback);
}

std::string DesktopMessageBridge::Call(const std::string& tag, const std::string& message) {
    _recorder->Record("call", tag, message);
    SyncAnswer sync;
    AsyncAnswer async;
    {
        std::lock_guard lock(_lock);
        if (const auto found = _syncAnswers.find(tag); found != _syncAnswers.end()) {
            sync = found->second;
        } else if (const auto later = _asyncAnswers.find(tag); later != _asyncAnswers.end()) {
            async = later->second;
        }
    }
    if (sync) {
        return sync(message);
    }
    if (async) {
        StartAsync(tag, async, message);
    }
    return {};
}

void DesktopMessageBridge::SetSyncAnswer(const std::string& tag, SyncAnswer answer) {
    std::lock_guard lock(_lock);
    _asyncAnswers.erase(tag);
    _syncAnswers[tag] = std::move(answer);
}

void DesktopMessageBridge::SetAsyncAnswer(const std::string& tag, AsyncAnswer answer) {
    std::lock_guard lock(_lock);
    _syncAnswers.erase(tag);
    _asyncAnswers[tag] = std::move(answer);
}

void DesktopMessageBridge::Send(const std::string& tag, const std::string& message, double delaySeconds) {
    _worker->Post([this, tag, message] { Deliver(tag, message); }, delaySeconds);
}

void DesktopMessageBridge::StartAsync(const std::string& tag, const AsyncAnswer& answer,
                                      const std::string& body) {
    std::string callbackTag;
    std::string message;
    try {
        const auto request = JsonReply::Parse(body);
        callbackTag = request.RequiredString("callback_tag");
        message = request.String("message");
    } catch (const std::exception& e) {
        Engine2D::Log::Warning("Native: ignored asynchronous call " + tag + ": " + e.what());
        return;
    }
    _worker->Post([this, answer, callbackTag, message] { Deliver(callbackTag, answer(message)); });
}

void DesktopMessageBridge::Deliver(const std::string& tag, const std::string& message) {
    _recorder->Record("callCpp", tag, message);
    std::shared_ptr<Ovra::Internal::IMessageBridgeCallback> callback;
    {
        std::lock_guard lock(_lock);
        callback = _callback;
    }
    if (callback) {
        callback->CallCpp(tag, message);
    }
}

void DesktopMessageBridge::AddPlatformAnswers() {
    const std::string programPath = _options.programPath;
    SetSyncAnswer("Platform_getApplicationSignatures", [programPath](const std::string& message) {
        auto signatures = nlohmann::json::array();
        if (JsonReply::Parse(message).String("algorithm") == "SHA1") {
            if (const auto digest = Sha1::HexOfFile(programPath)) {
                signatures.push_back(*digest);
            }
        }
        return nlohmann::json{{"signatures", signatures}}.dump();
    });
    const auto viewSize = _options.viewSize;
    SetSyncAnswer("Platform_getViewSize", [viewSize](const std::string&) {
        const auto size = viewSize ? viewSize() : Ovra::Internal::ViewSize{};
        return JsonWriter().Int("width", size.width).Int("height", size.height).ToString();
    });
    SetAsyncAnswer("Platform_testConnection", [](const std::string& message) {
        const auto request = JsonReply::Parse(message);
        return ReachabilityProbe::Test(request.String("host_name"), request.Double("time_out")) ? "true"
                                                                                                : "false";
    });
}

} // namespace Native
