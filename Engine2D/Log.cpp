// Engine log sinks and dispatch.
#include "Engine2D/Log.h"

#include <algorithm>
#include <cstdio>

namespace Engine2D {
namespace {

// Keeps one process-wide list of log sinks behind a mutex and passes each line to the sinks
// installed at that moment. A write copies the list under the lock and calls the sinks after
// releasing it; adding, removing and replacing change the list under the same lock. The file and
// capture sinks guard their own state with a mutex of their own, since two threads can reach one
// sink at once. A scoped capture puts its sink in the list and undoes that when it ends.
struct SinkList {
    std::mutex mutex;
    std::vector<std::shared_ptr<ILogSink>> sinks{std::make_shared<StderrLogSink>()};
};

// Built on the first call, so logging already works from the constructors of other static objects.
SinkList& Sinks() {
    static SinkList list;
    return list;
}

} // namespace

std::string_view ToString(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    // The copy keeps a sink alive through the loop even if another thread removes it, and a sink
    // may change the list without deadlocking on the mutex.
    std::vector<std::shared_ptr<ILogSink>> sinks;
    {
        std::lock_guard lock(Sinks().mutex);
        sinks = Sinks().sinks;
    }
    for (const auto& sink : sinks) {
        sink->Write(level, message);
    }
}

void Log::AddSink(std::shared_ptr<ILogSink> sink) {
    std::lock_guard lock(Sinks().mutex);
    Sinks().sinks.push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<ILogSink>& sink) {
    std::lock_guard lock(Sinks().mutex);
    auto& sinks = Sinks().sinks;
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Log::ResetToDefault() {
    std::lock_guard lock(Sinks().mutex);
    Sinks().sinks = {std::make_shared<StderrLogSink>()};
}

std::vector<std::shared_ptr<ILogSink>> Log::ReplaceSinks(std::vector<std::shared_ptr<ILogSink>> sinks) {
    std::lock_guard lock(Sinks().mutex);
    // After the swap the parameter holds the former list, so no moment exists when another thread
    // sees neither list.
    std::swap(Sinks().sinks, sinks);
    return sinks;
}

void StderrLogSink::Write(LogLevel level, std::string_view message) {
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(ToString(level).size()), ToString(level).data(),
                 static_cast<int>(message.size()), message.data());
}

FileLogSink::FileLogSink(const std::string& path) : _file(std::fopen(path.c_str(), "ae")) {
    if (_file == nullptr) {
        std::fprintf(stderr, "[warning] cannot open the log file %s\n", path.c_str());
    }
}

FileLogSink::~FileLogSink() {
    if (_file != nullptr) {
        std::fclose(_file);
    }
}

void FileLogSink::Write(LogLevel level, std::string_view message) {
    std::lock_guard lock(_mutex);
    if (_file == nullptr) {
        return;
    }
    std::fprintf(_file, "[%.*s] %.*s\n", static_cast<int>(ToString(level).size()), ToString(level).data(),
                 static_cast<int>(message.size()), message.data());
    // Flushed line by line, so what was logged before a crash of the process is not lost in the
    // buffer.
    std::fflush(_file);
}

void CaptureLogSink::Write(LogLevel level, std::string_view message) {
    std::lock_guard lock(_mutex);
    _entries.push_back({level, std::string(message)});
}

std::vector<CaptureLogSink::Entry> CaptureLogSink::Entries() const {
    std::lock_guard lock(_mutex);
    return _entries;
}

std::size_t CaptureLogSink::Count(LogLevel level, std::string_view needle) const {
    std::lock_guard lock(_mutex);
    // An empty needle is found in any message, so the default counts every line of the level.
    return static_cast<std::size_t>(std::count_if(_entries.begin(), _entries.end(), [&](const Entry& e) {
        return e.level == level && e.message.find(needle) != std::string::npos;
    }));
}

bool CaptureLogSink::Contains(std::string_view needle) const {
    std::lock_guard lock(_mutex);
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const Entry& e) { return e.message.find(needle) != std::string::npos; });
}

void CaptureLogSink::Clear() {
    std::lock_guard lock(_mutex);
    _entries.clear();
}

ScopedLogCapture::ScopedLogCapture(bool silenceOthers) : _sink(std::make_shared<CaptureLogSink>()) {
    if (silenceOthers) {
        _previous = Log::ReplaceSinks({_sink});
    } else {
        Log::AddSink(_sink);
    }
}

ScopedLogCapture::~ScopedLogCapture() {
    // Empty when the other sinks were left in place, or when there were none to silence; taking
    // out the own sink restores the list in both cases.
    if (_previous.empty()) {
        Log::RemoveSink(_sink);
    } else {
        Log::ReplaceSinks(std::move(_previous));
    }
}

} // namespace Engine2D
