// Opens links with the desktop's handler, started directly (never through a shell) with the link as its
// one argument.
#pragma once

#include "Engine2D/LinkOpener.h"

namespace Engine2D {

class XdgLinkOpener final : public LinkOpener {
public:
    // `program` is looked up on PATH like a shell would, but no shell is involved.
    explicit XdgLinkOpener(std::string program = "xdg-open") : _program(std::move(program)) {}

protected:
    bool Launch(const std::string& url) override;

private:
    std::string _program;
};

} // namespace Engine2D
