// A float that tween tests animate through a getter and a setter, counting the writes.
#pragma once

#include "Engine2D/TweenManager.h"

#include <memory>

namespace TestSupport {

struct TweenedValue {
    float value = 0.0f;
    int writes = 0;

    auto Getter() {
        return [this] { return value; };
    }
    auto Setter() {
        return [this](const float& v) {
            value = v;
            ++writes;
        };
    }
    // A linear tween of this value to `end`, started on `manager`.
    std::shared_ptr<Engine2D::TweenProperty<float>> Linear(Engine2D::TweenManager& manager, float end,
                                                           float duration) {
        auto tween = manager.To<float>(Getter(), Setter(), end, duration);
        tween->SetEase(Engine2D::Ease::Linear);
        return tween;
    }
    // The same, held by nobody but the caller: only a sequence it is added to will move it.
    std::shared_ptr<Engine2D::TweenProperty<float>> Detached(float end, float duration) {
        return std::make_shared<Engine2D::TweenProperty<float>>(Getter(), Setter(), end, duration);
    }
};

} // namespace TestSupport
