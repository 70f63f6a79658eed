// Records links instead of launching anything.
#include "Engine2D/RecordingLinkOpener.h"

#include "Engine2D/Log.h"

namespace Engine2D {

// Launch appends each link under a mutex and reports success; Links hands out a copy, so the
// caller can read it without the lock.
std::vector<std::string> RecordingLinkOpener::Links() const {
    std::lock_guard lock(_mutex);
    return _links;
}

bool RecordingLinkOpener::Launch(const std::string& url) {
    Log::Info("A link would open here: " + url);
    std::lock_guard lock(_mutex);
    _links.push_back(url);
    return true;
}

} // namespace Engine2D
