// WAV writing: a canonical 44-byte RIFF header followed by little-endian 16-bit samples.
#include "Wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>

namespace AssetGen {
namespace {

// Shapes buffers of float samples and stores them as WAV files. Normalise and Taper change a
// buffer in place, while SaveWav only reads it and writes the header and then the samples through
// the two byte helpers. These split values with shifts, low byte first, so the file is the same
// whatever the byte order of the machine.
void Put16(std::ofstream& out, std::uint16_t value) {
    const char bytes[2] = {static_cast<char>(value & 0xFFU), static_cast<char>(value >> 8U)};
    out.write(bytes, 2);
}

void Put32(std::ofstream& out, std::uint32_t value) {
    Put16(out, static_cast<std::uint16_t>(value & 0xFFFFU));
    Put16(out, static_cast<std::uint16_t>(value >> 16U));
}

} // namespace

void Normalise(Samples& samples, float peak) {
    float loudest = 0.0F;
    for (float s : samples) {
        loudest = std::max(loudest, std::abs(s));
    }
    // Skips silence, which would divide by zero. Otherwise samples 0.5 and -2.0 with peak 0.8
    // become 0.2 and -0.8.
    if (loudest > 0.0F) {
        for (float& s : samples) {
            s *= peak / loudest;
        }
    }
}

void Taper(Samples& samples, float seconds) {
    // Capping at half the buffer keeps the two ramps from overlapping. An empty buffer gives
    // length 0, so the loop never runs.
    const std::size_t length = std::min(samples.size() / 2, static_cast<std::size_t>(seconds * SAMPLE_RATE));
    for (std::size_t i = 0; i < length; ++i) {
        const float gain = 0.5F - 0.5F * std::cos(std::numbers::pi_v<float> * static_cast<float>(i) /
                                                  static_cast<float>(length));
        samples[i] *= gain;
        samples[samples.size() - 1 - i] *= gain;
    }
}

bool SaveWav(const Samples& samples, const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    if (!out) {
        std::fprintf(stderr, "dominoes_assetgen: cannot write %s\n", path.c_str());
        return false;
    }
    constexpr std::uint16_t channels = 1;
    constexpr std::uint16_t bits = 16;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the data. One second of
    // sound gives 88200 + 36.
    Put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1); // PCM
    Put16(out, channels);
    Put32(out, SAMPLE_RATE);
    Put32(out, SAMPLE_RATE * channels * bits / 8);
    Put16(out, channels * bits / 8);
    Put16(out, bits);
    out.write("data", 4);
    Put32(out, dataBytes);
    for (float s : samples) {
        // Clamping first keeps louder samples from overflowing 16 bits.
        const auto value = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0F, 1.0F) * 32767.0F));
        Put16(out, static_cast<std::uint16_t>(value));
    }
    // Forces buffered bytes out so that a full disk shows in the check below. Stream errors
    // persist, so one check covers every write.
    out.flush();
    if (!out) {
        std::fprintf(stderr, "dominoes_assetgen: writing %s failed\n", path.c_str());
        return false;
    }
    return true;
}

} // namespace AssetGen
