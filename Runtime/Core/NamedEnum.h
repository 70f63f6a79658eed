// Enumerations whose member names are also their texts: each name is written once, ToString gives it back,
// and SnakeCase spells a name in lower snake case.
#pragma once

#include <array>
#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

namespace Ovra::EnumNames {

// How many names a comma-separated list holds.
constexpr std::size_t Count(std::string_view list) {
    std::size_t count = 1;
    for (const char c : list) {
        count += c == ',' ? 1 : 0;
    }
    return count;
}

// The names of a comma-separated list, in order, without the spaces around them.
template <std::size_t N>
constexpr std::array<std::string_view, N> Split(std::string_view list) {
    std::array<std::string_view, N> names{};
    for (std::size_t i = 0; i < N; ++i) {
        const auto comma = list.find(',');
        auto name = list.substr(0, comma);
        name.remove_prefix(name.find_first_not_of(' '));
        name.remove_suffix(name.size() - 1 - name.find_last_not_of(' '));
        names[i] = name;
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
    }
    return names;
}

template <std::size_t N, class E>
constexpr std::string_view Of(const std::array<std::string_view, N>& names, E value,
                              std::string_view fallback) {
    const auto index = static_cast<std::size_t>(value);
    return index < N ? names[index] : fallback;
}

// "NotInitialized" gives "not_initialized"; a name already in snake case stays as it is.
inline std::string SnakeCase(std::string_view name) {
    std::string text;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (std::isupper(c) != 0 && i > 0) {
            text += '_';
        }
        text += static_cast<char>(std::tolower(c));
    }
    return text;
}

} // namespace Ovra::EnumNames

// The enumeration `Name` numbered from 0 in the order of its members, and its ToString: the member's name,
// or `fallback` for a value outside the enumeration.
#define OVRA_NAMED_ENUM(Name, fallback, ...)                                                                 \
    enum class Name {                                                                                        \
        __VA_ARGS__                                                                                          \
    };                                                                                                       \
    constexpr std::string_view ToString(Name value) {                                                        \
        constexpr auto names =                                                                               \
            ::Ovra::EnumNames::Split<::Ovra::EnumNames::Count(#__VA_ARGS__)>(#__VA_ARGS__);                  \
        return ::Ovra::EnumNames::Of(names, value, fallback);                                                \
    }
