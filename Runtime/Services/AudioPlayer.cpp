// Music and effects of the package's player.
#include "Runtime/Services/AudioPlayer.h"

#include "Engine2D/Engine.h"
#include "Engine2D/GameObject.h"

#include <algorithm>
#include <cmath>

namespace Ovra {

namespace {

// Differences below a millionth of the larger magnitude are rounding, not a new value.
bool Approximately(float a, float b) {
    return std::fabs(a - b) < 1e-6f * std::max(std::fabs(a), std::fabs(b));
}

} // namespace

AudioPlayer* AudioPlayer::Instance() {
    if (_sharedInstance == nullptr) {
        auto& graph = Engine2D::Engine::Current().GetSceneGraph();
        Engine2D::GameObject* object = graph.CreateObject("AudioPlayer");
        graph.DontDestroyOnLoad(object);
        _sharedInstance = object->AddComponent<AudioPlayer>();
    }
    return _sharedInstance;
}

void AudioPlayer::Awake() {
    _bgmSource = GetGameObject()->AddComponent<Engine2D::AudioSource>();
    _bgmSource->SetLoop(true);
    _oneShotSfxSource = GetGameObject()->AddComponent<Engine2D::AudioSource>();
    ApplyMusicSwitch();
}

void AudioPlayer::OnDestroy() {
    if (_sharedInstance == this) {
        _sharedInstance = nullptr;
    }
}

void AudioPlayer::SetMusicEnabled(bool value) {
    if (value != _isMusicEnabled) {
        _isMusicEnabled = value;
        ApplyMusicSwitch();
    }
}

void AudioPlayer::SetSoundEnabled(bool value) {
    _isSoundEnabled = value;
}

void AudioPlayer::SetMusicVolume(float value) {
    if (!Approximately(value, _bgmVolume)) {
        _bgmVolume = value;
    }
}

void AudioPlayer::SetSoundVolume(float value) {
    if (!Approximately(value, _sfxVolume)) {
        _sfxVolume = value;
    }
}

void AudioPlayer::PlayMusic(std::shared_ptr<const Engine2D::AudioClip> clip) {
    if (_bgmSource->Clip() == clip) {
        return;
    }
    _bgmSource->SetClip(std::move(clip));
    if (_bgmSource->Clip() == nullptr) {
        _bgmSource->Stop();
        return;
    }
    _bgmSource->Play();
}

void AudioPlayer::PlaySound(std::shared_ptr<const Engine2D::AudioClip> clip, float volume) {
    if (_isSoundEnabled) {
        _oneShotSfxSource->PlayOneShot(std::move(clip), volume);
    }
}

// The engine's sources have no mute of their own: a muted track plays on at volume 0, so enabling music
// again resumes it rather than restarting it.
void AudioPlayer::ApplyMusicSwitch() {
    _bgmSource->SetVolume(_isMusicEnabled ? 1.0f : 0.0f);
}

} // namespace Ovra
