// Checks and encodings of the links the game opens.
#include "UI/SafeLink.h"

#include "Data/BuildSettings.h"
#include "Engine2D/Device.h"
#include "Engine2D/Log.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace Dominoes::UI {
namespace {

// Vets link text read from build settings before the device is asked to open it. Both Open methods
// follow the same path: Setting fetches the value, the matching check accepts or rejects it, and a
// rejected value is logged and answered with false. An accepted one returns whatever OpenLink
// reports. MailLink encodes the subject and body but inserts the address unchanged, so the address
// must pass IsMailAddress first.
constexpr std::string_view WEB_PREFIX = "https://";

bool IsAsciiLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsHostCharacter(char c) {
    return IsAsciiLetterOrDigit(c) || c == '.' || c == '-';
}

// Only the text is lowered, so the prefix must itself be written in lower case or its capitals
// would never match.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
               return p == (t >= 'A' && t <= 'Z' ? static_cast<char>(t - 'A' + 'a') : t);
           });
}

} // namespace

bool SafeLink::IsWebLink(std::string_view url) {
    if (!StartsWithIgnoringCase(url, WEB_PREFIX)) {
        return false;
    }
    const std::string_view rest = url.substr(WEB_PREFIX.size());
    // The host ends at the first slash, question mark or hash, or at the end of the text when
    // there is none: "a.b/c?d" gives "a.b". A port or a user part stays in the host and fails the
    // character check, since colon and @ are not host characters.
    const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    const bool printable = std::all_of(url.begin(), url.end(), [](char c) {
        // Where char is signed, bytes from 0x80 up are negative and would fail the comparison with
        // 0x20. The cast lets them through in the path, though the host check still refuses them.
        const auto byte = static_cast<unsigned char>(c);
        return byte > 0x20 && byte != 0x7F;
    });
    return printable && !host.empty() && std::all_of(host.begin(), host.end(), IsHostCharacter);
}

bool SafeLink::IsMailAddress(std::string_view address) {
    const auto at = address.find('@');
    // Exactly one @ is accepted, and it cannot come first.
    if (at == std::string_view::npos || at == 0 || address.find('@', at + 1) != std::string_view::npos) {
        return false;
    }
    const std::string_view name = address.substr(0, at);
    const std::string_view host = address.substr(at + 1);
    const bool plainName = std::all_of(name.begin(), name.end(), [](char c) {
        return IsAsciiLetterOrDigit(c) || c == '.' || c == '_' || c == '%' || c == '+' || c == '-';
    });
    const auto dot = host.find('.');
    // The order matters: back() is reached only once a dot has been found, so it is never called
    // on an empty host, which passes the character check because there is nothing to test.
    return plainName && std::all_of(host.begin(), host.end(), IsHostCharacter) &&
           dot != std::string_view::npos && dot > 0 && host.back() != '.';
}

std::string SafeLink::PercentEncode(std::string_view text) {
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        if (IsAsciiLetterOrDigit(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            encoded += c;
        } else {
            // Going through unsigned char keeps a negative char to two hex digits: byte 0xC3
            // becomes %C3 rather than %FFFFFFC3. A space becomes %20.
            encoded += fmt::format("%{:02X}", static_cast<unsigned>(static_cast<unsigned char>(c)));
        }
    }
    return encoded;
}

std::string SafeLink::MailLink(std::string_view address, std::string_view subject, std::string_view body) {
    return "mailto:" + std::string(address) + "?subject=" + PercentEncode(subject) +
           "&body=" + PercentEncode(body);
}

std::string SafeLink::Setting(std::string_view name) {
    try {
        const auto settings = BuildSettings::Current();
        // An absent setting and a runtime_error both come back as an empty string, which neither
        // check accepts, so callers need no separate error path.
        return settings->Has(name) ? settings->Get(name) : std::string();
    } catch (const std::runtime_error&) {
        return {};
    }
}

bool SafeLink::OpenWebSetting(std::string_view name) {
    const std::string url = Setting(name);
    if (!IsWebLink(url)) {
        Engine2D::Log::Warning(fmt::format("The {} setting is {}; nothing is opened", name,
                                           url.empty() ? "empty" : "not an https link"));
        return false;
    }
    return Engine2D::Device::OpenLink(url);
}

bool SafeLink::OpenMailSetting(std::string_view name, std::string_view subject, std::string_view body) {
    const std::string address = Setting(name);
    if (!IsMailAddress(address)) {
        Engine2D::Log::Warning(fmt::format("The {} setting is {}; no mail is opened", name,
                                           address.empty() ? "empty" : "not a mail address"));
        return false;
    }
    return Engine2D::Device::OpenLink(MailLink(address, subject, body));
}

} // namespace Dominoes::UI
