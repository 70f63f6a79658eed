// Desktop native transport.
#include "Native/DesktopMessageBridge.h"

#include "Engine2D/Log.h"
#include "Native/FileDigests.h"
#include "Native/ReachabilityProbe.h"
#include "Runtime/Bridge/JsonReply.h"
#include "Runtime/Bridge/JsonWriter.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <thread>

namespace Native {

using Ovra::Internal::JsonReply;
using Ovra::Internal::JsonWriter;

// Answers calls from the package by tag and carries replies and events back through its callback.
// Call runs a synchronous answer on the caller's thread, hands an asynchronous one to the worker
// and gives a blocking one a detached thread; the last two reply through Deliver. The worker is
// stopped before the other members go, while detached threads reach the bridge only through the
// shared lifeline, which the destructor clears. `_lock` guards the answer maps and the callback
// and is not held while either is run.
DesktopMessageBridge::DesktopMessageBridge(std::shared_ptr<MessageRecorder> recorder, DesktopOptions options)
    : _recorder(std::move(recorder)), _options(std::move(options)),
      _worker(std::make_unique<NativeWorker>()) {
    _lifeline->bridge = this;
    AddPlatformAnswers();
}

// Clearing the pointer comes first and waits for a blocking reply that is just being delivered,
// since that thread holds the same lock. Later replies find null and are dropped, and then the
// worker is stopped while the other members still exist.
DesktopMessageBridge::~DesktopMessageBridge() {
    {
        std::lock_guard lock(_lifeline->lock);
        _lifeline->bridge = nullptr;
    }
    _worker.reset();
}

void DesktopMessageBridge::Initialize(std::shared_ptr<Ovra::Internal::IMessageBridgeCallback> callback) {
    _recorder->Record("initialize", "");
    std::lock_guard lock(_lock);
    _callback = std::move(callback);
}

std::string DesktopMessageBridge::Call(const std::string& tag, const std::string& message) {
    _recorder->Record("call", tag, message);
    // The answer is copied out under the lock and run after it, so it may itself register answers
    // without locking the mutex twice.
    SyncAnswer sync;
    AsyncAnswer async;
    AsyncAnswer blocking;
    {
        std::lock_guard lock(_lock);
        if (const auto found = _syncAnswers.find(tag); found != _syncAnswers.end()) {
            sync = found->second;
        } else if (const auto later = _asyncAnswers.find(tag); later != _asyncAnswers.end()) {
            async = later->second;
        } else if (const auto slow = _blockingAnswers.find(tag); slow != _blockingAnswers.end()) {
            blocking = slow->second;
        }
    }
    if (sync) {
        return sync(message);
    }
    if (async) {
        StartAsync(tag, async, message);
    } else if (blocking) {
        StartBlocking(tag, blocking, message);
    }
    // An unknown tag gets the same empty string as a call whose reply comes later.
    return {};
}

// Dropping the tag from the other two maps keeps one answer per tag. Call looks here first, so a
// synchronous entry left behind would hide an asynchronous one set after it.
void DesktopMessageBridge::SetSyncAnswer(const std::string& tag, SyncAnswer answer) {
    std::lock_guard lock(_lock);
    _asyncAnswers.erase(tag);
    _blockingAnswers.erase(tag);
    _syncAnswers[tag] = std::move(answer);
}

void DesktopMessageBridge::SetAsyncAnswer(const std::string& tag, AsyncAnswer answer) {
    std::lock_guard lock(_lock);
    _syncAnswers.erase(tag);
    _blockingAnswers.erase(tag);
    _asyncAnswers[tag] = std::move(answer);
}

void DesktopMessageBridge::SetBlockingAnswer(const std::string& tag, AsyncAnswer answer) {
    std::lock_guard lock(_lock);
    _syncAnswers.erase(tag);
    _asyncAnswers.erase(tag);
    _blockingAnswers[tag] = std::move(answer);
}

void DesktopMessageBridge::Send(const std::string& tag, const std::string& message, double delaySeconds) {
    _worker->Post([this, tag, message] { Deliver(tag, message); }, delaySeconds);
}

// Without a callback tag there is nowhere to send a reply, so a malformed body is logged and the
// caller gets no reply at all.
std::optional<DesktopMessageBridge::AsyncCall> DesktopMessageBridge::ParseAsync(const std::string& tag,
                                                                                const std::string& body) {
    try {
        const auto request = JsonReply::Parse(body);
        return AsyncCall{request.RequiredString("callback_tag"), request.String("message")};
    } catch (const std::exception& e) {
        Engine2D::Log::Warning("Native: ignored asynchronous call " + tag + ": " + e.what());
        return std::nullopt;
    }
}

// Parsing happens on the calling thread and only the answer runs on the worker, where a slow one
// holds up the jobs behind it.
void DesktopMessageBridge::StartAsync(const std::string& tag, const AsyncAnswer& answer,
                                      const std::string& body) {
    if (auto call = ParseAsync(tag, body)) {
        _worker->Post(
            [this, answer, call = std::move(*call)] { Deliver(call.callbackTag, answer(call.message)); });
    }
}

void DesktopMessageBridge::StartBlocking(const std::string& tag, const AsyncAnswer& answer,
                                         const std::string& body) {
    auto call = ParseAsync(tag, body);
    if (!call) {
        return;
    }
    // Detached: a lookup the network never answers must not keep the program from ending.
    std::thread([lifeline = _lifeline, answer, call = std::move(*call)] {
        // Being optional, it tells an empty reply, which is delivered, from a failed answer, which
        // is only logged.
        std::optional<std::string> reply;
        std::string failure;
        // An exception that leaves a thread's function ends the program through std::terminate, so
        // it is caught here and kept as text.
        try {
            reply = answer(call.message);
        } catch (const std::exception& e) {
            failure = e.what();
        }
        // Taken only after the answer is done, so a slow lookup doesn't hold up the destructor,
        // and kept through Deliver so that the bridge can't go away meanwhile.
        std::lock_guard lock(lifeline->lock);
        if (lifeline->bridge == nullptr) {
            return;
        }
        if (reply) {
            lifeline->bridge->Deliver(call.callbackTag, *reply);
        } else {
            Engine2D::Log::Error("Native: the answer to " + call.callbackTag + " failed: " + failure);
        }
    }).detach();
}

// Runs on the worker or on a blocking answer's thread. A message that comes before Initialize has
// set a callback is recorded and goes no further.
void DesktopMessageBridge::Deliver(const std::string& tag, const std::string& message) {
    _recorder->Record("callCpp", tag, message);
    std::shared_ptr<Ovra::Internal::IMessageBridgeCallback> callback;
    {
        std::lock_guard lock(_lock);
        // The copy keeps the callback alive during the call and lets it use Call, which takes the
        // same lock.
        callback = _callback;
    }
    if (callback) {
        callback->CallCpp(tag, message);
    }
}

std::shared_ptr<DesktopMessageBridge::Digest> DesktopMessageBridge::StartDigest(const std::string& path) {
    // Shared with the thread, so the result outlives whichever side lets go first.
    auto digest = std::make_shared<Digest>();
    // Detached: the program may end before the file is read through.
    std::thread([digest, path] {
        // The file is read before the lock is taken; `done` is set even when there is no digest,
        // so a waiter is released either way.
        auto hex = FileDigests::HexOf(path);
        {
            std::lock_guard lock(digest->lock);
            digest->hex = std::move(hex);
            digest->done = true;
        }
        digest->ready.notify_all();
    }).detach();
    return digest;
}

void DesktopMessageBridge::AddPlatformAnswers() {
    const std::string programPath = _options.programPath;
    const auto early = _options.digestEarly ? StartDigest(programPath) : nullptr;
    SetSyncAnswer("Platform_getApplicationSignatures", [programPath, early](const std::string& message) {
        auto signatures = nlohmann::json::array();
        // For an algorithm other than SHA1 the reply is an empty list.
        if (JsonReply::Parse(message).String("algorithm") == "SHA1") {
            std::optional<std::string> digest;
            if (early) {
                std::unique_lock lock(early->lock);
                // The predicate covers a digest finished before the wait began as well as spurious
                // wakeups. `done` stays true, so later asks return at once.
                early->ready.wait(lock, [&] { return early->done; });
                digest = early->hex;
            } else {
                // Without the early digest the file is read again on each ask.
                digest = FileDigests::HexOf(programPath);
            }
            if (digest) {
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
    SetBlockingAnswer("Platform_testConnection", [](const std::string& message) {
        const auto request = JsonReply::Parse(message);
        return ReachabilityProbe::Test(request.String("host_name"), request.Double("time_out")) ? "true"
                                                                                                : "false";
    });
}

} // namespace Native
