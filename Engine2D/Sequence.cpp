// A timeline of tweens and callbacks that plays as one tween: steps one after another, tracks side by
// side, pauses and calls at set times. Sequences nest and loop like any tween.
#include "Engine2D/Sequence.h"

#include "Engine2D/Log.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine2D {
namespace {

double NonNegative(float seconds) {
    return std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0;
}

} // namespace

bool Sequence::Accepts(const std::shared_ptr<Tween>& tween) {
    if (!tween || tween.get() == this) {
        throw std::invalid_argument("A sequence needs another tween to hold");
    }
    if (!tween->IsFinite()) {
        throw std::invalid_argument("A tween with endless loops cannot be part of a sequence");
    }
    if (tween->_parent != nullptr) {
        throw std::invalid_argument("The tween already belongs to a sequence");
    }
    if (HasStarted()) {
        Log::Warning("Sequence already started: the added tween is ignored");
        return false;
    }
    return true;
}

void Sequence::Place(double start, std::shared_ptr<Tween> tween) {
    tween->_parent = this;
    _lastStart = start;
    SetDuration(std::max(Duration(), start + tween->FullDuration()));
    _items.push_back({start, std::move(tween)});
    _eventsBuilt = false;
}

Sequence& Sequence::Append(std::shared_ptr<Tween> tween) {
    if (Accepts(tween)) {
        Place(Duration(), std::move(tween));
    }
    return *this;
}

Sequence& Sequence::Join(std::shared_ptr<Tween> tween) {
    if (Accepts(tween)) {
        Place(_lastStart, std::move(tween));
    }
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, std::shared_ptr<Tween> tween) {
    if (Accepts(tween)) {
        Place(NonNegative(atSeconds), std::move(tween));
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (HasStarted()) {
        Log::Warning("Sequence already started: the interval is ignored");
        return *this;
    }
    SetDuration(Duration() + NonNegative(seconds));
    _eventsBuilt = false;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    return InsertCallback(static_cast<float>(Duration()), std::move(callback));
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (HasStarted()) {
        Log::Warning("Sequence already started: the callback is ignored");
        return *this;
    }
    const double time = NonNegative(atSeconds);
    const auto after = std::upper_bound(_callbacks.begin(), _callbacks.end(), time,
                                        [](double t, const Callback& c) { return t < c.time; });
    _callbacks.insert(after, {time, std::move(callback)});
    SetDuration(std::max(Duration(), time));
    _eventsBuilt = false;
    return *this;
}

void Sequence::OnStart() {
    // A child's delay or loops may have changed since it was placed; the sequence lasts until its last
    // child ends.
    double end = Duration();
    for (const auto& item : _items) {
        end = std::max(end, item.start + item.tween->FullDuration());
    }
    SetDuration(end);
    // Played backwards the timeline starts at its end, and nothing behind that has happened yet.
    _content = ContentReversed(0) ? end : 0.0;
    _fromInclusive = true;
}

void Sequence::MoveItems(double content, bool forward, bool jump) {
    // Later items win where they touch the same value, so they move last going forward and first going
    // back.
    // A step's callback may kill the sequence; the steps after it then stay where they are.
    const auto count = _items.size();
    for (std::size_t step = 0; step < count && IsActive(); ++step) {
        const Item& item = _items[forward ? step : count - 1 - step];
        if (item.tween->IsActive()) {
            item.tween->GotoFromParent(content - item.start, jump);
        }
    }
}

void Sequence::RunCallbacksBetween(double from, double to, bool forward) {
    const auto fires = [&](double time) {
        if (forward) {
            return (time > from || (_fromInclusive && time == from)) && time <= to;
        }
        return (time < from || (_fromInclusive && time == from)) && time >= to;
    };
    // Indices, not iterators: a callback may not add to a started sequence, but it may kill it.
    const auto count = static_cast<std::ptrdiff_t>(_callbacks.size());
    for (std::ptrdiff_t step = 0; step < count && IsActive(); ++step) {
        const auto& entry = _callbacks[static_cast<std::size_t>(forward ? step : count - 1 - step)];
        if (fires(entry.time)) {
            // The children catch up to the callback's moment first, so it sees the state at its time.
            MoveItems(entry.time, forward, false);
            _fromInclusive = false;
            RunCallback(entry.callback);
        }
    }
}

void Sequence::Render(double content, double /*progress*/, int /*loop*/, bool jump) {
    const bool forward = content >= _content;
    if (!jump) {
        RunCallbacksBetween(_content, content, forward);
    }
    if (IsActive()) {
        MoveItems(content, forward, jump);
    }
    // After a jump the next step starts inclusive, unless the jump went nowhere (a yoyo turning round at
    // the spot whose callbacks just fired).
    _fromInclusive = jump && (content != _content || _fromInclusive);
    _content = content;
}

const std::vector<double>& Sequence::LoopEvents() const {
    if (!_eventsBuilt) {
        _events.clear();
        for (const auto& entry : _callbacks) {
            _events.push_back(entry.time);
        }
        for (const auto& item : _items) {
            item.tween->CollectTimelineEvents(_events, item.start);
        }
        std::sort(_events.begin(), _events.end());
        _eventsBuilt = true;
    }
    return _events;
}

} // namespace Engine2D
