// The device without output (headless runs, tests, no sound card): it keeps what would be heard, so a
// test can ask which clip played, at what volume, and whether it is still running.
#pragma once

#include "Engine2D/AudioDevice.h"
#include "Engine2D/Clock.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine2D {

class SilentAudioDevice final : public AudioDevice {
public:
    struct PlayRecord {
        Voice voice = 0;
        std::string clip;
        VoiceSettings settings; // as started
    };
    struct VoiceState {
        std::string clip;
        VoiceSettings settings; // volume as it is now
        double startedAt = 0.0;
    };
    // Only the most recent plays are kept, so a long headless run does not grow without end.
    static constexpr std::size_t HistoryLimit = 1024;

    // Voices end when their clip would have finished on `now` (seconds). Without a time source the
    // running engine's clock is used, and with no engine running only Stop ends a voice.
    explicit SilentAudioDevice(std::function<double()> now = {});

    Voice Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) override;
    void Stop(Voice voice) override;
    void SetVolume(Voice voice, float volume) override;
    bool IsPlaying(Voice voice) const override;

    // Oldest first.
    const std::deque<PlayRecord>& Played() const { return _played; }
    std::optional<VoiceState> State(Voice voice) const;
    // The voices still running, in the order they started.
    std::vector<VoiceState> Playing() const;
    void ClearHistory() { _played.clear(); }

private:
    struct Running {
        VoiceState state;
        std::optional<double> endsAt; // none for a loop
    };
    std::optional<double> Now() const;
    bool HasEnded(const Running& running) const;
    void ForgetEnded();

    std::function<double()> _now;
    std::unordered_map<Voice, Running> _voices;
    std::deque<PlayRecord> _played;
    Voice _nextVoice = 1;
};

} // namespace Engine2D
