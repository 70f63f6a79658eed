// Mono sample buffers and their 16-bit PCM WAV files.
#pragma once

#include <string>
#include <vector>

namespace AssetGen {

inline constexpr int SAMPLE_RATE = 44100;

using Samples = std::vector<float>;

// Scales the loudest sample to `peak` (a silent buffer stays silent).
void Normalise(Samples& samples, float peak);
// Raised-cosine ramps at both ends so a sound starts and stops at zero without a click.
void Taper(Samples& samples, float seconds);
// Writes 16-bit mono PCM at SAMPLE_RATE; false (and a message on standard error) when it cannot.
bool SaveWav(const Samples& samples, const std::string& path);

} // namespace AssetGen
