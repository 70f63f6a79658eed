// Voices without output, timed on the engine's clock so one-shots end when their sound would.
#include "Engine2D/SilentAudioDevice.h"

#include "Engine2D/Engine.h"

#include <algorithm>

namespace Engine2D {

// Keeps a table of the voices that would be sounding and works out from a clock when each one-shot
// is over. Play stores the end time and the queries compare it with the present, so an ended voice
// reads as stopped at once, while its entry stays until a later Play or a Stop removes it.
SilentAudioDevice::SilentAudioDevice(std::function<double()> now) : _now(std::move(now)) {}

// The injected clock wins over the engine's. With neither there is no time at all, which callers
// must keep apart from time 0.
std::optional<double> SilentAudioDevice::Now() const {
    if (_now) {
        return _now();
    }
    if (Engine::HasCurrent()) {
        return Engine::Current().GetClock().Now();
    }
    return std::nullopt;
}

bool SilentAudioDevice::HasEnded(const Running& running) const {
    if (!running.endsAt) {
        return false;
    }
    const std::optional<double> now = Now();
    return now && *now >= *running.endsAt;
}

void SilentAudioDevice::ForgetEnded() {
    std::erase_if(_voices, [this](const auto& entry) { return HasEnded(entry.second); });
}

AudioDevice::Voice SilentAudioDevice::Play(std::shared_ptr<const AudioClip> clip,
                                           const VoiceSettings& settings) {
    if (clip == nullptr) {
        return 0;
    }
    ForgetEnded();
    const VoiceSettings clamped{ClampVolume(settings.volume), ClampPitch(settings.pitch), settings.loop};
    const double startedAt = Now().value_or(0.0);
    Running running{{clip->Name(), clamped, startedAt}, std::nullopt};
    if (!clamped.loop && Now()) {
        // A 3 s clip at pitch 1.5 ends 2 s after its start. A voice started without a clock gets
        // no end and runs until Stop, even if an engine appears later.
        running.endsAt = startedAt + clip->Length() / clamped.pitch;
    }
    // Handles count up from 1, so the 0 returned for a null clip names no voice.
    const Voice voice = _nextVoice++;
    _voices.emplace(voice, std::move(running));
    _played.push_back({voice, clip->Name(), clamped});
    if (_played.size() > HistoryLimit) {
        _played.pop_front();
    }
    return voice;
}

void SilentAudioDevice::Stop(Voice voice) {
    _voices.erase(voice);
}

void SilentAudioDevice::SetVolume(Voice voice, float volume) {
    if (auto found = _voices.find(voice); found != _voices.end()) {
        found->second.state.settings.volume = ClampVolume(volume);
    }
}

bool SilentAudioDevice::IsPlaying(Voice voice) const {
    const auto found = _voices.find(voice);
    return found != _voices.end() && !HasEnded(found->second);
}

std::optional<SilentAudioDevice::VoiceState> SilentAudioDevice::State(Voice voice) const {
    if (!IsPlaying(voice)) {
        return std::nullopt;
    }
    return _voices.at(voice).state;
}

std::vector<SilentAudioDevice::VoiceState> SilentAudioDevice::Playing() const {
    std::vector<std::pair<Voice, VoiceState>> running;
    for (const auto& [voice, entry] : _voices) {
        if (!HasEnded(entry)) {
            running.emplace_back(voice, entry.state);
        }
    }
    // The map has no order of its own; handles grow with each Play, so sorting by them gives the
    // start order.
    std::ranges::sort(running, {}, &std::pair<Voice, VoiceState>::first);
    std::vector<VoiceState> states;
    for (auto& entry : running) {
        states.push_back(std::move(entry.second));
    }
    return states;
}

} // namespace Engine2D
