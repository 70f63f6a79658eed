// A timeline of tweens and callbacks that plays as one tween: steps one after another, tracks side by
// side, pauses and calls at set times. Sequences nest and loop like any tween.
#pragma once

#include "Engine2D/Tween.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine2D {

// A sequence's own curve is not used: each step eases itself. Pause, kill or turn round the sequence,
// not its steps.
class Sequence final : public Tween {
public:
    // Prefer TweenManager::CreateSequence, which also starts it.
    Sequence() : Tween(0.0) {}

    // Places `tween` at the current end of the sequence. A tween belongs to one sequence at most, must
    // have finitely many loops and must be set up (delay, loops) before it is added; the sequence
    // drives it from then on, so it no longer runs on its own.
    Sequence& Append(std::shared_ptr<Tween> tween);
    // Starts `tween` together with the tween appended, joined or inserted last.
    Sequence& Join(std::shared_ptr<Tween> tween);
    Sequence& Insert(float atSeconds, std::shared_ptr<Tween> tween);
    // Adds a pause at the end.
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

protected:
    void OnStart() override;
    void Render(double content, double progress, int loop, bool jump) override;
    const std::vector<double>& LoopEvents() const override;

private:
    struct Item {
        double start;
        std::shared_ptr<Tween> tween;
    };
    struct Callback {
        double time;
        std::function<void()> callback;
    };

    bool Accepts(const std::shared_ptr<Tween>& tween);
    void Place(double start, std::shared_ptr<Tween> tween);
    void MoveItems(double content, bool forward, bool jump);
    void RunCallbacksBetween(double from, double to, bool forward);

    std::vector<Item> _items;
    std::vector<Callback> _callbacks; // sorted by time, equal times in the order they were added
    double _lastStart = 0.0;
    double _content = 0.0;
    // Set until the first step and after every jump: a callback at the very spot still fires.
    bool _fromInclusive = true;
    mutable std::vector<double> _events;
    mutable bool _eventsBuilt = false;
};

} // namespace Engine2D
