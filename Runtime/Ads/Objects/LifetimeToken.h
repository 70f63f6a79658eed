// Lets an operation that resumes later find out whether the object that started it still exists.
#pragma once

#include <memory>

namespace Ovra::Internal {

class LifetimeToken {
public:
    LifetimeToken() = default;
    LifetimeToken(const LifetimeToken&) = delete;
    LifetimeToken& operator=(const LifetimeToken&) = delete;

    // Expires when the owner goes; check it after every wait before touching the owner.
    std::weak_ptr<const void> Watch() const { return _alive; }

private:
    std::shared_ptr<const void> _alive = std::make_shared<char>(0);
};

} // namespace Ovra::Internal
