// Runs every tween once per frame, in game or unscaled time, and says when the next one is due so a
// headless run can skip the frames in between.
#pragma once

#include "Engine2D/Sequence.h"
#include "Engine2D/Tween.h"
#include "Engine2D/TweenProperty.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace Engine2D {

// Seconds from now, on each clock, until the earliest tween ends or fires a callback.
struct TweenEventTimes {
    std::optional<double> game;
    std::optional<double> unscaled;
};

class TweenManager {
public:
    // The manager the frame loop advances once it is hooked in (Tweens::Manager() hooks it into the
    // current engine on first use; TweenEngineHook::Attach does so explicitly). Tests make their own.
    static TweenManager& Shared();

    TweenManager() = default;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // A tween of a value from what `getter` returns when its delay ends to `end`, started at once.
    template <Tweenable T>
    std::shared_ptr<TweenProperty<T>> To(typename TweenProperty<T>::Getter getter,
                                         typename TweenProperty<T>::Setter setter, T end, float duration) {
        auto tween = std::make_shared<TweenProperty<T>>(std::move(getter), std::move(setter), end, duration);
        Add(tween);
        return tween;
    }
    std::shared_ptr<Sequence> CreateSequence();
    // Starts `tween` on this manager; it first moves on the next Update. Adding one twice does nothing.
    void Add(std::shared_ptr<Tween> tween);

    // Moves every playing tween on by the frame time of its clock. Tweens may be killed or added from
    // callbacks during the update; added ones first move on the next update.
    void Update(float scaledDt, float unscaledDt);
    TweenEventTimes NextEventTime() const;

    // Kills every tween whose target is `target`; returns how many.
    std::size_t KillTweensOf(const void* target, bool complete = false);
    void KillAll(bool complete = false);
    // Tweens still to run or still running (sequence children count with their sequence).
    std::size_t ActiveCount() const;

private:
    // Marks the manager busy for a scope: while any walk over the tweens runs (an update, a kill that
    // runs completion callbacks), none is removed from under it.
    class Walk;
    void RemoveFinished();

    std::vector<std::shared_ptr<Tween>> _tweens;
    int _walks = 0;
    bool _updating = false;
};

} // namespace Engine2D
