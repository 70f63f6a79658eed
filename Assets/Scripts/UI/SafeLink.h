// The links the game opens from its build settings (store page, promotion, feedback mail), checked
// before they leave the game: a web link must be https, a mail address a plain address, and the mail's
// subject and body are percent-encoded so typed text can never add to the link.
#pragma once

#include <string>
#include <string_view>

namespace Dominoes::UI {

class SafeLink {
public:
    // An https:// link to a host, with no spaces or control characters.
    static bool IsWebLink(std::string_view url);
    // name@host.domain of letters, digits and . _ % + -, nothing that would end the address in a link.
    static bool IsMailAddress(std::string_view address);
    // Every byte but the unreserved letters, digits and - _ . ~ as %XX.
    static std::string PercentEncode(std::string_view text);
    // "mailto:" address "?subject=" subject "&body=" body, the last two percent-encoded.
    static std::string MailLink(std::string_view address, std::string_view subject, std::string_view body);

    // Opens the web link of the build setting `name`; false, with a log line naming the setting (never its
    // value), when there is none or it is not a web link.
    static bool OpenWebSetting(std::string_view name);
    // Opens a mail to the address of the build setting `name`; false, logged likewise, when it is not an
    // address.
    static bool OpenMailSetting(std::string_view name, std::string_view subject, std::string_view body);

private:
    static std::string Setting(std::string_view name);
};

} // namespace Dominoes::UI
