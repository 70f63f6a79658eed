// Asynchronous call body.
#include "Runtime/Bridge/CallAsyncRequest.h"

#include "Runtime/Bridge/JsonWriter.h"

namespace Ovra::Internal {

// Wraps a call's message and its reply tag in one compact, escaped JSON object.
std::string CallAsyncRequest::ToJson() const {
    return JsonWriter().String("callback_tag", callback_tag).String("message", message).ToString();
}

} // namespace Ovra::Internal
