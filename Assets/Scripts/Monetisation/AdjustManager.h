// The game's Adjust front: starts the attribution plugin in production with the build's app token.
#pragma once

#include "Runtime/Services/IAdjust.h"

#include <memory>
#include <string>

namespace Dominoes {

class AdjustManager {
public:
    static AdjustManager& GetInstacce();

    // Needs the plugins initialised; a later call does nothing.
    void Initialize();
    // Ignored before Initialize.
    void SetPushToken(const std::string& yourToken);
    // Forgets the plugin (the end of a run, or a test).
    void Reset() { plugin.reset(); }

private:
    std::shared_ptr<Ovra::IAdjust> plugin;
};

} // namespace Dominoes
