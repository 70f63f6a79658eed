// WAV decoding with every length and offset checked against the file, and loading by resource path.
#include "Engine2D/AudioClip.h"

#include "Engine2D/Engine.h"
#include "Engine2D/Log.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>

namespace Engine2D {

namespace {

// Turns RIFF/WAVE bytes into interleaved 16-bit samples and keeps decoded clips in a process-wide
// cache. FromWav walks the chunks, lets ParseFormat accept or refuse the format, and then decodes
// sample by sample, throwing on bytes it cannot use. Load finds the file, answers from the cache
// while the file's time and size are unchanged, and otherwise reads and decodes it; an exception
// on the way becomes an error line and a null clip.
constexpr std::uint16_t FormatPcm = 1;
constexpr std::uint16_t FormatFloat = 3;
constexpr std::uint16_t FormatExtensible = 0xFFFE;
constexpr std::int32_t MaxChannels = 8;

struct WavFormat {
    std::uint16_t format = 0;
    std::int32_t channels = 0;
    std::int32_t sampleRate = 0;
    std::int32_t bitsPerSample = 0;
};

// Joins up to four bytes, lowest first: 0x44 0xAC gives 0xAC44, which is 44100. The caller must
// already know that offset + width lies inside the span.
std::uint32_t ReadLe(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t width) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i) {
        value |= static_cast<std::uint32_t>(bytes[offset + i]) << (8 * i);
    }
    return value;
}

[[noreturn]] void Fail(const std::string& name, const std::string& why) {
    throw std::runtime_error("Sound is not a readable WAV file: " + name + ": " + why);
}

WavFormat ParseFormat(const std::string& name, std::span<const std::uint8_t> chunk) {
    // The fields read below end at byte 16.
    if (chunk.size() < 16) {
        Fail(name, "format chunk too short");
    }
    // The sample rate is capped at INT32_MAX before its cast, so a huge value cannot turn
    // negative.
    WavFormat format{static_cast<std::uint16_t>(ReadLe(chunk, 0, 2)),
                     static_cast<std::int32_t>(ReadLe(chunk, 2, 2)),
                     static_cast<std::int32_t>(std::min<std::uint32_t>(ReadLe(chunk, 4, 4), INT32_MAX)),
                     static_cast<std::int32_t>(ReadLe(chunk, 14, 2))};
    // The extensible header carries the real format in the first two bytes of its sub-format GUID.
    if (format.format == FormatExtensible && chunk.size() >= 26) {
        // Two bytes at 24 need a chunk of 26; a shorter one keeps the extensible tag and is
        // refused below as unsupported.
        format.format = static_cast<std::uint16_t>(ReadLe(chunk, 24, 2));
    }
    // Only these pairs pass, so DecodeSample can choose by bit width and needs the format only to
    // tell 32-bit floats from integers.
    const bool integer =
        format.format == FormatPcm && (format.bitsPerSample == 8 || format.bitsPerSample == 16 ||
                                       format.bitsPerSample == 24 || format.bitsPerSample == 32);
    const bool floating = format.format == FormatFloat && format.bitsPerSample == 32;
    if (!integer && !floating) {
        Fail(name, "unsupported sample format");
    }
    // At least one channel also keeps the frame size that FromWav divides by above zero.
    if (format.channels < 1 || format.channels > MaxChannels || format.sampleRate < 1) {
        Fail(name, "bad channel count or sample rate");
    }
    return format;
}

std::int16_t DecodeSample(const WavFormat& format, std::span<const std::uint8_t> data, std::size_t offset) {
    switch (format.bitsPerSample) {
    case 8: // unsigned, centred on 128
        // Byte 0 gives -32768, 128 gives 0 and 255 gives 127 * 256 = 32512.
        return static_cast<std::int16_t>((static_cast<std::int32_t>(data[offset]) - 128) * 256);
    case 16:
        return static_cast<std::int16_t>(ReadLe(data, offset, 2));
    case 24:
        // The lowest byte comes first, so skipping it keeps the upper 16 of 24 bits: 0x123456
        // becomes 0x1234.
        return static_cast<std::int16_t>(ReadLe(data, offset + 1, 2));
    default:
        if (format.format == FormatFloat) {
            const float value = std::bit_cast<float>(ReadLe(data, offset, 4));
            // NaN and infinities become silence, and the clamp keeps the result within -32767 to
            // 32767; 0.5 gives 16383.5, rounded to 16384.
            const float clamped = std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
            return static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
        }
        // The upper half of a 32-bit integer, found two bytes further on.
        return static_cast<std::int16_t>(ReadLe(data, offset + 2, 2));
    }
}

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error("Sound could not be opened: " + file.string());
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Decoded clips by file and name, kept while the file is unchanged: every visit to a scene asks for the
// same sounds, and decoding them again each time is most of what a scene change costs.
struct CachedClip {
    // Time and size together are the file's stamp: a difference in either makes Load decode again
    // and replace the entry.
    std::filesystem::file_time_type written;
    std::uintmax_t size = 0;
    std::shared_ptr<const AudioClip> clip;
};

