// Translation tables: loading, lookup with a fallback to the key, and positional formatting.
#include "Engine2D/Translator.h"

#include "Engine2D/BoundedJson.h"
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
    // The empty code is refused too, and 16 characters is the longest code let through.
    return !language.empty() && language.size() <= 16 &&
           std::all_of(language.begin(), language.end(), [](char c) {
               // '.' and '/' fail this test, so a code such as "../x" is refused before it can
               // reach TablePath.
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '_';
           });
}

std::optional<std::string> ReadFile(const std::string& path) {
    // The reason for a failed read is dropped here; LoadTableFile logs only the language and the
    // path.
    std::string problem;
    return BoundedJson::ReadFile(path, BoundedJson::DEFAULT_MAX_BYTES, &problem);
}

// fmt allocates whatever a width or precision asks for; no text on a phone's screen needs more than this.
constexpr std::uint64_t MAX_FORMAT_WIDTH = 100;

// The largest width or precision any replacement field asks for ("{0:>12}" asks for 12).
std::uint64_t LargestFormatNumber(std::string_view text) {
    std::uint64_t largest = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A doubled brace is literal text, so both characters are stepped over: "{{0:500}}" opens
        // no field and counts as 0.
        if (text[i] != '{' || (i + 1 < text.size() && text[i + 1] == '{')) {
            i += text[i] == '{' ? 1 : 0;
            continue;
        }
        // Whichever comes first decides: '}' means a plain field like "{0}" with nothing to
        // measure, and neither means an unclosed brace, which ends the scan.
        const std::size_t colon = text.find_first_of(":}", i);
        if (colon == std::string_view::npos || text[colon] == '}') {
            i = colon == std::string_view::npos ? text.size() : colon;
            continue;
        }
        // An unclosed field is read up to the end of the text.
        const std::size_t close = std::min(text.find('}', colon), text.size());
        std::uint64_t number = 0;
        for (std::size_t j = colon + 1; j < close; ++j) {
            const bool digit = text[j] >= '0' && text[j] <= '9';
            // Saturates: only "more than the cap" matters.
            number = digit ? std::min<std::uint64_t>(number * 10 + static_cast<std::uint64_t>(text[j] - '0'),
                                                     MAX_FORMAT_WIDTH + 1)
                           : 0;
            largest = std::max(largest, number);
        }
        i = close;
    }
    return largest;
}

using Texts = std::map<std::string, std::string, std::less<>>;

