// Where sound goes: one playing clip is a voice. The program installs a device (SDL_mixer, or the silent
// one when there is no sound card); sources reach it through Current().
#pragma once

#include "Engine2D/AudioClip.h"

#include <cstdint>
#include <memory>

namespace Engine2D {

class AudioDevice {
public:
    // 0 is never a voice: a play that could not start.
    using Voice = std::uint64_t;
    struct VoiceSettings {
        float volume = 1.0f; // 0..1
        float pitch = 1.0f;  // speed and tone together; fixed once the voice starts
        bool loop = false;
    };

    static constexpr float MinimumPitch = 0.1f;
    static constexpr float MaximumPitch = 4.0f;

    virtual ~AudioDevice() = default;

    // Starts `clip` from its beginning; a null clip plays nothing and returns 0.
    virtual Voice Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) = 0;
    // Unknown or finished voices are ignored.
    virtual void Stop(Voice voice) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual bool IsPlaying(Voice voice) const = 0;

    // A silent device until the program installs another; never null.
    static AudioDevice& Current();
    static std::shared_ptr<AudioDevice> CurrentShared();
    // Null puts a fresh silent device in place.
    static void SetCurrent(std::shared_ptr<AudioDevice> device);

    // Volumes outside 0..1 and pitches outside the supported range are brought inside; a NaN volume
    // is silence, a NaN pitch normal speed.
    static float ClampVolume(float volume);
    static float ClampPitch(float pitch);
};

} // namespace Engine2D
