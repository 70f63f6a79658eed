// Foreground listeners.
#include "Engine2D/ApplicationFocus.h"

#include <map>

namespace Engine2D {

namespace {

// Holds the focus flag and the listeners in one static state, created on first use. Notify
// compares the reported focus with the stored one and, only on a change, calls the listeners in
// the order they were added. There is no lock, so all calls belong on one thread.
struct FocusState {
    std::map<ApplicationFocus::ListenerId, ApplicationFocus::Listener> listeners;
    ApplicationFocus::ListenerId next = 1;
    bool focused = true;
};

FocusState& State() {
    static FocusState state;
    return state;
}

} // namespace

ApplicationFocus::ListenerId ApplicationFocus::AddListener(Listener listener) {
    // Ids count up from 1 and are not reused, so removing by an old id cannot hit a newer
    // listener.
    const auto id = State().next++;
    State().listeners.emplace(id, std::move(listener));
    return id;
}

void ApplicationFocus::RemoveListener(ListenerId id) {
    State().listeners.erase(id);
}

void ApplicationFocus::Notify(bool focused) {
    if (State().focused == focused) {
        return;
    }
    // Stored before the calls, so a listener that asks IsFocused gets the new value.
    State().focused = focused;
    // A copy: a listener may remove itself.
    const auto listeners = State().listeners;
    // A listener removed by an earlier one in this round is still called, and one added during it
    // waits for the next change.
    for (const auto& [id, listener] : listeners) {
        listener(focused);
    }
}

bool ApplicationFocus::IsFocused() {
    return State().focused;
}

} // namespace Engine2D
