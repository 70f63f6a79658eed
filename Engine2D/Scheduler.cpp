// Routine bookkeeping: start, wait, resume, stop.
#include "Engine2D/Scheduler.h"

#include "Engine2D/Log.h"

#include <algorithm>
#include <exception>
#include <string>

namespace Engine2D {

namespace {
// Game time accumulates frame gaps; without a little slack a 1 s wait could miss its frame by 1e-16.
constexpr double DueSlack = 1e-6;

// A negative or NaN wait is no wait (a NaN due time would never come); infinity waits for ever.
double NonNegative(double seconds) {
    // Every comparison with NaN is false, so NaN falls through to 0.0; std::max(seconds, 0.0)
    // would hand the NaN back.
    return seconds > 0.0 ? seconds : 0.0;
}

void LogFailure(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine failed: ") + e.what());
    } catch (...) {
        Log::Error("Routine failed: unknown exception");
    }
}
} // namespace

// One started routine and the wait it is suspended on. Entries live on the heap, so an Entry& held
// during a resume survives growth of _entries when the routine starts another. A finished entry
// keeps its slot until RunDue sweeps it.
struct Scheduler::Entry {
    std::uint64_t id = 0;
    const void* owner = nullptr;
    Routine routine;
    RoutineWait::Kind kind = RoutineWait::Kind::NextFrame;
    double due = 0.0;
    std::function<bool()> condition;
    std::int64_t suspendedFrame = 0;
    bool running = false;
    bool finished = false;
};

Scheduler::Scheduler(const Time& time) : _time(&time), _delayed(time) {}

// Loops here index the entries: a routine's locals, destroyed on release, may start another routine.
Scheduler::~Scheduler() {
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        Release(*_entries[i]);
    }
}

RoutineHandle Scheduler::Start(Routine routine, const void* owner) {
    if (!routine.Valid() || routine.Done()) {
        return {};
    }
    auto entry = std::make_unique<Entry>();
    entry->id = _nextId++;
    entry->owner = owner;
    entry->routine = std::move(routine);
    // Resume continues through the root promise's innermost handle, so it has to point at the
    // routine itself before the first resume.
    entry->routine._handle.promise().innermost = entry->routine._handle;
    Entry& started = *entry;
    // Listed before the first resume, so that Stop and StopAll can already find the routine from
    // inside its own body.
    _entries.push_back(std::move(entry));
    Resume(started);
    return RoutineHandle{started.id};
}

Scheduler::Entry* Scheduler::Find(RoutineHandle handle) const {
    for (const auto& entry : _entries) {
        if (entry->id == handle.id && !entry->finished) {
            return entry.get();
        }
    }
    return nullptr;
}

bool Scheduler::Stop(RoutineHandle handle) {
    Entry* entry = handle.Valid() ? Find(handle) : nullptr;
    if (entry == nullptr) {
        return false;
    }
    // Marked before the release, so a second Stop made while the locals are destroyed finds
    // nothing and returns false. A running routine cannot have its frame destroyed under it;
    // Resume releases it once control comes back.
    entry->finished = true;
    if (!entry->running) {
        Release(*entry);
    }
    return true;
}

void Scheduler::StopAll(const void* owner) {
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        // A null owner matches the routines started without one.
        if (_entries[i]->owner == owner && !_entries[i]->finished) {
            Stop(RoutineHandle{_entries[i]->id});
        }
    }
}

bool Scheduler::IsRunning(RoutineHandle handle) const {
    return handle.Valid() && Find(handle) != nullptr;
}

std::size_t Scheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(), [](const auto& entry) { return !entry->finished; }));
}

void Scheduler::Release(Entry& entry) {
    entry.finished = true;
    entry.condition = nullptr;
    // Moved out first: the frame's locals may stop other routines while they are destroyed.
    Routine dead = std::move(entry.routine);
}

