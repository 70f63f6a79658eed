// Sound output through SDL_mixer: each voice is a mixer channel playing a clip converted once to the
// device's format (and, for a pitched play, resampled so it plays faster and higher or slower and lower).
#pragma once

#include "Engine2D/AudioDevice.h"

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace Engine2D {

class SdlAudio final : public AudioDevice {
public:
    static constexpr std::int32_t ChannelCount = 16;
    static constexpr std::int32_t SampleRate = 44100;

    // Opens the sound card (one SdlAudio at a time: SDL_mixer has a single output); without one (or with
    // SDL's audio unavailable) says so in one log line and hands back the silent device, so the game goes on
    // without sound.
    static std::shared_ptr<AudioDevice> OpenOrSilent();

    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    Voice Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) override;
    void Stop(Voice voice) override;
    void SetVolume(Voice voice, float volume) override;
    bool IsPlaying(Voice voice) const override;

private:
    struct Format {
        std::int32_t rate = 0;
        std::uint16_t format = 0;
        std::int32_t channels = 0;
    };
    struct Converted {
        std::shared_ptr<const AudioClip> clip;
        float pitch = 1.0f;
        std::vector<std::uint8_t> bytes;
        Mix_Chunk* chunk = nullptr;
    };

    explicit SdlAudio(Format format);
    // The chunk for `clip` at `pitch`, converted on first use; null when SDL cannot convert it.
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip, float pitch);
    void TrimCache();
    bool ChunkInUse(const Mix_Chunk* chunk) const;
    int ChannelOf(Voice voice) const;

    Format _format;
    // Most recently used first.
    std::list<Converted> _cache;
    // The voice each mixer channel last started; a channel reused by a later play ends the earlier voice.
    std::vector<Voice> _channelVoices;
    Voice _nextVoice = 1;
};

} // namespace Engine2D
