// Native device queries.
#include "Runtime/Core/PlatformImplNative.h"

#include "Runtime/Bridge/JsonReply.h"
#include "Runtime/Bridge/JsonWriter.h"
#include "Runtime/Core/TaskCombinators.h"
#include "Runtime/Core/Utils.h"

#include <vector>

namespace Ovra::Internal {

namespace {

// Answers device queries by calling named messages on the bridge and reading the replies. The
// signature and the view size come from the JSON of a direct call. The connection test instead
// races two coroutines, one waiting for the native reply and one for a timer, and takes the first
// to finish.
Task<bool> FalseAfter(std::int32_t milliseconds) {
    co_await Delay(milliseconds / 1000.0);
    co_return false;
}

Task<bool> ReplyAsBool(Task<std::string> reply) {
    const std::string text = co_await reply;
    co_return Utils::ToBool(text);
}

// Takes the vector by value so that the coroutine frame owns the tasks while it is suspended.
// WhenAny yields the finished task; awaiting that one gives its result.
Task<bool> FirstOf(std::vector<Task<bool>> tasks) {
    const Task<bool> first = co_await WhenAny(tasks);
    const bool result = co_await first;
    co_return result;
}

} // namespace

std::string PlatformImplNative::GetSha1Signature() {
    const std::string reply = _bridge->Call("Platform_getApplicationSignatures",
                                            JsonWriter().String("algorithm", "SHA1").ToString());
    const auto signatures = JsonReply::Parse(reply).Strings("signatures");
    return signatures.empty() ? std::string() : signatures.front();
}

ViewSize PlatformImplNative::GetViewSize() {
    const auto reply = JsonReply::Parse(_bridge->Call("Platform_getViewSize", ""));
    return {reply.Int("width"), reply.Int("height")};
}

Task<bool> PlatformImplNative::TestConnection(const std::string& hostName, float timeOut) {
    const auto milliseconds = static_cast<std::int32_t>(timeOut * 1000.0f);
    // The clock starts before the native call is made. A timeOut of 2.5 becomes 2500 here and a
    // Delay of 2.5 seconds.
    auto timeout = FalseAfter(milliseconds);
    const std::string body = JsonWriter().String("host_name", hostName).Float("time_out", timeOut).ToString();
    auto answer = ReplyAsBool(_bridge->CallAsync("Platform_testConnection", body));
    return FirstOf({timeout, answer});
}

} // namespace Ovra::Internal
