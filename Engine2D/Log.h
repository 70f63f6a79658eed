// The engine log: information, warning and error lines sent to every installed sink. Thread-safe.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Engine2D {

enum class LogLevel {
    Info,
    Warning,
    Error
};

std::string_view ToString(LogLevel level);

class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(LogLevel level, std::string_view message) = 0;
};

class Log {
public:
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    static void AddSink(std::shared_ptr<ILogSink> sink);
    static void RemoveSink(const std::shared_ptr<ILogSink>& sink);
    // The sinks a fresh process starts with: standard error only.
    static void ResetToDefault();
    // Installs `sinks` in place of the current ones and returns those.
    static std::vector<std::shared_ptr<ILogSink>> ReplaceSinks(std::vector<std::shared_ptr<ILogSink>> sinks);
};

// Writes "[level] message" lines to standard error.
class StderrLogSink final : public ILogSink {
public:
    void Write(LogLevel level, std::string_view message) override;
};

// Appends lines to a file; a file that cannot be opened is reported once on standard error.
class FileLogSink final : public ILogSink {
public:
    explicit FileLogSink(const std::string& path);
    ~FileLogSink() override;
    FileLogSink(const FileLogSink&) = delete;
    FileLogSink& operator=(const FileLogSink&) = delete;
    void Write(LogLevel level, std::string_view message) override;
    bool IsOpen() const { return _file != nullptr; }

private:
    std::FILE* _file = nullptr;
    std::mutex _mutex;
};

// Keeps every line in memory so a test can read what was logged.
class CaptureLogSink final : public ILogSink {
public:
    struct Entry {
        LogLevel level;
        std::string message;
    };
    void Write(LogLevel level, std::string_view message) override;
    std::vector<Entry> Entries() const;
    // Lines of the given level that contain `needle`.
    std::size_t Count(LogLevel level, std::string_view needle = {}) const;
    bool Contains(std::string_view needle) const;
    void Clear();

private:
    mutable std::mutex _mutex;
    std::vector<Entry> _entries;
};

// Installs a capture sink for the lifetime of a scope and removes it afterwards (tests).
class ScopedLogCapture {
public:
    explicit ScopedLogCapture(bool silenceOthers = true);
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;
    CaptureLogSink& Sink() { return *_sink; }
    const CaptureLogSink* operator->() const { return _sink.get(); }

private:
    std::shared_ptr<CaptureLogSink> _sink;
    std::vector<std::shared_ptr<ILogSink>> _previous;
};

} // namespace Engine2D
