// Synthesis: damped partials for knocks and bells, band-limited noise for slides and shuffles, and a small
// sequencer for the loops (pads, bass and a plucked melody over a four-chord progression).
#include "Sounds.h"

#include "Engine2D/Random.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace AssetGen {
namespace {

// Synthesises sound effects and two music loops as buffers of float samples. A buffer gets its
// full length first; Strike, Noise and Pad then add into it at a start position and stop at its
// end, so voices overlap freely and cannot lengthen the sound. Effects pass through Finish, while
// Compose sets the level and taper of a loop itself. Noise draws from a generator that its caller
// seeds with a fixed number and passes by reference, so successive bursts continue one sequence.
constexpr float TAU = 2.0F * std::numbers::pi_v<float>;

Samples Silence(float seconds) {
    return Samples(static_cast<std::size_t>(seconds * SAMPLE_RATE), 0.0F);
}

float MidiToHz(float note) {
    // Note 69 is 440 Hz and twelve notes double the frequency, so 81 gives 880 Hz.
    return 440.0F * std::pow(2.0F, (note - 69.0F) / 12.0F);
}

struct Partial {
    // Multiple of the struck note's frequency; whole numbers sound tuned, others more like a
    // knock.
    float ratio;
    float gain;
    float decay; // seconds to fall to 1/e
};

// A struck sound: partials of `hz` with their own decays and a 2 ms attack so nothing clicks.
void Strike(Samples& out, float start, float hz, float amp, const std::vector<Partial>& partials) {
    const auto first = static_cast<std::size_t>(start * SAMPLE_RATE);
    // A start at or beyond the end of the buffer adds nothing.
    for (std::size_t i = first; i < out.size(); ++i) {
        const float t = static_cast<float>(i - first) / SAMPLE_RATE;
        const float attack = std::min(1.0F, t / 0.002F);
        float value = 0.0F;
        for (const Partial& p : partials) {
            value += p.gain * std::exp(-t / p.decay) * std::sin(TAU * hz * p.ratio * t);
        }
        // Stops once the first partial has faded below a ten-thousandth, about 9.2 decay times:
        // 0.17 s for WOOD, 2.6 s for PLUCK. The list must therefore not be empty, and its slowest
        // partial must come first, or a longer one would be cut off.
        if (t > 0.05F && std::exp(-t / partials.front().decay) < 1e-4F) {
            break;
        }
        out[i] += amp * attack * value;
    }
}

// Noise through a one-pole band (high-pass then low-pass), shaped by a rise and an exponential fall.
void Noise(Samples& out, Engine2D::Random& random, float start, float length, float amp, float lowCut,
           float highCut) {
    const auto first = static_cast<std::size_t>(start * SAMPLE_RATE);
    const auto count = static_cast<std::size_t>(length * SAMPLE_RATE);
    // Both coefficients come from cut-off frequencies in Hz. A higher lowCut makes hp smaller and
    // removes more of the bass; a higher highCut brings lp nearer to 1 and lets more treble
    // through.
    const float hp = std::exp(-TAU * lowCut / SAMPLE_RATE);
    const float lp = 1.0F - std::exp(-TAU * highCut / SAMPLE_RATE);
    float lastIn = 0.0F;
    float high = 0.0F;
    float low = 0.0F;
    for (std::size_t k = 0; k < count && first + k < out.size(); ++k) {
        const float in = random.Value() * 2.0F - 1.0F;
        // The high-pass follows changes in the input and lets a steady level die away; the
        // low-pass below then smooths what is left.
        high = hp * (high + in - lastIn);
        lastIn = in;
        low += lp * (high - low);
        const float t = static_cast<float>(k) / static_cast<float>(count);
        // Full level is reached after a twelfth of the length, and the fall is the square of the
        // time left: halfway through, 0.25 remains. Reaching zero at the end keeps the burst from
        // clicking.
        const float envelope = std::min(1.0F, t * 12.0F) * std::pow(1.0F - t, 2.0F);
        out[first + k] += amp * envelope * low;
    }
}

// The uneven ratios and decays of a few milliseconds make a dull knock without a clear pitch.
const std::vector<Partial> WOOD = {{1.0F, 1.0F, 0.018F}, {2.31F, 0.55F, 0.011F}, {3.9F, 0.3F, 0.007F}};
const std::vector<Partial> BELL = {
    {1.0F, 1.0F, 0.45F}, {2.0F, 0.35F, 0.25F}, {3.01F, 0.2F, 0.15F}, {4.2F, 0.12F, 0.08F}};
const std::vector<Partial> PLUCK = {{1.0F, 1.0F, 0.28F}, {2.0F, 0.4F, 0.14F}, {3.0F, 0.15F, 0.07F}};
const std::vector<Partial> BRASS = {
    {1.0F, 1.0F, 0.5F}, {2.0F, 0.5F, 0.4F}, {3.0F, 0.33F, 0.3F}, {4.0F, 0.2F, 0.2F}};

// The amplitudes used while mixing set the balance within a sound; `peak` sets its level against
// the others.
Samples Finish(Samples samples, float peak) {
    Normalise(samples, peak);
    Taper(samples, 0.004F);
    return samples;
}

} // namespace

