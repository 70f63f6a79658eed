// Opens links outside the game. Only https: and mailto: links are let through, whatever the backend.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine2D {

class LinkOpener {
public:
    virtual ~LinkOpener() = default;

    // True when the link was handed on; a refused link or a failed launch is logged and gives false.
    bool Open(std::string_view url);
    // An https: or mailto: link (scheme in any case) with no NUL byte that would cut it short.
    static bool IsAllowed(std::string_view url);

    // The opener the game uses: the desktop's xdg-open until the program or a test installs another.
    static std::shared_ptr<LinkOpener> CurrentShared();
    static void SetCurrent(std::shared_ptr<LinkOpener> opener);

protected:
    // Called only with allowed links.
    virtual bool Launch(const std::string& url) = 0;
};

} // namespace Engine2D
