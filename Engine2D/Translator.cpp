// Translation tables: loading, lookup with a fallback to the key, and positional formatting.
#include "Engine2D/Translator.h"

#include "Engine2D/Log.h"
#include "Engine2D/Resources.h"

#include <algorithm>
#include <fmt/args.h>
#include <fmt/format.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Engine2D {
namespace {

// Language codes become part of a file path, so only plain codes ("en", "pt-BR") are looked up.
bool IsPlainLanguageCode(const std::string& language) {
    return !language.empty() && language.size() <= 16 &&
           std::all_of(language.begin(), language.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '_';
           });
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

Translator::Translator() : Translator(&Translator::ReadResourceTable) {}

Translator::Translator(TableSource source) : _source(std::move(source)) {}

Translator& Translator::Shared() {
    static Translator shared;
    return shared;
}

std::string Translator::TablePath(const std::string& language) {
    return "Localization/" + language + ".json";
}

std::optional<std::string> Translator::ReadResourceTable(const std::string& language) {
    if (!IsPlainLanguageCode(language)) {
        return std::nullopt;
    }
    for (const auto& root : Resources::DefaultRoots()) {
        if (auto text = ReadFile((root / TablePath(language)).string())) {
            return text;
        }
    }
    return std::nullopt;
}

void Translator::SetLanguage(const std::string& language) {
    std::lock_guard lock(_mutex);
    _language = language;
}

std::string Translator::Language() const {
    std::lock_guard lock(_mutex);
    return _language;
}

bool Translator::LoadTable(const std::string& language, std::string_view json) {
    std::lock_guard lock(_mutex);
    Table& table = _tables[language];
    table.clear();
    const auto document = nlohmann::json::parse(json, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        Log::Error(
            fmt::format("Translation table \"{}\" is not a JSON object of texts; its keys will show as "
                        "they are",
                        language));
        return false;
    }
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) {
            table.emplace(key, value.get<std::string>());
        } else {
            Log::Warning(
                fmt::format("Translation table \"{}\": the value of \"{}\" is not a text", language, key));
        }
    }
    return true;
}

bool Translator::LoadTableFile(const std::string& language, const std::string& path) {
    const auto text = ReadFile(path);
    if (!text) {
        std::lock_guard lock(_mutex);
        _tables[language].clear();
        Log::Error(fmt::format("Translation table \"{}\" cannot be read from {}", language, path));
        return false;
    }
    return LoadTable(language, *text);
}

const Translator::Table& Translator::CurrentTable() {
    if (const auto found = _tables.find(_language); found != _tables.end()) {
        return found->second;
    }
    const auto text = _source ? _source(_language) : std::nullopt;
    if (!text) {
        Log::Error(fmt::format("No translation table for language \"{}\"", _language));
        return _tables[_language];
    }
    LoadTable(_language, *text);
    return _tables[_language];
}

bool Translator::HasKey(const std::string& key) {
    std::lock_guard lock(_mutex);
    return CurrentTable().contains(key);
}

std::string Translator::Translate(const std::string& key, const std::vector<std::string>& args) {
    std::lock_guard lock(_mutex);
    const Table& table = CurrentTable();
    const auto found = table.find(key);
    if (found == table.end()) {
        WarnOnce(key, fmt::format("Missing translation of \"{}\" in \"{}\"", key, _language));
        return key;
    }
    return Format(key, found->second, args);
}

std::string Translator::Format(const std::string& key, const std::string& text,
                               const std::vector<std::string>& args) {
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const auto& arg : args) {
        store.push_back(arg);
    }
    try {
        return fmt::vformat(text, store);
    } catch (const fmt::format_error& error) {
        // A text whose placeholders do not match its arguments still reads better than nothing.
        WarnOnce(key, fmt::format("Translation of \"{}\" in \"{}\" cannot be filled with {} argument(s): {}",
                                  key, _language, args.size(), error.what()));
        return text;
    }
}

void Translator::WarnOnce(const std::string& key, const std::string& message) {
    if (_warned.emplace(_language, key).second) {
        Log::Warning(message);
    }
}

} // namespace Engine2D
