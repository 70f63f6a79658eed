// Recorded native messages.
#include "Native/MessageRecorder.h"

#include <algorithm>

namespace Native {

void MessageRecorder::Record(std::string operation, std::string tag, std::string message) {
    std::lock_guard lock(_lock);
    _messages.push_back({std::move(operation), std::move(tag), std::move(message)});
}

std::vector<RecordedMessage> MessageRecorder::Messages() const {
    std::lock_guard lock(_lock);
    return _messages;
}

std::size_t MessageRecorder::Count(std::string_view operation, std::string_view tag) const {
    std::lock_guard lock(_lock);
    return static_cast<std::size_t>(std::count_if(_messages.begin(), _messages.end(), [&](const auto& m) {
        return m.operation == operation && m.tag == tag;
    }));
}

void MessageRecorder::Clear() {
    std::lock_guard lock(_lock);
    _messages.clear();
}

} // namespace Native
