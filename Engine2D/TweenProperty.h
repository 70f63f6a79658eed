// A tween of one value reached through a getter and a setter: a float, a vector, a colour, an alpha.
#pragma once

#include "Engine2D/Tween.h"
#include "Engine2D/TweenTraits.h"

#include <functional>
#include <utility>

namespace Engine2D {

template <Tweenable T>
class TweenProperty final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    using Traits = TweenTraits<T>;

    // Prefer TweenManager::To, which also starts it.
    TweenProperty(Getter getter, Setter setter, T end, float duration)
        : Tween(duration), _getter(std::move(getter)), _setter(std::move(setter)), _end(end), _start(end),
          _change(Traits::Subtract(end, end)), _applied(_change) {}

    // `end` is a change added to the value the tween starts from.
    TweenProperty& SetRelative(bool relative) {
        _relative = relative;
        return *this;
    }
    // Relative, and applied as a delta to whatever the value is each frame, so that several blendable
    // tweens of one value (and any other code moving it) add up instead of overwriting each other.
    TweenProperty& SetBlendable(bool blendable) {
        _blendable = blendable;
        _relative = _relative || blendable;
        return *this;
    }
    bool IsRelative() const { return _relative; }
    bool IsBlendable() const { return _blendable; }
    // Captured when the delay ends.
    const T& StartValue() const { return _start; }
    const T& EndValue() const { return _end; }

protected:
    void OnStart() override {
        _start = _getter();
        if (_relative) {
            _change = _end;
            _final = Traits::Add(_start, _change);
        } else {
            _change = Traits::Subtract(_end, _start);
            _final = _end;
        }
        _applied = Traits::Subtract(_change, _change);
    }

    void Render(double /*content*/, double progress, int loop, bool /*jump*/) override {
        const float eased = Evaluate(EaseType(), static_cast<float>(progress));
        const int laps = LoopKind() == LoopType::Incremental ? loop : 0;
        if (_blendable) {
            const T offset = Traits::Add(Traits::Scale(_change, eased), Traits::Scale(_change, float(laps)));
            _setter(Traits::Add(_getter(), Traits::Subtract(offset, _applied)));
            _applied = offset;
        } else if (laps == 0 && eased >= 1.0f) {
            // The end value itself, not start + change, which can miss it by a rounding step.
            _setter(_final);
        } else if (laps == 0 && eased <= 0.0f) {
            _setter(_start);
        } else {
            _setter(Traits::Add(_start, Traits::Scale(_change, eased + float(laps))));
        }
    }

private:
    Getter _getter;
    Setter _setter;
    T _end;
    T _start;
    T _final = _end;
    T _change;
    T _applied;
    bool _relative = false;
    bool _blendable = false;
};

} // namespace Engine2D
