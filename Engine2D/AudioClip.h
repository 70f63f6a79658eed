// A sound decoded once into 16-bit samples, ready for any audio device to play.
#pragma once

#include "Engine2D/Resources.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine2D {

class AudioClip {
public:
    // Decodes a RIFF/WAVE file of 8-, 16-, 24- or 32-bit integer PCM or 32-bit float samples.
    // Throws std::runtime_error naming `name` when the bytes are not such a file.
    static AudioClip FromWav(std::string name, std::span<const std::uint8_t> bytes);
    // The sound at resource path `path` ("Sound/click"), or null after one error line when it is
    // missing or unreadable: the game goes on silently.
    static std::shared_ptr<const AudioClip> Load(const Resources& resources, std::string_view path);
    // Load through the current engine's resources (the default roots when no engine runs).
    static std::shared_ptr<const AudioClip> Load(std::string_view path);

    AudioClip(std::string name, std::int32_t sampleRate, std::int32_t channels,
              std::vector<std::int16_t> samples);

    const std::string& Name() const { return _name; }
    std::int32_t SampleRate() const { return _sampleRate; }
    std::int32_t Channels() const { return _channels; }
    // Interleaved, `Channels()` values per frame.
    const std::vector<std::int16_t>& Samples() const { return _samples; }
    std::int64_t FrameCount() const { return static_cast<std::int64_t>(_samples.size()) / _channels; }
    // Seconds at normal pitch.
    double Length() const { return static_cast<double>(FrameCount()) / _sampleRate; }

private:
    std::string _name;
    std::int32_t _sampleRate;
    std::int32_t _channels;
    std::vector<std::int16_t> _samples;
};

} // namespace Engine2D
