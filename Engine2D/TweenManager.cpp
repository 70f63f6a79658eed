// Runs every tween once per frame, in game or unscaled time, and says when the next one is due so a
// headless run can skip the frames in between.
#include "Engine2D/TweenManager.h"

#include "Engine2D/Log.h"

#include <algorithm>
#include <cmath>

namespace Engine2D {
namespace {

double FrameTime(float dt) {
    return std::isfinite(dt) && dt > 0.0f ? dt : 0.0;
}

bool Runs(const Tween& tween) {
    return tween.IsActive() && !tween.IsComplete() && !tween.IsInSequence();
}

void KeepEarliest(std::optional<double>& earliest, std::optional<double> candidate) {
    if (candidate && (!earliest || *candidate < *earliest)) {
        earliest = candidate;
    }
}

} // namespace

class TweenManager::Walk {
public:
    explicit Walk(TweenManager& manager) : _manager(manager) { ++_manager._walks; }
    ~Walk() {
        if (--_manager._walks == 0) {
            _manager.RemoveFinished();
        }
    }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

private:
    TweenManager& _manager;
};

TweenManager& TweenManager::Shared() {
    static TweenManager manager;
    return manager;
}

std::shared_ptr<Sequence> TweenManager::CreateSequence() {
    auto sequence = std::make_shared<Sequence>();
    Add(sequence);
    return sequence;
}

void TweenManager::Add(std::shared_ptr<Tween> tween) {
    if (!tween || tween->_managed) {
        return;
    }
    tween->_managed = true;
    _tweens.push_back(std::move(tween));
}

void TweenManager::Update(float scaledDt, float unscaledDt) {
    if (_updating) {
        Log::Warning("TweenManager::Update called from a tween callback: ignored");
        return;
    }
    _updating = true;
    {
        const Walk walk(*this);
        const double scaled = FrameTime(scaledDt);
        const double unscaled = FrameTime(unscaledDt);
        // By index over the count at the start: callbacks may append, which can move the storage.
        const std::size_t count = _tweens.size();
        for (std::size_t i = 0; i < count; ++i) {
            Tween* tween = _tweens[i].get();
            if (Runs(*tween)) {
                tween->Advance(tween->IsUnscaledTime() ? unscaled : scaled);
            }
        }
    }
    _updating = false;
}

void TweenManager::RemoveFinished() {
    std::erase_if(_tweens, [](const std::shared_ptr<Tween>& tween) {
        if (Runs(*tween)) {
            return false;
        }
        tween->_managed = tween->IsInSequence();
        return true;
    });
}

TweenEventTimes TweenManager::NextEventTime() const {
    TweenEventTimes next;
    for (const auto& tween : _tweens) {
        if (Runs(*tween)) {
            KeepEarliest(tween->IsUnscaledTime() ? next.unscaled : next.game, tween->TimeToNextEvent());
        }
    }
    return next;
}

std::size_t TweenManager::KillTweensOf(const void* target, bool complete) {
    const Walk walk(*this);
    std::size_t killed = 0;
    // By index over the count at the start: completing one may run callbacks that start new tweens,
    // which are not ours to kill.
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        const auto tween = _tweens[i];
        if (tween->Target() == target && Runs(*tween)) {
            tween->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

void TweenManager::KillAll(bool complete) {
    const Walk walk(*this);
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        const auto tween = _tweens[i];
        if (Runs(*tween)) {
            tween->Kill(complete);
        }
    }
}

std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(_tweens.begin(), _tweens.end(), [](const auto& tween) { return Runs(*tween); }));
}

} // namespace Engine2D
