// Desktop Firebase stand-in.
#include "Native/FirebaseDesktop.h"

#include "Engine2D/Log.h"
#include "Runtime/Core/TaskCompletionSource.h"
#include "Runtime/Services/FirebaseRuntime.h"

#include <fstream>
#include <sstream>

namespace Native {

namespace {

using nlohmann::json;

std::optional<json> ReadJsonObject(const std::filesystem::path& path, bool& broken) {
    broken = false;
    std::ifstream in(path);
    if (!in) {
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto document = json::parse(text.str(), nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        broken = true;
        return std::nullopt;
    }
    return document;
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
        const auto parsed = json::parse(value.get<std::string>(), nullptr, false);
        return parsed.is_number() ? parsed.get<double>() : 0.0;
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
    bool broken = false;
    auto server = ReadJsonObject(_options.dataFolder / SERVER_FILE, broken);
    if (broken) {
        Engine2D::Log::Warning(std::string("Native: ") + SERVER_FILE +
                               " is not a JSON object; the server configuration is empty");
    }
    return server.value_or(json::object());
}

void FirebaseDesktop::LoadState() {
    bool broken = false;
    const auto state = ReadJsonObject(_options.dataFolder / STATE_FILE, broken);
    if (broken) {
        Engine2D::Log::Warning(std::string("Native: ") + STATE_FILE +
                               " cannot be read; starting with nothing fetched");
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
    const auto path = _options.dataFolder / STATE_FILE;
    const auto temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << state.dump();
        if (!out) {
            Engine2D::Log::Warning(std::string("Native: cannot write ") + STATE_FILE);
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        Engine2D::Log::Warning(std::string("Native: cannot replace ") + STATE_FILE + ": " + error.message());
    }
}

} // namespace Native
