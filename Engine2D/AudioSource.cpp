// Starting, stopping and re-levelling the voices of one source.
#include "Engine2D/AudioSource.h"

#include "Engine2D/Log.h"

#include <algorithm>

namespace Engine2D {

// Starts and stops the voices of one source: the one of its own clip, and a list of one-shots with
// their volume scales. All of them live on the device kept in _device, which DeviceForNewVoice
// exchanges for the current one only when no voice is recorded any more.
void AudioSource::SetVolume(float volume) {
    _volume = AudioDevice::ClampVolume(volume);
    if (_device == nullptr) {
        return;
    }
    _device->SetVolume(_voice, _volume);
    for (const OneShot& shot : _oneShots) {
        // The scale is kept per shot so that a mute can be undone: a scale of 0.5 gives 0.4 at
        // volume 0.8, 0 when muted, and 0.4 again afterwards.
        _device->SetVolume(shot.voice, _volume * shot.volumeScale);
    }
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Log::Warning("AudioSource: cannot play on an inactive or disabled source");
        return;
    }
    // Comes before the clip check, so Play without a clip still ends the previous one.
    Stop();
    if (_clip == nullptr) {
        return;
    }
    _voice = DeviceForNewVoice().Play(_clip, {_volume, _pitch, _loop});
}

void AudioSource::Stop() {
    if (_device != nullptr && _voice != 0) {
        _device->Stop(_voice);
    }
    _voice = 0;
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!IsActiveAndEnabled() || clip == nullptr) {
        return;
    }
    const float scale = AudioDevice::ClampVolume(volumeScale);
    // A voice of 0 did not start and is not recorded.
    if (const AudioDevice::Voice voice =
            DeviceForNewVoice().Play(std::move(clip), {_volume * scale, _pitch, false})) {
        _oneShots.push_back({voice, scale});
    }
}

bool AudioSource::IsPlaying() const {
    return _device != nullptr && _voice != 0 && _device->IsPlaying(_voice);
}

void AudioSource::OnDisable() {
    StopEverything();
}

void AudioSource::OnDestroy() {
    StopEverything();
}

void AudioSource::StopEverything() {
    Stop();
    if (_device != nullptr) {
        for (const OneShot& shot : _oneShots) {
            _device->Stop(shot.voice);
        }
    }
    _oneShots.clear();
}

void AudioSource::ForgetFinishedOneShots() {
    if (_device != nullptr) {
        std::erase_if(_oneShots, [this](const OneShot& shot) { return !_device->IsPlaying(shot.voice); });
    }
}

AudioDevice& AudioSource::DeviceForNewVoice() {
    // Pruned first, so finished one-shots neither pile up nor hold the source to an earlier
    // device.
    ForgetFinishedOneShots();
    if (_device == nullptr || (_voice == 0 && _oneShots.empty())) {
        _device = AudioDevice::CurrentShared();
    }
    return *_device;
}

} // namespace Engine2D
