// The link policy shared by every opener, and the current opener.
#include "Engine2D/LinkOpener.h"

#include "Engine2D/Log.h"
#include "Engine2D/XdgLinkOpener.h"

#include <algorithm>
#include <array>
#include <mutex>

namespace Engine2D {
namespace {

// Decides which links may be opened and holds the process-wide opener. Open checks the link
// against the policy first and only then passes it to the subclass's Launch. The current opener is
// read and replaced under a mutex.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
               // Only the text is lowered, so the prefix must be given in lower case.
               return p == (t >= 'A' && t <= 'Z' ? static_cast<char>(t - 'A' + 'a') : t);
           });
}

std::mutex& CurrentOpenerMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<LinkOpener>& CurrentOpener() {
    static std::shared_ptr<LinkOpener> opener = std::make_shared<XdgLinkOpener>();
    return opener;
}

} // namespace

bool LinkOpener::IsAllowed(std::string_view url) {
    constexpr std::array<std::string_view, 2> SCHEMES = {"https:", "mailto:"};
    const bool knownScheme = std::any_of(SCHEMES.begin(), SCHEMES.end(), [&](std::string_view scheme) {
        // Strictly longer, so a bare "https:" is refused while "HTTPS:x" passes.
        return url.size() > scheme.size() && StartsWithIgnoringCase(url, scheme);
    });
    // A NUL would end the link early wherever it is read as a C string.
    return knownScheme && url.find('\0') == std::string_view::npos;
}

bool LinkOpener::Open(std::string_view url) {
    if (!IsAllowed(url)) {
        // The logged text stops at the first NUL; without one, find returns npos and the whole
        // link is kept.
        Log::Warning("Refused to open the link \"" + std::string(url.substr(0, url.find('\0'))) +
                     "\": only https: and mailto: links are opened");
        return false;
    }
    return Launch(std::string(url));
}

std::shared_ptr<LinkOpener> LinkOpener::CurrentShared() {
    std::lock_guard lock(CurrentOpenerMutex());
    return CurrentOpener();
}

void LinkOpener::SetCurrent(std::shared_ptr<LinkOpener> opener) {
    std::lock_guard lock(CurrentOpenerMutex());
    // Null brings back the default opener.
    CurrentOpener() = opener ? std::move(opener) : std::make_shared<XdgLinkOpener>();
}

} // namespace Engine2D