Samples Click() {
    Samples s = Silence(0.06F);
    // With a 6 ms decay, the 60 ms buffer lasts ten decay times, so the tone has died out before
    // the end.
    Strike(s, 0.0F, 1900.0F, 1.0F, {{1.0F, 1.0F, 0.006F}, {1.5F, 0.4F, 0.004F}});
    return Finish(std::move(s), 0.6F);
}

Samples DominoOnTable() {
    Engine2D::Random random(11);
    Samples s = Silence(0.22F);
    Noise(s, random, 0.0F, 0.03F, 0.5F, 800.0F, 5000.0F);
    // Two knocks 2 ms apart are heard as one hit: the low one gives the body, the quieter high one
    // the edge.
    Strike(s, 0.002F, 620.0F, 1.0F, WOOD);
    Strike(s, 0.004F, 1480.0F, 0.35F, WOOD);
    return Finish(std::move(s), 0.85F);
}

Samples GetDomino() {
    Engine2D::Random random(12);
    Samples s = Silence(0.2F);
    Noise(s, random, 0.0F, 0.12F, 0.6F, 1500.0F, 7000.0F);
    // The knock lands as the 0.12 s slide is nearly silent, so the tile seems to stop against
    // something.
    Strike(s, 0.1F, 900.0F, 0.6F, WOOD);
    return Finish(std::move(s), 0.75F);
}

Samples Shuffle() {
    Engine2D::Random random(13);
    Samples s = Silence(0.95F);
    // Bursts start 45 to 95 ms apart and last 50 to 100 ms, so many overlap. The last starts
    // before 0.8 s and ends by 0.9 s, inside the 0.95 s buffer; raise both limits together.
    for (float t = 0.0F; t < 0.8F; t += 0.045F + random.Value() * 0.05F) {
        Noise(s, random, t, 0.05F + random.Value() * 0.05F, 0.4F + random.Value() * 0.3F, 600.0F, 4500.0F);
        // Roughly 45 percent of the bursts also get a knock, at a pitch between 500 and 1000 Hz.
        if (random.Value() < 0.45F) {
            Strike(s, t + 0.01F, 500.0F + random.Value() * 500.0F, 0.35F, WOOD);
        }
    }
    return Finish(std::move(s), 0.8F);
}

Samples LuckyDomino() {
    Samples s = Silence(1.1F);
    const std::array<float, 4> notes = {84.0F, 88.0F, 91.0F, 96.0F}; // C6 E6 G6 C7
    for (std::size_t i = 0; i < notes.size(); ++i) {
        Strike(s, 0.08F * static_cast<float>(i), MidiToHz(notes[i]), 0.6F, BELL);
    }
    return Finish(std::move(s), 0.7F);
}

Samples EndRound() {
    Samples s = Silence(1.3F);
    const std::array<float, 3> notes = {67.0F, 72.0F, 76.0F}; // G4 C5 E5
    for (std::size_t i = 0; i < notes.size(); ++i) {
        Strike(s, 0.14F * static_cast<float>(i), MidiToHz(notes[i]), 0.5F, BRASS);
    }
    // 0.42 s is the next step of the 0.14 s rhythm, so the bell follows as a fourth note.
    Strike(s, 0.42F, MidiToHz(84.0F), 0.25F, BELL);
    return Finish(std::move(s), 0.75F);
}

Samples Result() {
    Samples s = Silence(2.0F);
    const std::array<float, 5> notes = {60.0F, 64.0F, 67.0F, 72.0F, 76.0F};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        Strike(s, 0.12F * static_cast<float>(i), MidiToHz(notes[i]), 0.45F, BRASS);
    }
    // All four bells start together, shortly after the last brass note at 0.48 s, and close the
    // run with a chord.
    for (float note : {72.0F, 76.0F, 79.0F, 84.0F}) {
        Strike(s, 0.62F, MidiToHz(note), 0.3F, BELL);
    }
    return Finish(std::move(s), 0.75F);
}

Samples SumAllFives() {
    Samples s = Silence(0.7F);
    Strike(s, 0.0F, MidiToHz(93.0F), 0.6F, BELL);   // A6
    Strike(s, 0.07F, MidiToHz(100.0F), 0.6F, BELL); // E7
    Strike(s, 0.14F, MidiToHz(105.0F), 0.4F, BELL); // A7
    return Finish(std::move(s), 0.65F);
}

int SamplesPerBeat(int bpm) {
    // The sign is tested first, which also keeps zero out of the remainder. At 44100 samples per
    // second, 98 bpm gives 27000 samples per beat, while 97 does not divide evenly and throws.
    if (bpm <= 0 || (SAMPLE_RATE * 60) % bpm != 0) {
        throw std::invalid_argument("a beat must be a whole number of samples");
    }
    return SAMPLE_RATE * 60 / bpm;
}

