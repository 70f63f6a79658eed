// Frame time bookkeeping.
#include "Engine2D/Time.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine2D {

void Time::BeginFrame(double clockNow) {
    // A clock that steps back gives a gap of 0; one that jumps from 10 to 13 adds 0.25 here, while
    // RealTime grows by 3.
    const double gap = std::clamp(clockNow - _lastClock, 0.0, static_cast<double>(MaximumDeltaTime));
    // Never goes back, so the same stretch is not counted twice.
    _lastClock = std::max(clockNow, _lastClock);
    _unscaledDeltaTime = static_cast<float>(gap);
    _deltaTime = _unscaledDeltaTime * _timeScale;
    _unscaledTime += gap;
    _gameTime += gap * static_cast<double>(_timeScale);
    ++_frameCount;
}

void Time::SetTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0.0F) {
        throw std::invalid_argument("Time scale must be a finite value of 0 or more");
    }
    _timeScale = scale;
}

} // namespace Engine2D
