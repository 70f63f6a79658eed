// The desktop native side's transport: answers the bridge's calls and sends its events from its own thread.
#pragma once

#include "Native/MessageRecorder.h"
#include "Native/NativeWorker.h"
#include "Runtime/Bridge/IMessageBridgeImpl.h"
#include "Runtime/Core/IPlatformImpl.h"

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace Native {

struct DesktopOptions {
    // The file whose digest is the application's signature.
    std::string programPath = "/proc/self/exe";
    // The window's size in pixels; a run without a window reports 0 x 0.
    std::function<Ovra::Internal::ViewSize()> viewSize;
    // The digest is worked out from the start on a thread of its own: a program file of tens of megabytes
    // takes a good part of a second, which the first ask would otherwise spend on the main thread.
    bool digestEarly = false;
};

class DesktopMessageBridge final : public Ovra::Internal::IMessageBridgeImpl {
public:
    // Answers a synchronous call with the reply of "call".
    using SyncAnswer = std::function<std::string(const std::string& message)>;
    // Computes, on the worker thread, the reply of an asynchronous call.
    using AsyncAnswer = std::function<std::string(const std::string& message)>;

    DesktopMessageBridge(std::shared_ptr<MessageRecorder> recorder, DesktopOptions options = {});
    ~DesktopMessageBridge() override;

    void Initialize(std::shared_ptr<Ovra::Internal::IMessageBridgeCallback> callback) override;
    std::string Call(const std::string& tag, const std::string& message) override;

    // How further tags are answered; the simulated SDKs add theirs. A tag has one answer of either kind.
    void SetSyncAnswer(const std::string& tag, SyncAnswer answer);
    void SetAsyncAnswer(const std::string& tag, AsyncAnswer answer);
    // An asynchronous answer that may wait on the network for long: it runs on a thread of its own, so it
    // holds up neither the other answers nor the end of the program; a reply after the bridge is gone is
    // dropped.
    void SetBlockingAnswer(const std::string& tag, AsyncAnswer answer);
    // Delivers a message to the package through "callCpp" from the worker thread, `delaySeconds` from now.
    void Send(const std::string& tag, const std::string& message, double delaySeconds = 0.0);
    std::thread::id WorkerThreadId() const { return _worker->ThreadId(); }

private:
    // What a blocking answer reaches when it ends: the bridge while it lives, nothing after.
    struct Lifeline {
        std::mutex lock;
        DesktopMessageBridge* bridge = nullptr;
    };
    // The program file's digest, worked out on a thread of its own.
    struct Digest {
        std::mutex lock;
        std::condition_variable ready;
        bool done = false;
        std::optional<std::string> hex;
    };
    struct AsyncCall {
        std::string callbackTag;
        std::string message;
    };

    static std::shared_ptr<Digest> StartDigest(const std::string& path);
    void AddPlatformAnswers();
    static std::optional<AsyncCall> ParseAsync(const std::string& tag, const std::string& body);
    void StartAsync(const std::string& tag, const AsyncAnswer& answer, const std::string& body);
    void StartBlocking(const std::string& tag, const AsyncAnswer& answer, const std::string& body);
    void Deliver(const std::string& tag, const std::string& message);

    std::shared_ptr<MessageRecorder> _recorder;
    DesktopOptions _options;
    std::mutex _lock;
    std::shared_ptr<Ovra::Internal::IMessageBridgeCallback> _callback;
    std::map<std::string, SyncAnswer> _syncAnswers;
    std::map<std::string, AsyncAnswer> _asyncAnswers;
    std::map<std::string, AsyncAnswer> _blockingAnswers;
    std::shared_ptr<Lifeline> _lifeline = std::make_shared<Lifeline>();
    // Last member: stopped first, so no job runs against members already gone.
    std::unique_ptr<NativeWorker> _worker;
};

} // namespace Native
