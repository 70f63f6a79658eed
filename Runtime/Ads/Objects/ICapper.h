// A pacing gate: capped for a while after `Cap`, or while locked.
#pragma once

namespace Ovra {

class ICapper {
public:
    virtual ~ICapper() = default;
    virtual bool IsCapped() = 0;
    virtual void Cap() = 0;
    virtual void Lock() = 0;
    virtual void Unlock() = 0;
};

} // namespace Ovra
