// Device queries backed by the environment and the build.
#include "Engine2D/Device.h"

#include "Engine2D/LinkOpener.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <optional>

namespace Engine2D {
namespace {

// ISO 639 codes are two or three letters; anything else in a locale variable is not a language we know.
bool IsLanguageCode(std::string_view code) {
    // Only lower-case ASCII passes, so LanguageFromLocale lowers the code before asking.
    return code.size() >= 2 && code.size() <= 3 &&
           std::all_of(code.begin(), code.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

std::mutex& LanguageMutex() {
    static std::mutex mutex;
    return mutex;
}

std::optional<std::string>& ChosenLanguage() {
    static std::optional<std::string> language;
    return language;
}

} // namespace

std::string Device::LanguageFromLocale(std::string_view locale) {
    // With no separator the search gives npos and substr keeps the whole name.
    std::string code(locale.substr(0, locale.find_first_of("_-.@")));
    // Lowered by hand for ASCII only, so the result doesn't depend on the C locale in force.
    std::transform(code.begin(), code.end(), code.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return IsLanguageCode(code) ? code : DEFAULT_LANGUAGE;
}

std::string Device::ResolveLanguage(const Environment::Lookup& environment) {
    constexpr std::array<const char*, 3> VARIABLES = {"LC_ALL", "LC_MESSAGES", "LANG"};
    for (const char* name : VARIABLES) {
        if (const auto value = environment(name); value && !value->empty()) {
            // The first non-empty variable decides even when it names no language: LC_ALL=C with
            // LANG=vi_VN gives "en", not "vi".
            return LanguageFromLocale(*value);
        }
    }
    return DEFAULT_LANGUAGE;
}

std::string Device::Language() {
    // Held through the lookup and the copy out, so the environment is resolved at most once and no
    // caller reads the string while SetLanguage replaces it.
    std::lock_guard lock(LanguageMutex());
    if (!ChosenLanguage()) {
        ChosenLanguage() = ResolveLanguage(Environment::Process());
    }
    return *ChosenLanguage();
}

void Device::SetLanguage(std::string_view code) {
    std::lock_guard lock(LanguageMutex());
    // Stored as given, without the checks made on locale names; even an empty code counts as
    // chosen and stops Language() from consulting the environment.
    ChosenLanguage() = std::string(code);
}

std::string Device::AppVersion() {
    return DOMINOES_VERSION;
}

bool Device::OpenLink(std::string_view url) {
    return LinkOpener::CurrentShared()->Open(url);
}

} // namespace Engine2D
