// The body of an asynchronous call: where to reply, and the call's own message.
#pragma once

#include <string>

namespace Ovra::Internal {

struct CallAsyncRequest {
    std::string callback_tag;
    std::string message;

    std::string ToJson() const;
};

} // namespace Ovra::Internal
