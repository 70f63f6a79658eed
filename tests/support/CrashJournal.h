// The lines a child process under a kill test says on its pipe, and the way stored values are written in
// them: one line per event, words split by spaces, a key and its value as `key=value` with the value's
// type first (`i` integer, `f` float bits in hex, `s` text, `d` deleted) and every byte that could break
// a line escaped as %XX. Only a whole line counts: a kill may cut the last one short.
#pragma once

#include "Engine2D/KeyValueStore.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <utility>
#include <vector>

namespace TestSupport::CrashJournal {

// The key that stands for every key (the store emptied).
inline constexpr std::string_view EVERY_KEY = "*";
inline constexpr std::string_view DELETED = "d";

inline std::string Escape(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= ' ' || byte == '%' || byte == '=' || byte >= 0x7f) {
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", byte);
            out += code;
        } else {
            out += c;
        }
    }
    return out;
}

inline std::string Unescape(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

inline std::string Encode(const Engine2D::KeyValueStore::Value& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
        return "i" + std::to_string(*i);
    }
    if (const auto* f = std::get_if<float>(&value)) {
        char bits[16];
        std::snprintf(bits, sizeof bits, "f%08X", static_cast<unsigned>(std::bit_cast<std::uint32_t>(*f)));
        return bits;
    }
    return "s" + Escape(std::get<std::string>(value));
}

// A stored row as the file holds it: type 0 integer, 1 float (kept as a double), 2 text.
inline std::string EncodeRow(int type, std::int64_t integer, double real, std::string_view text) {
    switch (type) {
    case 0:
        return Encode(Engine2D::KeyValueStore::Value{static_cast<std::int32_t>(integer)});
    case 1:
        return Encode(Engine2D::KeyValueStore::Value{static_cast<float>(real)});
    case 2:
        return Encode(Engine2D::KeyValueStore::Value{std::string(text)});
    default:
        return "?" + std::to_string(type);
    }
}

// Keys and encoded values; DELETED for a key removed, EVERY_KEY for all of them.
using Entries = std::vector<std::pair<std::string, std::string>>;
using Contents = std::map<std::string, std::string>;

inline std::string Words(const Entries& entries) {
    std::string out;
    for (const auto& [key, value] : entries) {
        out += " " + Escape(key) + "=" + value;
    }
    return out;
}

inline Entries ParseEntries(std::istringstream& words) {
    Entries entries;
    std::string word;
    while (words >> word) {
        const auto equals = word.find('=');
        if (equals == std::string::npos) {
            continue;
        }
        entries.emplace_back(Unescape(word.substr(0, equals)), word.substr(equals + 1));
    }
    return entries;
}

inline void Apply(Contents& contents, const Entries& entries) {
    for (const auto& [key, value] : entries) {
        if (key == EVERY_KEY) {
            contents.clear();
        } else if (value == DELETED) {
            contents.erase(key);
        } else {
            contents[key] = value;
        }
    }
}

// One whole line on the pipe in one write, so nothing of another line is mixed into it.
inline void Say(int out, const std::string& line) {
    const std::string text = line + "\n";
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(out, text.data() + done, text.size() - done);
        if (n <= 0) {
            return;
        }
        done += static_cast<std::size_t>(n);
    }
}

} // namespace TestSupport::CrashJournal
