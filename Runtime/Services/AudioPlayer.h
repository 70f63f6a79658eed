// The package's own player: one looping music track and one-shot effects, each behind an on/off switch.
#pragma once

#include "Engine2D/AudioClip.h"
#include "Engine2D/AudioSource.h"
#include "Engine2D/Component.h"

#include <memory>

namespace Ovra {

// Not a registered service; reached through Instance().
class AudioPlayer final : public Engine2D::Component {
public:
    // The one player, created on first use on an object "AudioPlayer" of the current engine that survives
    // scene loads.
    static AudioPlayer* Instance();

    bool IsMusicEnabled() const { return _isMusicEnabled; }
    // The music goes silent while disabled and comes back where it is when enabled again.
    void SetMusicEnabled(bool value);
    bool IsSoundEnabled() const { return _isSoundEnabled; }
    // Applies from the next PlaySound.
    void SetSoundEnabled(bool value);

    // Kept for callers; the sources' own levels are not changed by them.
    float MusicVolume() const { return _bgmVolume; }
    void SetMusicVolume(float value);
    float SoundVolume() const { return _sfxVolume; }
    void SetSoundVolume(float value);

    // Starts `clip` as the looping track; the clip already set keeps playing undisturbed. Null stops it.
    void PlayMusic(std::shared_ptr<const Engine2D::AudioClip> clip);
    // Plays `clip` once at `volume` when sound is enabled.
    void PlaySound(std::shared_ptr<const Engine2D::AudioClip> clip, float volume);
    // The switches act as they are set, so there is nothing to bring up to date.
    void UpdateSound() {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ApplyMusicSwitch();

    static inline AudioPlayer* _sharedInstance = nullptr;
    bool _isMusicEnabled = false;
    bool _isSoundEnabled = false;
    float _bgmVolume = 0.0f;
    float _sfxVolume = 0.0f;
    Engine2D::AudioSource* _bgmSource = nullptr;
    Engine2D::AudioSource* _oneShotSfxSource = nullptr;
};

} // namespace Ovra
