// A link opener that only remembers what it was asked to open: headless runs and tests.
#pragma once

#include "Engine2D/LinkOpener.h"

#include <mutex>
#include <vector>

namespace Engine2D {

class RecordingLinkOpener final : public LinkOpener {
public:
    // The allowed links in the order they were opened.
    std::vector<std::string> Links() const;

protected:
    bool Launch(const std::string& url) override;

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _links;
};

} // namespace Engine2D
