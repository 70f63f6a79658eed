// Looks up player-facing texts by key in per-language tables and fills their {0}, {1} placeholders.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine2D {

class Translator {
public:
    // Returns the JSON text of a language's table, or nothing when the language has none.
    using TableSource = std::function<std::optional<std::string>(const std::string& language)>;

    Translator();
    explicit Translator(TableSource source);

    // The instance every screen translates through.
    static Translator& Shared();

    // Where the built-in tables live, relative to a resource root.
    static std::string TablePath(const std::string& language);
    // Reads "Localization/<language>.json" from the source tree's resources.
    static std::optional<std::string> ReadResourceTable(const std::string& language);

    // Makes `language` current; its table is read from the source the first time it is needed.
    void SetLanguage(const std::string& language);
    std::string Language() const;

    // Replaces a language's table. A table that is not a JSON object of texts is logged and left empty,
    // so every key of that language falls back to itself instead of stopping the game.
    bool LoadTable(const std::string& language, std::string_view json);
    bool LoadTableFile(const std::string& language, const std::string& path);

    bool HasKey(const std::string& key);
    // The text of `key` in the current language with its placeholders filled from `args`; the key itself
    // when the table lacks it (one warning per key and language).
    std::string Translate(const std::string& key, const std::vector<std::string>& args = {});

private:
    using Table = std::map<std::string, std::string, std::less<>>;

    const Table& CurrentTable();
    std::string Format(const std::string& key, const std::string& text, const std::vector<std::string>& args);
    void WarnOnce(const std::string& key, const std::string& message);

    mutable std::recursive_mutex _mutex;
    TableSource _source;
    std::string _language = "en";
    std::map<std::string, Table, std::less<>> _tables;
    std::set<std::pair<std::string, std::string>> _warned;
};

} // namespace Engine2D