void Scheduler::Resume(Entry& entry) {
    entry.running = true;
    auto& rootPromise = entry.routine._handle.promise();
    rootPromise.innermost.resume();
    entry.running = false;
    // Tested before Done(), so a routine that was stopped and then threw is dropped without a log
    // entry.
    if (entry.finished) {
        Release(entry); // stopped from inside
        return;
    }
    if (entry.routine.Done()) {
        // The failure lives in the promise, which goes away with the frame, so it is logged before
        // Release.
        if (rootPromise.failure) {
            LogFailure(rootPromise.failure);
        }
        Release(entry);
        return;
    }
    Arm(entry);
}

// Copies the wait the routine has just left in its promise into the entry, turning a duration into
// a point in time: 2 seconds asked for at game time 10 gives a due time of 12.
void Scheduler::Arm(Entry& entry) {
    RoutineWait& wait = entry.routine._handle.promise().wait;
    entry.kind = wait.kind;
    entry.suspendedFrame = _time->FrameCount();
    entry.condition = std::move(wait.condition);
    wait.condition = nullptr;
    switch (wait.kind) {
    case RoutineWait::Kind::GameSeconds:
        entry.due = _time->GameTime() + NonNegative(wait.seconds);
        break;
    case RoutineWait::Kind::RealSeconds:
        entry.due = _time->RealTime() + NonNegative(wait.seconds);
        break;
    default:
        entry.due = 0.0;
        break;
    }
}

bool Scheduler::IsReady(Entry& entry) {
    // The frame test makes even a zero-second wait last a frame: suspended in frame 7, it is ready
    // in frame 8 at the earliest.
    if (entry.finished || entry.running || _time->FrameCount() <= entry.suspendedFrame) {
        return false;
    }
    switch (entry.kind) {
    case RoutineWait::Kind::NextFrame:
        return true;
    case RoutineWait::Kind::GameSeconds:
        return _time->GameTime() + DueSlack >= entry.due;
    case RoutineWait::Kind::RealSeconds:
        return _time->RealTime() + DueSlack >= entry.due;
    case RoutineWait::Kind::Condition:
        try {
            return entry.condition();
        } catch (...) {
            // A condition that throws ends its routine; otherwise it would throw again on each
            // later frame.
            LogFailure(std::current_exception());
            Release(entry);
            return false;
        }
    }
    return false;
}

void Scheduler::RunDue() {
    // A routine may call RunDue itself. The nested call skips the loop and the sweep, which would
    // shift the indices under the outer loop, and runs only the delayed calls.
    if (!_running) {
        _running = true;
        // Fixed up front: routines started during the step are appended past it and have already
        // run to their first wait.
        const std::size_t count = _entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            Entry& entry = *_entries[i];
            if (IsReady(entry)) {
                Resume(entry);
            }
        }
        // An entry can be finished yet running when a routine resumed by Start stops itself and
        // then calls RunDue; Resume still needs it.
        std::erase_if(_entries, [](const auto& entry) { return entry->finished && !entry->running; });
        _running = false;
    }
    _delayed.RunDue();
}

Scheduler::NextWake Scheduler::Next() const {
    NextWake wake;
    for (const auto& entry : _entries) {
        if (entry->finished) {
            continue;
        }
        switch (entry->kind) {
        case RoutineWait::Kind::GameSeconds:
            // value_or makes the first due time its own minimum; dues of 5.0 and then 3.5 leave
            // 3.5. A wait without end reports infinity, not an empty value.
            wake.gameTime = std::min(wake.gameTime.value_or(entry->due), entry->due);
            break;
        case RoutineWait::Kind::RealSeconds:
            wake.realTime = std::min(wake.realTime.value_or(entry->due), entry->due);
            break;
        default:
            wake.nextFrame = true;
            break;
        }
    }
    if (const auto delayed = _delayed.NextDue()) {
        wake.gameTime = std::min(wake.gameTime.value_or(*delayed), *delayed);
    }
    return wake;
}

} // namespace Engine2D
