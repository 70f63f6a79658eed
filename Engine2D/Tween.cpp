// A tween: something that changes over time after a start delay, with loops, direction, callbacks, pause
// and a link to an owner's lifetime. Values and sequences derive from it; a TweenManager drives it.
#include "Engine2D/Tween.h"

#include "Engine2D/Log.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

namespace Engine2D {
namespace {

// Float frame times summed miss a float duration by a few of its rounding steps; closer than this (a
// microsecond) counts as there, so a tween never needs an extra near-empty frame to finish.
constexpr double kTimeEpsilon = 1e-6;

} // namespace

Tween& Tween::SetDelay(float seconds) {
    _delay = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0;
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    _ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    _loops = count == INFINITE_LOOPS ? INFINITE_LOOPS : std::max(count, 1);
    _loopType = type;
    return *this;
}

Tween& Tween::SetBackwards(bool backwards) {
    if (backwards == _backwards) {
        return *this;
    }
    _backwards = backwards;
    if (_started && !_complete) {
        // Mirror the play position so the state on screen stays where it is and now heads the other way.
        const double play = std::max(0.0, _elapsed - _delay);
        const double mirrored = IsFinite()
                                    ? _duration * _loops - play
                                    : _playLoop * _duration + (_duration - (play - _playLoop * _duration));
        _elapsed = _delay + std::max(0.0, mirrored);
        _playLoop = LoopAt(std::max(0.0, mirrored));
    }
    return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
    _unscaled = unscaled;
    return *this;
}

Tween& Tween::SetLink(std::weak_ptr<const void> owner) {
    _owner = std::move(owner);
    _hasWeakOwner = true;
    return *this;
}

Tween& Tween::SetLink(std::function<bool()> ownerAlive) {
    _ownerAlive = std::move(ownerAlive);
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    _target = target;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    _onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    _onStepComplete = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (_killed) {
        return;
    }
    if (complete && !_complete) {
        if (_busy) {
            // Called from one of this tween's own callbacks: finish once the current step unwinds.
            _completeWhenIdle = true;
            return;
        }
        if (IsFinite()) {
            Goto(FullDuration(), false);
        } else if (OwnerAlive()) {
            if (!_started) {
                _started = true;
                OnStart();
            }
            RenderPlay(_playLoop, _duration, false);
            Finish();
        }
    }
    _killed = true;
}

double Tween::FullDuration() const {
    return IsFinite() ? _delay + _duration * _loops : std::numeric_limits<double>::infinity();
}

void Tween::Advance(double seconds) {
    if (_killed || _complete || _paused || !std::isfinite(seconds) || seconds < 0.0) {
        return;
    }
    if (seconds == 0.0 && _started) {
        return; // a frozen frame (time scale 0) changes nothing, so it writes nothing
    }
    Goto(_elapsed + seconds, false);
}

bool Tween::OwnerAlive() const {
    if (_hasWeakOwner && _owner.expired()) {
        return false;
    }
    return !_ownerAlive || _ownerAlive();
}

int Tween::LoopAt(double playTime) const {
    if (_duration <= 0.0) {
        return IsFinite() ? _loops - 1 : 0;
    }
    // Clamped as a double first: an endless tween of a short loop left running for months would
    // overflow the count otherwise.
    constexpr double kMostLoops = std::numeric_limits<int>::max() / 2;
    const double loops = std::floor((playTime + kTimeEpsilon) / _duration);
    const auto loop = static_cast<int>(std::clamp(loops, 0.0, kMostLoops));
    return IsFinite() ? std::min(loop, _loops - 1) : loop;
}

bool Tween::ContentReversed(int playLoop) const {
    const int loop = _backwards && IsFinite() ? _loops - 1 - playLoop : playLoop;
    return _backwards != (_loopType == LoopType::Yoyo && loop % 2 == 1);
}

void Tween::RenderPlay(int playLoop, double offset, bool jump) {
    const int loop = _backwards && IsFinite() ? _loops - 1 - playLoop : playLoop;
    const double inLoop = std::clamp(offset, 0.0, _duration);
    const double content = ContentReversed(playLoop) ? _duration - inLoop : inLoop;
    double progress = 0.0;
    if (_duration > 0.0) {
        progress = content / _duration;
    } else {
        progress = ContentReversed(playLoop) ? 0.0 : 1.0;
    }
    Render(content, progress, loop, jump);
}

void Tween::CrossLoopEnd(int playLoop) {
    RenderPlay(playLoop, _duration, false);
    if (!_killed) {
        RunCallback(_onStepComplete);
    }
}

void Tween::Finish() {
    _complete = true;
    RunCallback(_onComplete);
}

void Tween::Goto(double elapsed, bool jump) {
    if (_killed) {
        return;
    }
    if (!OwnerAlive()) {
        _killed = true;
        return;
    }
    elapsed = std::clamp(elapsed, 0.0, FullDuration());
    const bool forward = elapsed >= _elapsed;
    _elapsed = elapsed;
    if (!_started) {
        if (elapsed + kTimeEpsilon < _delay) {
            return;
        }
        _started = true;
        OnStart();
    }
    double play = std::max(0.0, elapsed - _delay);
    const bool reachesEnd = IsFinite() && play + kTimeEpsilon >= _duration * _loops;
    if (reachesEnd) {
        play = _duration * _loops;
        _elapsed = FullDuration();
    }
    if (!forward) {
        _complete = false;
    }
    _busy = true;
    const int target = LoopAt(play);
    while (_playLoop < target && !_killed) {
        if (jump) {
            RenderPlay(_playLoop, _duration, true);
        } else {
            CrossLoopEnd(_playLoop);
        }
        ++_playLoop;
        RenderPlay(_playLoop, 0.0, true);
    }
    while (_playLoop > target && !_killed) {
        RenderPlay(_playLoop, 0.0, jump);
        --_playLoop;
        RenderPlay(_playLoop, _duration, true);
    }
    if (!_killed) {
        RenderPlay(_playLoop, play - _playLoop * _duration, jump);
    }
    if (reachesEnd && forward && !jump && !_killed && !_complete) {
        RunCallback(_onStepComplete);
        if (!_killed) {
            Finish();
        }
    }
    _busy = false;
    if (_completeWhenIdle) {
        _completeWhenIdle = false;
        Kill(true);
    }
}

void Tween::GotoFromParent(double time, bool jump) {
    // A child the parent has not reached yet stays unstarted, so it captures its start values only when
    // its turn comes; one already where it is asked to be is left alone (no needless setter calls).
    const double clamped = std::clamp(time, 0.0, FullDuration());
    if (!_started ? time + kTimeEpsilon < _delay : clamped == _elapsed) {
        return;
    }
    Goto(clamped, jump);
}

const std::vector<double>& Tween::LoopEvents() const {
    static const std::vector<double> none;
    return none;
}

double Tween::LoopEventOffset(int playLoop, double content) const {
    return ContentReversed(playLoop) ? _duration - content : content;
}

void Tween::CollectTimelineEvents(std::vector<double>& out, double offset) const {
    if (!IsFinite()) {
        return;
    }
    const auto& events = LoopEvents();
    for (int loop = 0; loop < _loops; ++loop) {
        const double loopStart = offset + _delay + loop * _duration;
        for (const double content : events) {
            out.push_back(loopStart + LoopEventOffset(loop, content));
        }
        if (_onStepComplete || (loop == _loops - 1 && _onComplete)) {
            out.push_back(loopStart + _duration);
        }
    }
}

std::optional<double> Tween::NextEventInPlay(double playTime) const {
    const auto& events = LoopEvents();
    const auto due = [&](double time) {
        return time > playTime + kTimeEpsilon || (!_started && time >= playTime);
    };
    // Most tweens play once with no event inside: their end is the only one left.
    if (_loops == 1 && events.empty()) {
        return due(_duration) ? std::optional(_duration) : std::nullopt;
    }
    // Loops repeat with a period of two (yoyo), so three loops without an event mean none until the end.
    const int first = LoopAt(std::max(0.0, playTime));
    const int last = IsFinite() ? std::min(_loops - 1, first + 2) : first + 2;
    for (int loop = first; loop <= last; ++loop) {
        std::optional<double> best;
        const double loopStart = loop * _duration;
        for (const double content : events) {
            const double time = loopStart + LoopEventOffset(loop, content);
            if (due(time) && (!best || time < *best)) {
                best = time;
            }
        }
        const double loopEnd = loopStart + _duration;
        if ((_onStepComplete || (IsFinite() && loop == _loops - 1)) && due(loopEnd) &&
            (!best || loopEnd < *best)) {
            best = loopEnd;
        }
        if (best) {
            return best;
        }
    }
    if (IsFinite() && due(_duration * _loops)) {
        return _duration * _loops;
    }
    return std::nullopt;
}

std::optional<double> Tween::TimeToNextEvent() const {
    if (_killed || _complete || _paused) {
        return std::nullopt;
    }
    const auto play = NextEventInPlay(_elapsed - _delay);
    if (!play) {
        return std::nullopt;
    }
    return std::max(0.0, _delay + *play - _elapsed);
}

void Tween::RunCallback(const std::function<void()>& callback) {
    if (!callback) {
        return;
    }
    try {
        // A copy, so a callback that replaces or drops itself does not destroy the code being run.
        auto run = callback;
        run();
    } catch (const std::exception& error) {
        Log::Error(std::string("Tween callback failed: ") + error.what());
    } catch (...) {
        Log::Error("Tween callback failed");
    }
}

} // namespace Engine2D