// Fills `table` from a table's JSON text; why the whole text cannot serve, or nothing. Entries that are not
// texts, or that ask for a huge width, are left out (with a warning each when `warn`).
std::optional<std::string> ParseTable(const std::string& language, std::string_view json, Texts& table,
                                      bool warn = true) {
    std::string problem;
    const auto document = BoundedJson::Parse<nlohmann::json>(json, &problem);
    // Both checks come before the first insertion, so a rejected text leaves `table` as it was
    // passed in.
    if (!document || !document->is_object()) {
        return document ? "it is not a JSON object of texts" : problem;
    }
    for (const auto& [key, value] : document->items()) {
        if (!value.is_string()) {
            if (warn) {
                Log::Warning(fmt::format("Translation table \"{}\": the value of \"{}\" is not a text",
                                         language, key));
            }
        } else if (LargestFormatNumber(value.get_ref<const std::string&>()) > MAX_FORMAT_WIDTH) {
            if (warn) {
                Log::Warning(fmt::format("Translation table \"{}\": the text of \"{}\" asks for a width or "
                                         "precision above {}; left out",
                                         language, key, MAX_FORMAT_WIDTH));
            }
        } else {
            // emplace keeps an entry that is already there, so a caller that wants a replacement
            // must pass an empty table, as LoadTable does by clearing first.
            table.emplace(key, value.get<std::string>());
        }
    }
    return std::nullopt;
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
    // Must come before TablePath, which joins the code into the path unchecked.
    if (!IsPlainLanguageCode(language)) {
        return std::nullopt;
    }
    // A broken table in an earlier root gives way to the built-in one.
    const Resources resources;
    if (resources.FindAll(TablePath(language), {".json"}).empty()) {
        return std::nullopt;
    }
    try {
        // This parse only judges the text: its result is thrown away and its warnings are off,
        // because CurrentTable hands the accepted text to LoadTable, which parses it again and
        // would otherwise log each bad entry twice.
        return resources.LoadText(TablePath(language), [&](const std::string& text) {
            Texts scratch;
            return ParseTable(language, text, scratch, false);
        });
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

void Translator::SetLanguage(const std::string& language) {
    // Only the name changes here, so a language without a table is reported at the first lookup,
    // not by this call.
    std::lock_guard lock(_mutex);
    _language = language;
}

std::string Translator::Language() const {
    std::lock_guard lock(_mutex);
    return _language;
}

bool Translator::LoadTable(const std::string& language, std::string_view json) {
    // CurrentTable calls this while Translate or HasKey already holds the lock, which is why the
    // mutex is recursive; a plain one would deadlock here.
    std::lock_guard lock(_mutex);
    // The entry is created even if parsing then fails, so CurrentTable finds an empty table and
    // does not ask the source again.
    Texts& table = _tables[language];
    table.clear();
    if (const auto problem = ParseTable(language, json, table)) {
        Log::Error(fmt::format(
            "Translation table \"{}\" is not a JSON object of texts ({}); its keys will show as they are",
            language, *problem));
        return false;
    }
    return true;
}

bool Translator::LoadTableFile(const std::string& language, const std::string& path) {
    // The file is read before the lock is taken, so lookups on other threads do not wait for the
    // disk.
    const auto text = ReadFile(path);
    if (!text) {
        std::lock_guard lock(_mutex);
        // A failed read also discards the texts loaded earlier for this language.
        _tables[language].clear();
        Log::Error(fmt::format("Translation table \"{}\" cannot be read from {}", language, path));
        return false;
    }
    return LoadTable(language, *text);
}

// The caller must hold _mutex, and keep it while using the returned reference, since LoadTable
// clears and refills the same table in place.
const Translator::Table& Translator::CurrentTable() {
    if (const auto found = _tables.find(_language); found != _tables.end()) {
        return found->second;
    }
    const auto text = _source ? _source(_language) : std::nullopt;
    if (!text) {
        Log::Error(fmt::format("No translation table for language \"{}\"", _language));
        // Indexing stores an empty table, so the error is logged once and later lookups stop at
        // the search above.
        return _tables[_language];
    }
    // The result can be ignored: after a failure the stored table is empty, and every lookup falls
    // back to its key.
    LoadTable(_language, *text);
    return _tables[_language];
}

// May load the table like Translate does, but an absent key gives no warning.
bool Translator::HasKey(const std::string& key) {
    std::lock_guard lock(_mutex);
    return CurrentTable().contains(key);
}

std::string Translator::Translate(const std::string& key, const std::vector<std::string>& args) {
    std::lock_guard lock(_mutex);
    const Texts& table = CurrentTable();
    const auto found = table.find(key);
    if (found == table.end()) {
        WarnOnce(key, fmt::format("Missing translation of \"{}\" in \"{}\"", key, _language));
        // The key is returned unformatted, so `args` are ignored and any braces in it stay.
        return key;
    }
    return Format(key, found->second, args);
}

std::string Translator::Format(const std::string& key, const std::string& text,
                               const std::vector<std::string>& args) {
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const auto& arg : args) {
        // Every argument is stored as a string, so a numeric format such as "{0:d}" throws and
        // ends in the catch below, as does "{1}" with a single argument. Surplus arguments are
        // simply unused.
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
    // emplace reports true only for a new pair, so the first message wins. Missing keys and failed
    // formatting share this set, and reloading a table does not empty it. Reads _language, so the
    // lock must be held.
    if (_warned.emplace(_language, key).second) {
        Log::Warning(message);
    }
}

} // namespace Engine2D
