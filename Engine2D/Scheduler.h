// Runs timed routines and delayed calls in the frame loop's routine step, in game time unless unscaled.
#pragma once

#include "Engine2D/DelayedCalls.h"
#include "Engine2D/Routine.h"
#include "Engine2D/Time.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Engine2D {

// Names one started routine; stays valid (and harmless) after the routine ends.
struct RoutineHandle {
    std::uint64_t id = 0;
    bool Valid() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class Scheduler {
public:
    explicit Scheduler(const Time& time);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs `routine` at once up to its first wait. `owner` groups routines for StopAll (a component).
    RoutineHandle Start(Routine routine, const void* owner = nullptr);
    // Destroys the routine's frame (its locals are released); safe from inside the routine itself.
    // Returns whether it was still running.
    bool Stop(RoutineHandle handle);
    void StopAll(const void* owner);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t RunningCount() const;

    DelayedCalls& Delayed() { return _delayed; }
    const DelayedCalls& Delayed() const { return _delayed; }

    // The frame loop's routine step: resumes every routine whose wait is over (those that start or
    // suspend during the step wait at least for the next frame), then runs due delayed calls.
    void RunDue();

    // Earliest pending wake-up, so a headless run can jump the clock straight to it.
    struct NextWake {
        std::optional<double> gameTime;
        std::optional<double> realTime;
        bool nextFrame = false; // a frame wait or a condition: needs every frame
    };
    NextWake Next() const;

private:
    struct Entry;
    Entry* Find(RoutineHandle handle) const;
    bool IsReady(Entry& entry);
    void Resume(Entry& entry);
    void Arm(Entry& entry);
    static void Release(Entry& entry);

    const Time* _time;
    DelayedCalls _delayed;
    std::vector<std::unique_ptr<Entry>> _entries;
    std::uint64_t _nextId = 1;
    bool _running = false;
};

} // namespace Engine2D
