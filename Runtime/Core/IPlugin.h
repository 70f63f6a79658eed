// Marker base of every adapter for one native SDK.
#pragma once

namespace Ovra {

class IPlugin {
public:
    virtual ~IPlugin() = default;
};

} // namespace Ovra