// Guards the map alone. Reading and decoding run outside it, so two threads that miss together may
// both decode, and the later clip takes the entry.
std::mutex cacheLock;
std::map<std::pair<std::filesystem::path, std::string>, CachedClip> cache;

} // namespace

AudioClip::AudioClip(std::string name, std::int32_t sampleRate, std::int32_t channels,
                     std::vector<std::int16_t> samples)
    : _name(std::move(name)), _sampleRate(sampleRate), _channels(channels), _samples(std::move(samples)) {
    // Positive values keep FrameCount and Length from dividing by zero, and the samples must fill
    // whole frames: 5 samples for 2 channels are refused.
    if (_sampleRate < 1 || _channels < 1 || _samples.size() % static_cast<std::size_t>(_channels) != 0) {
        throw std::invalid_argument("AudioClip: bad sample rate, channel count or sample count: " + _name);
    }
}

AudioClip AudioClip::FromWav(std::string name, std::span<const std::uint8_t> bytes) {
    // The first 12 bytes are the RIFF tag, a size that is not consulted, and the WAVE tag.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        Fail(name, "no RIFF/WAVE header");
    }
    std::optional<WavFormat> format;
    std::span<const std::uint8_t> data;
    bool haveData = false;
    // Each chunk has a four-byte tag, a four-byte size and a body; a tail shorter than 8 bytes is
    // ignored.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::size_t size = ReadLe(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        // A writer that stopped early leaves a data size beyond the end: keep what is there.
        const std::size_t available = std::min(size, bytes.size() - body);
        // A later format chunk replaces an earlier one, while only the first data chunk counts.
        // Their order is free, since decoding waits until the loop is done.
        if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0) {
            format = ParseFormat(name, bytes.subspan(body, available));
        } else if (std::memcmp(bytes.data() + at, "data", 4) == 0 && !haveData) {
            data = bytes.subspan(body, available);
            haveData = true;
        }
        // A 5-byte chunk at 12 has its body at 20 and its successor at 20 + 5 + 1 = 26. Unknown
        // chunks are skipped the same way.
        at = body + available + (available % 2); // chunks are padded to even sizes
    }
    if (!format || !haveData) {
        Fail(name, format ? "no data chunk" : "no format chunk");
    }
    const std::size_t width = static_cast<std::size_t>(format->bitsPerSample / 8);
    const std::size_t frameBytes = width * static_cast<std::size_t>(format->channels);
    // The division drops an incomplete last frame: 10 bytes of 16-bit stereo are 10 / 4 = 2
    // frames.
    const std::size_t frames = data.size() / frameBytes;
    std::vector<std::int16_t> samples;
    samples.reserve(frames * static_cast<std::size_t>(format->channels));
    for (std::size_t offset = 0; offset + width <= frames * frameBytes; offset += width) {
        samples.push_back(DecodeSample(*format, data, offset));
    }
    return AudioClip(std::move(name), format->sampleRate, format->channels, std::move(samples));
}

std::shared_ptr<const AudioClip> AudioClip::Load(const Resources& resources, std::string_view path) {
    try {
        const auto file = resources.FindSound(path);
        std::error_code error;
        // With an error code instead of an exception, a file whose stamp cannot be read is still
        // decoded, just not cached.
        const auto written = std::filesystem::last_write_time(file, error);
        const auto size = error ? 0 : std::filesystem::file_size(file, error);
        // The requested path belongs to the key because the clip carries it as its name.
        auto key = std::make_pair(file, std::string(path));
        if (!error) {
            const std::lock_guard lock(cacheLock);
            if (const auto found = cache.find(key);
                found != cache.end() && found->second.written == written && found->second.size == size) {
                return found->second.clip;
            }
        }
        // The stamp was taken before this read, so a file rewritten in between no longer matches
        // it at the next Load.
        auto clip = std::make_shared<const AudioClip>(FromWav(std::string(path), ReadFile(file)));
        if (!error) {
            const std::lock_guard lock(cacheLock);
            cache[std::move(key)] = CachedClip{written, size, clip};
        }
        return clip;
    } catch (const std::exception& e) {
        // A failed load stores nothing, so the next one tries the file again.
        Log::Error(std::string("Sound unavailable, playing silence instead: ") + e.what());
        return nullptr;
    }
}

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view path) {
    if (Engine::HasCurrent()) {
        return Load(Engine::Current().GetResources(), path);
    }
    return Load(Resources(), path);
}

} // namespace Engine2D
