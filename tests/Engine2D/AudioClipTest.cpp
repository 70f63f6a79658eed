// WAV decoding of every sample format the clips accept, refusal of broken files, and loading by path.
#include "Engine2D/AudioClip.h"

#include "Engine2D/Log.h"
#include "support/ScratchFolder.h"

#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <span>
#include <string_view>

using Engine2D::AudioClip;

namespace {

// Builds WAV files byte by byte in memory and checks what AudioClip makes of them. The Put
// functions append to a growing vector, MakeWav uses them to lay out the chunks a WavSpec
// describes, and the case tables change only the fields they are about. The loading tests write
// such files to a scratch folder and go through AudioClip::Load, where a failure is a null pointer
// and a log line instead of an exception.
void PutLe(std::vector<std::uint8_t>& out, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

void PutBytes(std::vector<std::uint8_t>& out, std::span<const std::uint8_t> bytes) {
    for (std::uint8_t byte : bytes) {
        out.push_back(byte);
    }
}

// Writes the characters alone, with no length or terminator, as a RIFF chunk name is exactly four
// bytes.
void PutTag(std::vector<std::uint8_t>& out, std::string_view tag) {
    for (char c : tag) {
        out.push_back(static_cast<std::uint8_t>(c));
    }
}

// The defaults make a valid file of one silent 16-bit mono sample, so a case names only what
// differs. The decoding test expects the rate of 8000 throughout.
struct WavSpec {
    std::uint16_t format = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 8000;
    std::uint16_t bits = 16;
    std::vector<std::uint8_t> data = {0, 0};
    bool withFormat = true;
    bool withData = true;
    // A negative value means the true size of the data; zero or more is written as given, so a
    // file can claim 1000 bytes and hold four.
    std::int64_t dataSizeOverride = -1;
};

std::vector<std::uint8_t> MakeWav(const WavSpec& spec) {
    std::vector<std::uint8_t> out;
    PutTag(out, "RIFF");
    PutLe(out, 0, 4); // writers often leave the RIFF size wrong; the decoder does not rely on it
    PutTag(out, "WAVE");
    PutTag(out, "LIST"); // an unknown chunk of odd size, padded, before the format
    // The size is 3 although four bytes follow: RIFF pads chunks to an even length and leaves the
    // padding out of the size. A decoder that skipped just three would miss the start of the
    // format chunk.
    PutLe(out, 3, 4);
    // The length is given because a string_view made from the literal alone would stop at the zero
    // and lose the padding byte.
    PutTag(out, std::string_view("abc\0", 4));
    if (spec.withFormat) {
        PutTag(out, "fmt ");
        // The six fields that follow take 2 + 2 + 4 + 4 + 2 + 2 = 16 bytes.
        PutLe(out, 16, 4);
        PutLe(out, spec.format, 2);
        PutLe(out, spec.channels, 2);
        PutLe(out, spec.rate, 4);
        // Bytes per second, then bytes per frame: the defaults give 8000 * 1 * 16 / 8 = 16000 and
        // 2.
        PutLe(out, spec.rate * spec.channels * spec.bits / 8, 4);
        PutLe(out, static_cast<std::uint32_t>(spec.channels * spec.bits / 8), 2);
        PutLe(out, spec.bits, 2);
    }
    if (spec.withData) {
        PutTag(out, "data");
        const std::int64_t size =
            spec.dataSizeOverride >= 0 ? spec.dataSizeOverride : static_cast<std::int64_t>(spec.data.size());
        PutLe(out, static_cast<std::uint32_t>(size), 4);
        PutBytes(out, spec.data);
    }
    return out;
}

std::vector<std::uint8_t> FloatBytes(std::initializer_list<float> values) {
    std::vector<std::uint8_t> out;
    for (float value : values) {
        std::uint32_t bits = 0;
        // Copies the bit pattern, as a cast of the value would convert it to a whole number. 1.0f
        // is 0x3F800000 and goes out as 00 00 80 3F.
        std::memcpy(&bits, &value, sizeof bits);
        PutLe(out, bits, 4);
    }
    return out;
}

struct DecodeCase {
    const char* label;
    WavSpec spec;
    std::int32_t channels;
    // Channels are interleaved, so a stereo case lists left and right in turn.
    std::vector<std::int16_t> samples;
};

class AudioClipDecodeTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(AudioClipDecodeTest, DecodesToSixteenBitSamples) {
    const DecodeCase& c = GetParam();
    const AudioClip clip = AudioClip::FromWav("Sound/test", MakeWav(c.spec));
    EXPECT_EQ(clip.Name(), "Sound/test");
    EXPECT_EQ(clip.SampleRate(), 8000);
    EXPECT_EQ(clip.Channels(), c.channels);
    EXPECT_EQ(clip.Samples(), c.samples);
    // Length counts frames, not samples: four stereo samples are two frames, or 2 / 8000 of a
    // second.
    EXPECT_DOUBLE_EQ(clip.Length(), static_cast<double>(c.samples.size() / c.channels) / 8000.0);
}

// Eight-bit samples are unsigned with silence at 128, so 255 becomes (255 - 128) * 256 = 32512.
// Wider integers keep their top 16 bits: AA 34 12 becomes 0x1234. Floats beyond full scale are
// clamped, so 7.0 gives the same 32767 as 1.0.
INSTANTIATE_TEST_SUITE_P(
    Formats, AudioClipDecodeTest,
    ::testing::Values(
        DecodeCase{"pcm16", {.data = {0x00, 0x80, 0xFF, 0x7F, 0x34, 0x12}}, 1, {-32768, 32767, 0x1234}},
        DecodeCase{"pcm8", {.bits = 8, .data = {0, 128, 255}}, 1, {-32768, 0, 32512}},
        DecodeCase{"pcm24", {.bits = 24, .data = {0xAA, 0x34, 0x12, 0x00, 0x00, 0x80}}, 1, {0x1234, -32768}},
        DecodeCase{"pcm32", {.bits = 32, .data = {0, 0, 0x34, 0x12}}, 1, {0x1234}},
        DecodeCase{"float",
                   {.format = 3, .bits = 32, .data = FloatBytes({1.0f, -0.5f, 7.0f})},
                   1,
                   {32767, -16384, 32767}},
        DecodeCase{"stereo", {.channels = 2, .data = {1, 0, 2, 0, 3, 0, 4, 0}}, 2, {1, 2, 3, 4}},
        // A half frame at the end, and a data size beyond the file: what is whole is kept.
        DecodeCase{"partial frame", {.channels = 2, .data = {1, 0, 2, 0, 3, 0}}, 2, {1, 2}},
        DecodeCase{"truncated", {.data = {5, 0, 6, 0}, .dataSizeOverride = 1000}, 1, {5, 6}}),
    [](const auto& info) {
        // Test names may not contain spaces, so "partial frame" becomes partial_frame.
        std::string name = info.param.label;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

struct BrokenCase {
    const char* label;
    std::vector<std::uint8_t> bytes;
};

class AudioClipBrokenTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(AudioClipBrokenTest, IsRefusedWithItsName) {
    try {
        AudioClip::FromWav("Sound/broken", GetParam().bytes);
        // Reached only when nothing was thrown. An exception of another type passes the handler
        // and is reported by the test framework as a failure.
        FAIL() << "decoded a broken file";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("Sound/broken"), std::string::npos) << e.what();
    }
}

// Apart from the first two, each file has a sound layout with one thing wrong in its chunks or
// format fields, so a refusal can be traced to that property.
INSTANTIATE_TEST_SUITE_P(Files, AudioClipBrokenTest,
                         ::testing::Values(BrokenCase{"empty", {}},
                                           BrokenCase{"not_riff",
                                                      {'O', 'g', 'g', 'S', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}},
                                           BrokenCase{"no_format", MakeWav({.withFormat = false})},
                                           BrokenCase{"no_data", MakeWav({.withData = false})},
                                           BrokenCase{"compressed", MakeWav({.format = 2, .bits = 4})},
                                           BrokenCase{"odd_width", MakeWav({.bits = 12})},
                                           BrokenCase{"no_channels", MakeWav({.channels = 0})},
                                           BrokenCase{"no_rate", MakeWav({.rate = 0})}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(AudioClipLoadTest, MissingOrBrokenSoundIsNullWithOneErrorLine) {
    TestSupport::ScratchFolder folder;
    std::filesystem::create_directories(folder / "Sound");
    // This file exists but cannot be decoded, which sets it apart from the missing one.
    std::ofstream(folder / "Sound" / "broken.wav") << "not a wave";
    const Engine2D::Resources resources({folder.Path()});
    Engine2D::ScopedLogCapture log;

    EXPECT_EQ(AudioClip::Load(resources, "Sound/missing"), nullptr);
    EXPECT_EQ(AudioClip::Load(resources, "Sound/broken"), nullptr);
    EXPECT_EQ(AudioClip::Load(resources, "../Sound/broken"), nullptr);

    EXPECT_EQ(log->Count(Engine2D::LogLevel::Error), 3u);
    EXPECT_EQ(log->Count(Engine2D::LogLevel::Error, "Sound/missing"), 1u);
    // Two, because the message for "../Sound/broken" contains this text as well. With three errors
    // in all, each failed load accounts for exactly one line.
    EXPECT_EQ(log->Count(Engine2D::LogLevel::Error, "Sound/broken"), 2u);
}

TEST(AudioClipLoadTest, AnUnchangedFileIsDecodedOnceAndAChangedOneAgain) {
    TestSupport::ScratchFolder folder;
    std::filesystem::create_directories(folder / "Sound");
    const auto write = [&](std::vector<std::uint8_t> samples) {
        const auto bytes = MakeWav({.data = std::move(samples)});
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a load can read it. Binary mode keeps the bytes from being translated
        // as text.
        std::ofstream(folder / "Sound" / "tick.wav", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    };
    const Engine2D::Resources resources({folder.Path()});
    write({0, 0});
    const auto first = AudioClip::Load(resources, "Sound/tick");
    ASSERT_NE(first, nullptr);
    // Equal pointers show that the second load returned the clip already decoded, not an equal
    // copy.
    EXPECT_EQ(AudioClip::Load(resources, "Sound/tick"), first);

    // The new content is also two bytes longer, so the files differ in size even if both writes
    // fall within one tick of the file clock.
    write({1, 0, 2, 0});
    const auto changed = AudioClip::Load(resources, "Sound/tick");
    ASSERT_NE(changed, nullptr);
    // The first clip is still held here, so the new one cannot happen to reuse its address.
    EXPECT_NE(changed, first);
    EXPECT_EQ(changed->Samples().size(), 2U);
}

TEST(AudioClipLoadTest, GeneratedSoundsLoadByPath) {
    for (const char* path : {"Sound/click", "Sound/MusicBG2", "Sound/SFX_MusicMenu2"}) {
        const auto clip = AudioClip::Load(Engine2D::Resources(), path);
        ASSERT_NE(clip, nullptr) << path;
        EXPECT_EQ(clip->Name(), path);
        EXPECT_GT(clip->Length(), 0.01) << path;
    }
}

} // namespace
