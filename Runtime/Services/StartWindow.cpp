// Racing an inner start against the window.
#include "Runtime/Services/StartWindow.h"

#include "Runtime/Core/TaskCombinators.h"
#include "Runtime/Core/TaskExtensions.h"

namespace Ovra::Internal {

namespace {

// Races the given start task against a one-second delay and resumes at the first finisher, without
// looking at which one won.
Task<bool> WindowEnds() {
    co_await Delay(StartWindow::SECONDS);
    co_return true;
}

} // namespace

Task<void> StartWindow::WaitFor(Task<bool> inner) {
    TaskExtensions::Forget(inner);
    std::vector<Task<bool>> racers;
    racers.push_back(inner);
    // WindowEnds returns a bool only to share the vector's element type.
    racers.push_back(WindowEnds());
    co_await WhenAny(racers);
}

} // namespace Ovra::Internal
