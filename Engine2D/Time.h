// Frame time, game time scaled by the time scale, unscaled time and real time, advanced once per frame.
#pragma once

#include <cstdint>

namespace Engine2D {

class Time {
public:
    // A frame never advances game or unscaled time by more than this, so a long stall (a debugger
    // break, a suspended window) does not make every timer and animation jump to its end at once.
    // Real time always follows the clock.
    static constexpr float MaximumDeltaTime = 0.25F;

    explicit Time(double clockStart) : _clockStart(clockStart), _lastClock(clockStart) {}

    // Starts a frame at clock time `clockNow`; called by the frame loop only.
    void BeginFrame(double clockNow);

    // Game seconds of this frame: the clamped real gap times the time scale (0 while the scale is 0).
    float DeltaTime() const { return _deltaTime; }
    // Seconds of this frame ignoring the time scale (still clamped).
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    // Accumulated game seconds since the engine started; double so long sessions keep precision.
    double GameTime() const { return _gameTime; }
    // Accumulated unscaled seconds since the engine started.
    double UnscaledTime() const { return _unscaledTime; }
    // Clock seconds since the engine started, at the start of this frame.
    double RealTime() const { return _lastClock - _clockStart; }
    // Clock reading at the start of this frame.
    double FrameClock() const { return _lastClock; }

    float TimeScale() const { return _timeScale; }
    // Takes effect from the next frame. Throws std::invalid_argument for a negative or non-finite scale.
    void SetTimeScale(float scale);

    // Frames begun so far; 0 before the first frame.
    std::int64_t FrameCount() const { return _frameCount; }

private:
    double _clockStart;
    double _lastClock;
    double _gameTime = 0.0;
    double _unscaledTime = 0.0;
    float _deltaTime = 0.0F;
    float _unscaledDeltaTime = 0.0F;
    float _timeScale = 1.0F;
    std::int64_t _frameCount = 0;
};

} // namespace Engine2D
