// The process-wide current audio device and the value ranges every device shares.
#include "Engine2D/AudioDevice.h"

#include "Engine2D/SilentAudioDevice.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace Engine2D {

namespace {

// Keeps one shared device for the whole process behind a mutex, silent at first, and brings
// volumes and pitches into range. The lock covers reading and replacing the pointer, not the use
// of the device.
std::mutex& CurrentMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<AudioDevice>& CurrentDevice() {
    static std::shared_ptr<AudioDevice> device = std::make_shared<SilentAudioDevice>();
    return device;
}

} // namespace

AudioDevice& AudioDevice::Current() {
    // The reference does not keep the device alive; a caller that may outlast the next SetCurrent
    // holds CurrentShared instead.
    return *CurrentShared();
}

std::shared_ptr<AudioDevice> AudioDevice::CurrentShared() {
    std::lock_guard lock(CurrentMutex());
    return CurrentDevice();
}

void AudioDevice::SetCurrent(std::shared_ptr<AudioDevice> device) {
    std::lock_guard lock(CurrentMutex());
    CurrentDevice() = device != nullptr ? std::move(device) : std::make_shared<SilentAudioDevice>();
}

float AudioDevice::ClampVolume(float volume) {
    // NaN is tested first because its comparisons are all false, so clamp could not bring it into
    // range.
    return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

float AudioDevice::ClampPitch(float pitch) {
    return std::isnan(pitch) ? 1.0f : std::clamp(pitch, MinimumPitch, MaximumPitch);
}

} // namespace Engine2D
