// Installs a fresh silent audio device as the current one for a test, and puts the previous one back.
#pragma once

#include "Engine2D/AudioClip.h"
#include "Engine2D/AudioDevice.h"
#include "Engine2D/SilentAudioDevice.h"

#include <memory>
#include <string>
#include <vector>

namespace TestSupport {

class ScopedSilentAudio {
public:
    ScopedSilentAudio()
        : _device(std::make_shared<Engine2D::SilentAudioDevice>()),
          _previous(Engine2D::AudioDevice::CurrentShared()) {
        Engine2D::AudioDevice::SetCurrent(_device);
    }
    ~ScopedSilentAudio() { Engine2D::AudioDevice::SetCurrent(_previous); }
    ScopedSilentAudio(const ScopedSilentAudio&) = delete;
    ScopedSilentAudio& operator=(const ScopedSilentAudio&) = delete;

    Engine2D::SilentAudioDevice& operator*() const { return *_device; }
    Engine2D::SilentAudioDevice* operator->() const { return _device.get(); }

private:
    std::shared_ptr<Engine2D::SilentAudioDevice> _device;
    std::shared_ptr<Engine2D::AudioDevice> _previous;
};

// A mono clip of `seconds` at 1000 frames a second, a loud square wave so any output of it is audible.
inline std::shared_ptr<const Engine2D::AudioClip> SquareClip(std::string name, double seconds) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * 1000.0));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = (i / 4) % 2 == 0 ? 12000 : -12000;
    }
    return std::make_shared<const Engine2D::AudioClip>(std::move(name), 1000, 1, std::move(samples));
}

} // namespace TestSupport
