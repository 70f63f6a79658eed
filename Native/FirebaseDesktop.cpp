// Desktop Firebase stand-in.
#include "Native/FirebaseDesktop.h"

#include "Engine2D/BoundedJson.h"
#include "Engine2D/Log.h"
#include "Runtime/Core/TaskCompletionSource.h"
#include "Runtime/Services/FirebaseRuntime.h"

#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <unistd.h>

namespace Native {

namespace {

using nlohmann::json;

using Engine2D::BoundedJson;

// A server configuration larger than this is refused: a real one is a few kilobytes.
constexpr std::size_t MAX_SERVER_BYTES = std::size_t{4} << 20;
// The state holds a fetched and an active configuration, each within the server's bound once written.
constexpr std::size_t MAX_STATE_BYTES = 4 * MAX_SERVER_BYTES;

// The file's JSON object; nothing when it is absent, and nothing with the reason in `problem` when it is
// out of bounds or not an object.
std::optional<json> ReadJsonObject(const std::filesystem::path& path, std::size_t maxBytes,
                                   std::string& problem) {
    problem.clear();
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return std::nullopt;
    }
    const auto text = BoundedJson::ReadFile(path, maxBytes, &problem);
    auto document =
        text ? BoundedJson::Parse<json>(*text, &problem, {maxBytes, BoundedJson::DEFAULT_MAX_DEPTH})
             : std::nullopt;
    if (document && !document->is_object()) {
        problem = "it is not a JSON object";
        document.reset();
    }
    return document;
}

// Writes `text` to `path` through a temporary file that reaches the disk before it takes the name, so a
// killed run leaves the old file or the new one, never half of one; a temporary that failed is removed.
bool ReplaceFile(const std::filesystem::path& path, const std::string& text, std::string& problem) {
    const std::string temporary = path.string() + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        problem = "cannot create " + temporary;
        return false;
    }
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n <= 0) {
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    const bool synced = written == text.size() && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    std::error_code error;
    if (synced && closed) {
        std::filesystem::rename(temporary, path, error);
        if (!error) {
            return true;
        }
    }
    problem = synced && closed ? "cannot replace it: " + error.message() : "the write did not finish";
    std::filesystem::remove(temporary, error);
    return false;
}

json ParameterJson(const Ovra::FirebaseParameter& parameter) {
    json entry = {{"name", parameter.name}};
    std::visit(
        [&](const auto& value) {
            using V = std::decay_t<decltype(value)>;
            entry["type"] = std::is_same_v<V, std::int64_t> ? "long"
                            : std::is_same_v<V, double>     ? "double"
                                                            : "string";
            entry["value"] = value;
        },
        parameter.value);
    return entry;
}

bool BooleanOf(const json& value) {
    if (value.is_boolean()) {
        return value.get<bool>();
    }
    if (value.is_number()) {
        return value.get<double>() != 0.0;
    }
    const std::string text = value.is_string() ? value.get<std::string>() : "";
    return text == "1" || text == "true" || text == "t" || text == "yes" || text == "y" || text == "on";
}

double DoubleOf(const json& value) {
    if (value.is_number()) {
        return value.get<double>();
    }
    if (value.is_string()) {
        const auto parsed = BoundedJson::Parse<json>(value.get_ref<const std::string&>(), nullptr);
        return parsed && parsed->is_number() ? parsed->get<double>() : 0.0;
    }
    return value.is_boolean() && value.get<bool>() ? 1.0 : 0.0;
}

Ovra::ConfigValue ValueOf(const json& value) {
    return {BooleanOf(value), DoubleOf(value), value.is_string() ? value.get<std::string>() : value.dump()};
}

} // namespace

FirebaseDesktop::FirebaseDesktop(FirebaseDesktopOptions options)
    : _options(std::move(options)), _worker(std::make_unique<NativeWorker>()) {
    LoadState();
}

std::shared_ptr<FirebaseDesktop> FirebaseDesktop::Install(FirebaseDesktopOptions options) {
    auto sdk = std::make_shared<FirebaseDesktop>(std::move(options));
    Ovra::FirebaseRuntime::Install(sdk);
    return sdk;
}

Ovra::Task<Ovra::DependencyStatus> FirebaseDesktop::CheckAndFixDependenciesAsync() {
    Ovra::TaskCompletionSource<Ovra::DependencyStatus> done;
    const auto status = _options.dependenciesAvailable ? Ovra::DependencyStatus::Available
                                                       : Ovra::DependencyStatus::UnavailableDisabled;
    _worker->Post([done, status] { done.TrySetResult(status); });
    return done.GetTask();
}

void FirebaseDesktop::AppendLine(const char* file, const std::string& line) {
    std::lock_guard guard(_lock);
    std::ofstream out(_options.dataFolder / file, std::ios::app);
    out << line << '\n';
    if (!out) {
        Engine2D::Log::Warning(std::string("Native: cannot append to ") + file);
    }
}

