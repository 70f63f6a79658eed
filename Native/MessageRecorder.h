// Every message exchanged with the desktop native side, kept in order so tests can read what was said.
#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Native {

struct RecordedMessage {
    // The native operation: "call", "callCpp", "setActivity", "initializePlugins", "addPlugin", ...
    std::string operation;
    std::string tag;
    std::string message;
};

// Thread-safe: the worker thread records its "callCpp" deliveries while the main thread records calls.
class MessageRecorder {
public:
    void Record(std::string operation, std::string tag, std::string message = {});
    std::vector<RecordedMessage> Messages() const;
    // How many messages of `operation` carried `tag`.
    std::size_t Count(std::string_view operation, std::string_view tag) const;
    void Clear();

private:
    mutable std::mutex _lock;
    std::vector<RecordedMessage> _messages;
};

} // namespace Native
