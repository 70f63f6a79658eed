// Reading the build settings and their overrides.
#include "Data/BuildSettings.h"

#include "Engine2D/Log.h"

#include <cctype>
#include <mutex>
#include <optional>

namespace Dominoes {

namespace {

// Reads the build settings from a JSON resource, replaces values from the environment and then
// from the overrides, and holds one shared set for the run. Load hands SettingsProblem to the
// resource reader as its check and then parses with FromJson, so both apply the same rules.
// Replacements never add a name: the resource alone decides which settings exist. The shared set
// and its mutex are function statics, and Current and SetCurrent both take the lock before
// touching it.
std::mutex& CurrentLock() {
    static std::mutex lock;
    return lock;
}

// Returns a reference to the shared pointer itself, so hold CurrentLock while using it.
std::shared_ptr<const BuildSettings>& CurrentSettings() {
    static std::shared_ptr<const BuildSettings> settings;
    return settings;
}

// The settings the game reads by name; a file without one of them cannot serve.
constexpr std::string_view REQUIRED[] = {"app_version",       "native_side",          "connection_probe_host",
                                         "banner_ad_unit",    "interstitial_ad_unit", "rewarded_ad_unit",
                                         "appsflyer_dev_key", "app_store_id",         "adjust_app_token",
                                         "facebook_app_id",   "store_page",           "feedback_address",
                                         "promotion_link"};

// Why a settings file cannot serve, or nothing when it can.
std::optional<std::string> SettingsProblem(const Engine2D::Json& document) {
    try {
        const BuildSettings settings = BuildSettings::FromJson(document);
        for (const std::string_view name : REQUIRED) {
            // Only presence counts: an empty text passes, which connection_probe_host relies on.
            // The first missing name in list order is reported.
            if (!settings.Has(name)) {
                return "it has no setting " + std::string(name);
            }
        }
    } catch (const BuildSettingsError& error) {
        return std::string(error.what());
    }
    return std::nullopt;
}

} // namespace

BuildSettings BuildSettings::FromJson(const Engine2D::Json& document) {
    if (!document.is_object()) {
        throw BuildSettingsError("The build settings are not a JSON object");
    }
    BuildSettings settings;
    for (const auto& [name, value] : document.items()) {
        if (!value.is_string()) {
            throw BuildSettingsError("The build setting " + name + " is not text");
        }
        settings._values[name] = value.get<std::string>();
    }
    return settings;
}

BuildSettings BuildSettings::Load(const Engine2D::Resources& resources,
                                  const Engine2D::Environment::Lookup& environment,
                                  const std::vector<Override>& overrides) {
    Engine2D::Json document;
    try {
        document = resources.LoadJson(RESOURCE, SettingsProblem);
    } catch (const std::runtime_error& error) {
        // Rewraps the reader's error so that callers of Load can catch a single type.
        throw BuildSettingsError(std::string("The build settings cannot be read: ") + error.what());
    }
    BuildSettings settings = FromJson(document);
    // Looks up only names found in the resource, so a variable for an unknown setting is ignored,
    // whereas an unknown name in the overrides throws.
    for (auto& [name, value] : settings._values) {
        if (auto replacement = environment(EnvironmentName(name))) {
            value = std::move(*replacement);
            Engine2D::Log::Info("Build setting " + name + " comes from the environment");
        }
    }
    for (const auto& [name, value] : overrides) {
        settings.Set(name, value);
        Engine2D::Log::Info("Build setting " + name + " comes from the command line");
    }
    return settings;
}

// The caller gets its own shared pointer, so its settings stay alive even if SetCurrent replaces
// them meanwhile.
std::shared_ptr<const BuildSettings> BuildSettings::Current() {
    std::lock_guard lock(CurrentLock());
    if (!CurrentSettings()) {
        throw std::runtime_error("No build settings are loaded");
    }
    return CurrentSettings();
}

void BuildSettings::SetCurrent(std::shared_ptr<const BuildSettings> settings) {
    std::lock_guard lock(CurrentLock());
    CurrentSettings() = std::move(settings);
}

// The reference points into the map: it lasts as long as this object and shows a later Set of the
// same name.
const std::string& BuildSettings::Get(std::string_view name) const {
    const auto found = _values.find(name);
    if (found == _values.end()) {
        throw BuildSettingsError("There is no build setting named " + std::string(name));
    }
    return found->second;
}

void BuildSettings::Set(std::string_view name, std::string value) {
    const auto found = _values.find(name);
    if (found == _values.end()) {
        throw BuildSettingsError("There is no build setting named " + std::string(name));
    }
    found->second = std::move(value);
}

std::string BuildSettings::EnvironmentName(std::string_view name) {
    std::string variable(ENVIRONMENT_PREFIX);
    for (const char c : name) {
        // The cast matters because std::toupper is undefined for negative char values. For
        // example, app_version becomes DOMINOES_SETTING_APP_VERSION.
        variable += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return variable;
}

} // namespace Dominoes