void FirebaseDesktop::LogEvent(const std::string& name,
                               const std::vector<Ovra::FirebaseParameter>& parameters) {
    json line = {{"name", name}, {"parameters", json::array()}, {"time", _options.unixMilliseconds()}};
    for (const auto& parameter : parameters) {
        line["parameters"].push_back(ParameterJson(parameter));
    }
    // Invalid UTF-8 from the game is replaced rather than failing the whole line.
    AppendLine(ANALYTICS_FILE, line.dump(-1, ' ', false, json::error_handler_t::replace));
}

void FirebaseDesktop::CrashlyticsLog(const std::string& text) {
    AppendLine(CRASHLYTICS_FILE, text);
}

Ovra::ConfigInfo FirebaseDesktop::RemoteConfigInfo() {
    std::lock_guard guard(_lock);
    return {_fetchTime, _lastFetchStatus};
}

Ovra::Task<void> FirebaseDesktop::SetDefaultsAsync(const Ovra::RemoteConfigDefaults& defaults) {
    json values = json::object();
    for (const auto& entry : defaults) {
        // A named entry, not a structured binding: clang before 16 cannot capture a binding in a lambda.
        auto& slot = values[entry.first];
        std::visit([&slot](const auto& v) { slot = v; }, entry.second);
    }
    Ovra::TaskCompletionSource<void> done;
    _worker->Post([this, done, values] {
        {
            std::lock_guard guard(_lock);
            _defaults = values;
        }
        done.TrySetResult();
    });
    return done.GetTask();
}

Ovra::Task<void> FirebaseDesktop::FetchAsync(double /*cacheExpirationSeconds: every fetch reads the file*/) {
    Ovra::TaskCompletionSource<void> done;
    _worker->Post(
        [this, done] {
            json server = ReadServer();
            {
                std::lock_guard guard(_lock);
                _fetched = std::move(server);
                _fetchTime = _options.unixMilliseconds();
                _lastFetchStatus = Ovra::LastFetchStatus::Success;
                _fetchActivated = false;
                SaveState();
            }
            done.TrySetResult();
        },
        _options.fetchLatencySeconds);
    return done.GetTask();
}

Ovra::Task<bool> FirebaseDesktop::ActivateAsync() {
    Ovra::TaskCompletionSource<bool> done;
    _worker->Post([this, done] {
        bool activated = false;
        {
            std::lock_guard guard(_lock);
            if (!_fetchActivated) {
                _active = _fetched;
                _fetchActivated = true;
                activated = true;
                SaveState();
            }
        }
        done.TrySetResult(activated);
    });
    return done.GetTask();
}

Ovra::ConfigValue FirebaseDesktop::GetValue(const std::string& key) {
    std::lock_guard guard(_lock);
    if (_active.contains(key)) {
        return ValueOf(_active[key]);
    }
    if (_defaults.contains(key)) {
        return ValueOf(_defaults[key]);
    }
    return {};
}

json FirebaseDesktop::ReadServer() const {
    std::string problem;
    auto server = ReadJsonObject(_options.dataFolder / SERVER_FILE, MAX_SERVER_BYTES, problem);
    if (!problem.empty()) {
        Engine2D::Log::Warning(std::string("Native: ") + SERVER_FILE + " is refused (" + problem +
                               "); the server configuration is empty");
    }
    return server.value_or(json::object());
}

void FirebaseDesktop::LoadState() {
    std::string problem;
    const auto state = ReadJsonObject(_options.dataFolder / STATE_FILE, MAX_STATE_BYTES, problem);
    if (!problem.empty()) {
        Engine2D::Log::Warning(std::string("Native: ") + STATE_FILE + " cannot be read (" + problem +
                               "); starting with nothing fetched");
    }
    if (!state) {
        return;
    }
    const json fetched = state->value("fetched", json::object());
    const json active = state->value("active", json::object());
    const json fetchTime = state->value("fetch_time", json(0));
    const json activated = state->value("activated", json(true));
    if (!fetched.is_object() || !active.is_object() || !fetchTime.is_number_integer() ||
        !activated.is_boolean()) {
        Engine2D::Log::Warning(std::string("Native: ") + STATE_FILE +
                               " has fields of the wrong type; ignored");
        return;
    }
    _fetched = fetched;
    _active = active;
    _fetchTime = fetchTime.get<std::int64_t>();
    _fetchActivated = activated.get<bool>();
    _lastFetchStatus = _fetchTime > 0 ? Ovra::LastFetchStatus::Success : Ovra::LastFetchStatus::Pending;
}

// Called with _lock held.
void FirebaseDesktop::SaveState() const {
    const json state = {{"fetched", _fetched},
                        {"active", _active},
                        {"fetch_time", _fetchTime},
                        {"activated", _fetchActivated}};
    std::string problem;
    if (!ReplaceFile(_options.dataFolder / STATE_FILE,
                     state.dump(-1, ' ', false, json::error_handler_t::replace), problem)) {
        Engine2D::Log::Warning(std::string("Native: cannot write ") + STATE_FILE + ": " + problem);
    }
}

} // namespace Native
