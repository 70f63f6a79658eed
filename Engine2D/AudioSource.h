// A scene object's player of sound: one clip of its own (volume, loop, pitch) plus fire-and-forget
// one-shots, played on the audio device that was current when each started.
#pragma once

#include "Engine2D/AudioClip.h"
#include "Engine2D/AudioDevice.h"
#include "Engine2D/Component.h"

#include <memory>
#include <vector>

namespace Engine2D {

class AudioSource : public Component {
public:
    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    // Takes effect at the next Play; a clip already running keeps going.
    void SetClip(std::shared_ptr<const AudioClip> clip) { _clip = std::move(clip); }

    float Volume() const { return _volume; }
    // Applies at once to everything this source is playing, so a muted track can be brought back
    // without restarting it.
    void SetVolume(float volume);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    float Pitch() const { return _pitch; }
    // Takes effect at the next Play.
    void SetPitch(float pitch) { _pitch = AudioDevice::ClampPitch(pitch); }

    // Plays the clip from its start, cutting off the previous play of it (one-shots go on).
    void Play();
    // Stops the clip (one-shots go on).
    void Stop();
    // Plays `clip` once at this source's volume times `volumeScale`, over whatever else is playing.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
    // The source's own clip is running (one-shots do not count).
    bool IsPlaying() const;

protected:
    // A disabled or destroyed source falls silent.
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct OneShot {
        AudioDevice::Voice voice;
        float volumeScale;
    };
    void StopEverything();
    void ForgetFinishedOneShots();
    // The device of this source's running voices, or the current one when nothing runs.
    AudioDevice& DeviceForNewVoice();

    std::shared_ptr<const AudioClip> _clip;
    float _volume = 1.0f;
    bool _loop = false;
    float _pitch = 1.0f;
    // Voices are stopped on the device that started them, even if another has been installed since.
    std::shared_ptr<AudioDevice> _device;
    AudioDevice::Voice _voice = 0;
    std::vector<OneShot> _oneShots;
};

} // namespace Engine2D
