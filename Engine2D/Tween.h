// A tween: something that changes over time after a start delay, with loops, direction, callbacks, pause
// and a link to an owner's lifetime. Values and sequences derive from it; a TweenManager drives it.
#pragma once

#include "Engine2D/Ease.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Engine2D {

class Sequence;

enum class LoopType {
    Restart,     // every loop runs from the start again
    Yoyo,        // every other loop runs backwards
    Incremental, // every loop continues from where the previous one ended
};

class Tween : public std::enable_shared_from_this<Tween> {
public:
    static constexpr int INFINITE_LOOPS = -1;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    // `count` loops (at least 1), or INFINITE_LOOPS for a tween that only ends when killed.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // Runs from the end state to the start state. Set before the tween starts, it makes the tween jump to
    // its end and play back; set while it runs, it turns the tween around where it is.
    Tween& SetBackwards(bool backwards);
    // Unscaled tweens keep running while the game's time scale is 0 (pause screens, ads).
    Tween& SetUnscaledTime(bool unscaled);
    // The tween dies, untouched and without callbacks, as soon as its owner is gone.
    Tween& SetLink(std::weak_ptr<const void> owner);
    Tween& SetLink(std::function<bool()> ownerAlive);
    // An identity for KillTweensOf: usually the object whose value is tweened.
    Tween& SetTarget(const void* target);
    Tween& OnComplete(std::function<void()> callback);
    // Runs at the end of every loop, the last one included.
    Tween& OnStepComplete(std::function<void()> callback);

    void Pause() { _paused = true; }
    void Play() { _paused = false; }
    // Stops the tween for good. With `complete` it first jumps to its end state and runs its callbacks.
    void Kill(bool complete = false);

    bool IsActive() const { return !_killed; }
    bool IsPlaying() const { return !_killed && !_paused && !_complete; }
    bool IsComplete() const { return _complete; }
    bool IsPaused() const { return _paused; }
    bool IsBackwards() const { return _backwards; }
    bool IsUnscaledTime() const { return _unscaled; }
    bool IsInSequence() const { return _parent != nullptr; }
    const void* Target() const { return _target; }
    Ease EaseType() const { return _ease; }
    LoopType LoopKind() const { return _loopType; }
    int Loops() const { return _loops; }
    // One loop, in seconds.
    double Duration() const { return _duration; }
    // Delay plus every loop; infinite for endless loops.
    double FullDuration() const;
    // Time played so far, delay included.
    double Elapsed() const { return _elapsed; }

    // Moves the tween on by `seconds` of its own time. Its manager does this every frame; a tween in a
    // sequence is moved by the sequence instead (pause, play and advance the sequence, not its steps).
    void Advance(double seconds);
    // Seconds of its own time until this tween next ends a loop with a callback, completes or fires a
    // callback inside it; empty when nothing is due (paused, killed, endless without callbacks).
    std::optional<double> TimeToNextEvent() const;

protected:
    explicit Tween(double duration) : _duration(duration > 0.0 ? duration : 0.0) {}

    // Called once, when the delay is over: captures start values.
    virtual void OnStart() {}
    // Shows the state `content` seconds into loop `loop` (0..Duration(); `progress` is the same as a
    // fraction, 1 for an empty loop that has run). `jump` moves there without firing what lies between.
    virtual void Render(double content, double progress, int loop, bool jump) = 0;
    // Sorted times inside one loop (0..Duration()) at which something fires, beyond the loop's end.
    virtual const std::vector<double>& LoopEvents() const;

    void SetDuration(double seconds) { _duration = seconds > 0.0 ? seconds : 0.0; }
    bool HasStarted() const { return _started; }
    bool IsFinite() const { return _loops != INFINITE_LOOPS; }
    // Runs a user callback; a throwing callback is logged so the other tweens still run.
    static void RunCallback(const std::function<void()>& callback);

private:
    friend class Sequence;
    friend class TweenManager;

    // For a parent sequence: moves this child to `time` of the parent's timeline measured from where the
    // child was placed.
    void GotoFromParent(double time, bool jump);
    // Appends, at `offset` in a parent's time, every moment this finite child fires something.
    void CollectTimelineEvents(std::vector<double>& out, double offset) const;
    void Goto(double elapsed, bool jump);
    bool OwnerAlive() const;
    int LoopAt(double playTime) const;
    bool ContentReversed(int playLoop) const;
    void RenderPlay(int playLoop, double offset, bool jump);
    void CrossLoopEnd(int playLoop);
    void Finish();
    std::optional<double> NextEventInPlay(double playTime) const;
    double LoopEventOffset(int playLoop, double content) const;

    double _duration;
    double _delay = 0.0;
    double _elapsed = 0.0;
    int _loops = 1;
    int _playLoop = 0;
    LoopType _loopType = LoopType::Restart;
    // Motions that slow into place read as natural; a tween that needs another curve says so.
    Ease _ease = Ease::OutQuad;
    bool _backwards = false;
    bool _unscaled = false;
    bool _paused = false;
    bool _killed = false;
    bool _complete = false;
    bool _started = false;
    bool _busy = false;
    bool _completeWhenIdle = false;
    bool _hasWeakOwner = false;
    std::weak_ptr<const void> _owner;
    std::function<bool()> _ownerAlive;
    const void* _target = nullptr;
    Sequence* _parent = nullptr;
    std::function<void()> _onComplete;
    std::function<void()> _onStepComplete;
    bool _managed = false; // held by a manager, or by a sequence one will drop it for
};

} // namespace Engine2D
