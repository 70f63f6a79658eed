// Whether the app is in the foreground: the window backend reports focus and restore, listeners hear it
// on the main thread.
#pragma once

#include <cstdint>
#include <functional>

namespace Engine2D {

class ApplicationFocus {
public:
    using Listener = std::function<void(bool focused)>;
    using ListenerId = std::uint64_t;

    static ListenerId AddListener(Listener listener);
    static void RemoveListener(ListenerId id);
    // The backend's call. Only a change is passed on: a window focused and restored at once is one return.
    static void Notify(bool focused);
    static bool IsFocused();
};

} // namespace Engine2D