namespace {

// What distinguishes one loop from another; the bar count, the instruments and the bass pattern
// are fixed in Compose.
struct LoopStyle {
    int bpm;
    std::array<int, 4> chordRoots; // MIDI roots, one chord per bar, repeated
    std::array<bool, 4> minorChords;
    std::array<int, 8> melodySteps; // chord-tone steps per half beat; -1 rests
    float brightness;               // how much of the pluck's upper partials to keep
};

// A pad that swells in and dies away within its own bar, so the loop's end meets silence.
void Pad(Samples& out, std::size_t first, std::size_t length, const std::array<float, 3>& notes, float amp) {
    for (std::size_t k = 0; k < length && first + k < out.size(); ++k) {
        // Time restarts with each bar, so the waves jump in phase there; the envelope is zero at
        // that point and hides it.
        const float t = static_cast<float>(k) / SAMPLE_RATE;
        const float u = static_cast<float>(k) / static_cast<float>(length);
        const float envelope = std::sin(std::numbers::pi_v<float> * u);
        float value = 0.0F;
        for (float note : notes) {
            const float hz = MidiToHz(note);
            value += std::sin(TAU * hz * t) + 0.25F * std::sin(TAU * hz * 2.0F * t + 0.3F);
        }
        // The squared sine also starts and ends with a flat slope, and stands at half level a
        // quarter of the way in. Dividing by three keeps the chord near the level of a single
        // note.
        out[first + k] += amp * envelope * envelope * value / 3.0F;
    }
}

Samples Compose(const LoopStyle& style) {
    const int beat = SamplesPerBeat(style.bpm);
    const float beatSeconds = static_cast<float>(beat) / SAMPLE_RATE;
    const std::size_t barLength = static_cast<std::size_t>(beat) * BEATS_PER_BAR;
    // The length is counted in whole samples, not seconds, so no rounding can move the loop point.
    Samples out(barLength * MUSIC_BARS, 0.0F);
    // Only the upper partials are scaled. The fundamental stays first and untouched because Strike
    // uses it to decide when to stop.
    const std::vector<Partial> pluck = {
        PLUCK[0], {2.0F, 0.4F * style.brightness, 0.14F}, {3.0F, 0.15F * style.brightness, 0.07F}};
    for (int bar = 0; bar < MUSIC_BARS; ++bar) {
        // Eight bars play the four chords twice.
        const auto index = static_cast<std::size_t>(bar % 4);
        const float root = static_cast<float>(style.chordRoots[index]);
        const float third = root + (style.minorChords[index] ? 3.0F : 4.0F);
        const std::array<float, 3> chord = {root, third, root + 7.0F};
        const float barStart = static_cast<float>(bar) * BEATS_PER_BAR * beatSeconds;
        Pad(out, barLength * static_cast<std::size_t>(bar), barLength, chord, 0.16F);
        const bool lastBar = bar == MUSIC_BARS - 1;
        for (int b = 0; b < BEATS_PER_BAR - (lastBar ? 1 : 0); ++b) {
            // Two octaves below the root on even beats and the fifth above that on odd ones: for
            // root 60, notes 36 and 43.
            const float note = (b % 2 == 0) ? root - 24.0F : root - 17.0F; // root and fifth below
            Strike(out, barStart + b * beatSeconds, MidiToHz(note), 0.5F, PLUCK);
        }
        // The melody rests through the loop's last beat so every tail has died before the end.
        const int steps = lastBar ? 6 : 8;
        for (int h = 0; h < steps; ++h) {
            const int step = style.melodySteps[static_cast<std::size_t>(h)];
            // Rests must be skipped before the lookup below, where a negative step would become a
            // huge index.
            if (step < 0) {
                continue;
            }
            const std::array<float, 4> tones = {root, third, root + 7.0F, root + 12.0F};
            // Steps 0 to 3 pick root, third, fifth and octave, and each further four add an
            // octave: step 5 is the third, 12 notes up. The same steps thus follow whichever chord
            // is playing.
            const float note =
                tones[static_cast<std::size_t>(step % 4)] + 12.0F * static_cast<float>(step / 4);
            // One octave is added to lift the melody above the pad.
            Strike(out, barStart + h * beatSeconds / 2.0F, MidiToHz(note + 12.0F), 0.28F, pluck);
        }
    }
    Normalise(out, 0.5F);
    Taper(out, 0.01F);
    return out;
}

} // namespace

// Thirty-two beats at 98 bpm last about 19.6 s. The rests in the melody and the low brightness
// keep it in the background.
Samples TableMusic() {
    // C - Am - F - G, unhurried.
    return Compose({98, {60, 57, 53, 55}, {false, true, false, false}, {0, -1, 2, 1, -1, 2, 3, -1}, 0.6F});
}

// About 18.3 s long. The melody opens on step 2 over root 53, which sounds as 53 + 7 + 12 = 72,
// and full brightness leaves the pluck's partials unchanged.
Samples MenuMusic() {
    // F - G - Em - Am, a little quicker and brighter.
    return Compose({105, {53, 55, 52, 57}, {false, false, true, true}, {2, 1, 0, 1, 2, 3, 2, -1}, 1.0F});
}

} // namespace AssetGen
