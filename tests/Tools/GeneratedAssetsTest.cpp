// The generated pictures and sounds: every path the game loads exists, loads, and looks and sounds sane.
#include <SDL.h>
#include <SDL_image.h>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The folder comes from the build as a macro. The cases below hold paths relative to it without an
// extension, and each test adds ".png" or ".wav" itself.
const fs::path RESOURCES = fs::path(DOMINOES_GENERATED_DIR) / "Resources";

// How a picture's alpha is judged at its top left corner and its centre. Framed is clear at the
// corner and solid in the middle, Translucent is partly see-through in the middle, Sparse promises
// only the clear corner, and Opaque is solid at both points.
enum class Look {
    Framed,
    Translucent,
    Sparse,
    Opaque
};

struct PictureCase {
    std::string path;
    int width;
    int height;
    Look look;
};

// GoogleTest finds this operator through the type's namespace and prints the path as the
// parameter, instead of a dump of the struct's bytes.
std::ostream& operator<<(std::ostream& out, const PictureCase& c) {
    return out << c.path;
}

std::vector<PictureCase> ExpectedPictures() {
    std::vector<PictureCase> cases;
    // Pictures 0 to 27 are the 28 tile faces whose pips are counted further down, and 28 is
    // checked there as a blank. Number 29 is checked only for its size and shape.
    for (int i = 0; i < 30; ++i) {
        cases.push_back({"Images/Dominoes/Domino/bones_sprite_" + std::to_string(i), 96, 192, Look::Framed});
    }
    for (int v = 0; v <= 6; ++v) {
        cases.push_back({"Images/NewImage/Card/Dots/Small/" + std::to_string(v), 80, 80, Look::Sparse});
    }
    for (const char* name : {"btn_sound_on", "btn_sound_off", "btn_music_on", "btn_music_off"}) {
        cases.push_back({std::string("Images/NewImage/Button/") + name, 128, 128, Look::Framed});
    }
    for (const char* name : {"chip", "star", "star_rate2"}) {
        cases.push_back({std::string("Images/NewImage/Button/") + name, 96, 96, Look::Framed});
    }
    for (const char* name : {"btn_green", "btn_orange"}) {
        cases.push_back({std::string("Images/NewImage/Button/") + name, 256, 88, Look::Framed});
    }
    for (int pack = 1; pack <= 5; ++pack) {
        cases.push_back({"Images/NewImage/Shop/" + std::to_string(pack), 192, 192, Look::Sparse});
    }
    cases.push_back({"Images/NewImage/Table/felt", 360, 640, Look::Opaque});
    cases.push_back({"Images/NewImage/Frame/panel", 256, 96, Look::Translucent});
    cases.push_back({"Images/NewImage/Frame/dialog", 512, 384, Look::Framed});
    cases.push_back({"Images/NewImage/Frame/card", 256, 256, Look::Framed});
    cases.push_back({"Images/NewImage/Frame/bar", 256, 24, Look::Framed});
    cases.push_back({"Images/NewImage/Frame/tray", 520, 300, Look::Framed});
    cases.push_back({"Images/NewImage/Frame/seat", 400, 56, Look::Translucent});
    cases.push_back({"Images/NewImage/Frame/seat_turn", 400, 56, Look::Sparse});
    for (int avatar = 0; avatar < 6; ++avatar) {
        cases.push_back({"Images/NewImage/Avatar/" + std::to_string(avatar), 128, 128, Look::Framed});
    }
    cases.push_back({"Images/NewImage/Menu/background", 360, 640, Look::Opaque});
    cases.push_back({"Images/NewImage/Logo/logo", 320, 320, Look::Framed});
    cases.push_back({"Images/NewImage/Menu/btn_mode", 360, 100, Look::Framed});
    cases.push_back({"Images/NewImage/Menu/btn_mode_locked", 360, 100, Look::Framed});
    cases.push_back({"Images/NewImage/Menu/lock", 64, 64, Look::Framed});
    cases.push_back({"Images/NewImage/Menu/chip_bar", 250, 66, Look::Translucent});
    cases.push_back({"Images/NewImage/Button/btn_setting", 128, 128, Look::Framed});
    cases.push_back({"Images/NewImage/Button/btn_shop", 128, 128, Look::Framed});
    cases.push_back({"Images/NewImage/Promotion/starhaven", 380, 214, Look::Framed});
    for (const char* name : {"arrow_left", "arrow_right", "tick", "coin", "video"}) {
        cases.push_back({std::string("Images/NewImage/Button/") + name, 96, 96, Look::Framed});
    }
    cases.push_back({"Images/NewImage/Button/btn_option", 160, 120, Look::Framed});
    cases.push_back({"Images/NewImage/Button/btn_grey", 256, 88, Look::Framed});
    cases.push_back({"Images/NewImage/Gift/gift", 160, 160, Look::Framed});
    cases.push_back({"Images/NewImage/LuckyDraw/card_back", 124, 166, Look::Framed});
    cases.push_back({"Images/NewImage/LuckyDraw/card_face", 124, 166, Look::Framed});
    return cases;
}

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Returns null when either the load or the conversion fails. RGBA32 puts the bytes in the order
// red, green, blue, alpha on any machine, which Pixel relies on. The surface first loaded is freed
// on return, and the caller owns the converted one.
SurfacePtr LoadRgba(const fs::path& file) {
    SurfacePtr loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (!loaded) {
        return {nullptr, SDL_FreeSurface};
    }
    return {SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface};
}

// Expects a surface from LoadRgba and a point inside it; neither is checked here. Rows are pitch
// bytes apart, which may be more than the width times 4. With a pitch of 384, the point (2, 1)
// starts at byte 384 + 8 = 392.
std::array<std::uint8_t, 4> Pixel(const SDL_Surface& s, int x, int y) {
    const auto* p =
        static_cast<const std::uint8_t*>(s.pixels) + static_cast<std::ptrdiff_t>(y) * s.pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

class GeneratedPicture : public testing::TestWithParam<PictureCase> {};

TEST_P(GeneratedPicture, LoadsWithItsSizeAndShape) {
    const PictureCase& c = GetParam();
    const auto picture = LoadRgba(RESOURCES / (c.path + ".png"));
    // Stops the test here on a failed load, since everything below reads through the pointer.
    ASSERT_NE(picture, nullptr) << c.path << ": " << IMG_GetError();
    EXPECT_EQ(picture->w, c.width);
    EXPECT_EQ(picture->h, c.height);
    const int alphaCorner = Pixel(*picture, 0, 0)[3];
    const int alphaCentre = Pixel(*picture, c.width / 2, c.height / 2)[3];
    switch (c.look) {
    case Look::Framed:
        EXPECT_EQ(alphaCorner, 0);
        EXPECT_EQ(alphaCentre, 255);
        break;
    case Look::Translucent:
        EXPECT_EQ(alphaCorner, 0);
        EXPECT_GT(alphaCentre, 100);
        EXPECT_LT(alphaCentre, 255);
        break;
    case Look::Sparse:
        EXPECT_EQ(alphaCorner, 0);
        break;
    case Look::Opaque:
        EXPECT_EQ(alphaCorner, 255);
        EXPECT_EQ(alphaCentre, 255);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(All, GeneratedPicture, testing::ValuesIn(ExpectedPictures()));

// Counts the separate dark blobs (pips) in rows [top, bottom) of a tile picture.
int CountPips(const SDL_Surface& s, int top, int bottom) {
    // One mark per pixel, row after row, so a pixel already counted as part of a blob does not
    // start another.
    std::vector<int> seen(static_cast<std::size_t>(s.w) * s.h, 0);
    // Dark means nearly opaque with all three colours low. The alpha test keeps transparent pixels
    // out, since their colour bytes may well be zero.
    const auto dark = [&](int x, int y) {
        const auto p = Pixel(s, x, y);
        return p[3] > 200 && p[0] < 110 && p[1] < 110 && p[2] < 110;
    };
    int blobs = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < s.w; ++x) {
            if (!dark(x, y) || seen[static_cast<std::size_t>(y) * s.w + x] != 0) {
                continue;
            }
            // Reached only for a dark pixel that no earlier fill has marked, so it belongs to a
            // new blob. The fill below marks the rest of that blob before the scan moves on.
            ++blobs;
            // An explicit stack instead of recursion, so a large blob cannot exhaust the call
            // stack.
            std::vector<std::pair<int, int>> stack = {{x, y}};
            while (!stack.empty()) {
                const auto [px, py] = stack.back();
                stack.pop_back();
                // The bounds come first, so neither the pixel nor its mark is read outside the
                // counted rows. A pixel can be pushed by several neighbours before it is visited;
                // the mark drops the repeats.
                if (px < 0 || py < top || px >= s.w || py >= bottom || !dark(px, py) ||
                    seen[static_cast<std::size_t>(py) * s.w + px] != 0) {
                    continue;
                }
                seen[static_cast<std::size_t>(py) * s.w + px] = 1;
                // Only the four direct neighbours are followed, so dark areas that touch just at a
                // corner count as two blobs.
                stack.insert(stack.end(), {{px + 1, py}, {px - 1, py}, {px, py + 1}, {px, py - 1}});
            }
        }
    }
    return blobs;
}

TEST(GeneratedTiles, FacesFollowTheTileOrderWithTheLargerValueOnTop) {
    int index = 0;
    for (int high = 6; high >= 0; --high) {
        // The index runs on across both loops: 6-6 is 0, 6-5 is 1, 6-0 is 6, 5-5 is 7 and 0-0 is
        // 27. Changing the order of either loop breaks the match with the file numbers.
        for (int low = high; low >= 0; --low, ++index) {
            const auto tile = LoadRgba(
                RESOURCES / ("Images/Dominoes/Domino/bones_sprite_" + std::to_string(index) + ".png"));
            ASSERT_NE(tile, nullptr) << index;
            // The divider is dark too, so each half is counted clear of the middle rows.
            EXPECT_EQ(CountPips(*tile, 10, tile->h / 2 - 6), high) << "top of tile " << index;
            // For a tile 192 high the top half covers rows 10 to 89 and this one rows 102 to 171,
            // which also leaves out the outer edges.
            EXPECT_EQ(CountPips(*tile, tile->h / 2 + 6, tile->h - 20), low) << "bottom of tile " << index;
        }
    }
    const auto blank = LoadRgba(RESOURCES / "Images/Dominoes/Domino/bones_sprite_28.png");
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(CountPips(*blank, 10, blank->h / 2 - 6) + CountPips(*blank, blank->h / 2 + 6, blank->h - 20),
              0);
}

// What ReadWav found. An empty error means that the chunk walk met no fault; the header fields
// stay zero if no format chunk was read. Samples of several channels are interleaved in one list.
struct Wav {
    std::uint16_t format = 0;
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint16_t bits = 0;
    std::vector<std::int16_t> samples;
    std::string error;
};

// Reads a little-endian number by taking the highest byte first and shifting: the bytes 44 AC 00
// 00 in hex give 0xAC44, which is 44100. It does not check the range, so callers make sure that
// the bytes exist, and bytes may be at most 4.
std::uint32_t Le(const std::vector<unsigned char>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        v = (v << 8U) | b[at + static_cast<std::size_t>(i)];
    }
    return v;
}

// Walks the RIFF chunks rather than assuming a 44-byte header, as a real player would.
Wav ReadWav(const fs::path& file) {
    Wav wav;
    std::ifstream in(file, std::ios::binary);
    const std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)),
                                       std::istreambuf_iterator<char>());
    // The length is tested first because the two comparisons read up to byte 12. A file that
    // cannot be opened arrives here empty and is reported by the same error.
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 12) != "WAVE") {
        wav.error = "not a RIFF/WAVE file";
        return wav;
    }
    // The stored size leaves out the first 8 bytes, so a file of 100 bytes must say 92.
    if (Le(b, 4, 4) + 8 != b.size()) {
        wav.error = "RIFF size does not match the file";
        return wav;
    }
    // Starts after "WAVE" and needs 8 bytes for a chunk's name and size; a shorter rest ends the
    // walk.
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string id(b.begin() + static_cast<std::ptrdiff_t>(at),
                             b.begin() + static_cast<std::ptrdiff_t>(at) + 4);
        const std::uint32_t size = Le(b, at + 4, 4);
        // Must come before the chunk is read, as the reads below trust its size.
        if (at + 8 + size > b.size()) {
            wav.error = "chunk " + id + " runs past the end";
            return wav;
        }
        // The fields read here end 16 bytes into the chunk, hence the minimum size. The six bytes
        // between the rate and the bit depth are skipped.
        if (id == "fmt " && size >= 16) {
            wav.format = static_cast<std::uint16_t>(Le(b, at + 8, 2));
            wav.channels = static_cast<std::uint16_t>(Le(b, at + 10, 2));
            wav.rate = Le(b, at + 12, 4);
            wav.bits = static_cast<std::uint16_t>(Le(b, at + 22, 2));
        } else if (id == "data") {
            // Takes whole 16-bit samples and drops an odd last byte: a size of 5 gives samples at
            // 0 and 2. The cast restores the sign, so 0xFFFF becomes -1.
            for (std::size_t i = 0; i + 1 < size; i += 2) {
                wav.samples.push_back(static_cast<std::int16_t>(Le(b, at + 8 + i, 2)));
            }
        }
        // Chunks are padded to an even length that their size does not include, so a size of 5
        // moves on by 8 + 5 + 1 = 14. Chunks with other names are passed over in the same way.
        at += 8 + size + (size % 2);
    }
    return wav;
}

struct SoundCase {
    std::string path;
    bool loop;
};

std::ostream& operator<<(std::ostream& out, const SoundCase& c) {
    return out << c.path;
}

class GeneratedSound : public testing::TestWithParam<SoundCase> {};

TEST_P(GeneratedSound, IsCleanPcmThatStartsAndEndsAtSilence) {
    const SoundCase& c = GetParam();
    const Wav wav = ReadWav(RESOURCES / (c.path + ".wav"));
    ASSERT_TRUE(wav.error.empty()) << c.path << ": " << wav.error;
    EXPECT_EQ(wav.format, 1);
    EXPECT_TRUE(wav.channels == 1 || wav.channels == 2);
    EXPECT_EQ(wav.rate, 44100U);
    EXPECT_EQ(wav.bits, 16);
    // An assertion rather than an expectation, because the edge checks below index from both ends
    // of the list.
    ASSERT_GT(wav.samples.size(), 256U);
    // The list holds the samples of all channels, so 88200 of them in stereo at 44100 make one
    // second.
    const double seconds = static_cast<double>(wav.samples.size()) / wav.channels / wav.rate;
    if (c.loop) {
        EXPECT_GT(seconds, 8.0);
    } else {
        EXPECT_LT(seconds, 3.0);
    }
    int peak = 0;
    for (std::int16_t s : wav.samples) {
        // Widened to int before abs, because -32768 has no positive counterpart in 16 bits. It
        // becomes 32768 and fails the clipping check.
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    EXPECT_GT(peak, 3000) << "too quiet";
    EXPECT_LT(peak, 32767) << "clipped";
    // Where a loop joins itself (and at any sound's edges) nothing may jump: the first and last samples sit
    // at silence.
    EXPECT_LT(std::abs(wav.samples.front()), 64);
    EXPECT_LT(std::abs(wav.samples.back()), 64);
    // The limit is looser than for the very first and last sample, which leaves room for a sound
    // to rise from silence and fall back to it.
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_LT(std::abs(wav.samples[i]), 400) << "sample " << i;
        EXPECT_LT(std::abs(wav.samples[wav.samples.size() - 1 - i]), 400) << "sample -" << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    All, GeneratedSound,
    testing::Values(SoundCase{"Sound/click", false}, SoundCase{"Sound/domino_on_table", false},
                    SoundCase{"Sound/get_domino", false}, SoundCase{"Sound/shuffle", false},
                    SoundCase{"Sound/lucky_domino", false}, SoundCase{"Sound/end_round", false},
                    SoundCase{"Sound/result", false}, SoundCase{"Sound/sum_all_fives", false},
                    SoundCase{"Sound/MusicBG2", true}, SoundCase{"Sound/SFX_MusicMenu2", true}));

// Looks beside the running test binary, through Linux's /proc, so the result does not depend on
// the working directory.
fs::path Generator() {
    return fs::read_symlink("/proc/self/exe").parent_path() / "dominoes_assetgen";
}

class GeneratorRun : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folder.
        // Tests within one process share the name, so TearDown must empty it between them.
        _folder = fs::temp_directory_path() / ("dominoes-assetgen-" + std::to_string(::getpid()));
        fs::create_directories(_folder);
    }
    void TearDown() override { fs::remove_all(_folder); }
    // Returns the generator's exit code. std::system gives a wait status, in which an exit code of
    // 1 is not simply 1, so it is unpacked first; -1 stands for a command that did not exit
    // normally.
    static int Run(const fs::path& output) {
        const std::string command = "'" + Generator().string() + "' '" + output.string() + "' 2>/dev/null";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    fs::path _folder;
};

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(GeneratorRun, WritesTheSameBytesEveryTime) {
    // Tells a generator that was never built apart from one that ran and failed.
    ASSERT_TRUE(fs::exists(Generator()));
    ASSERT_EQ(Run(_folder / "again"), 0);
    for (const char* file : {"Images/Dominoes/Domino/bones_sprite_9.png", "Images/NewImage/Table/felt.png",
                             "Sound/shuffle.wav", "Sound/MusicBG2.wav"}) {
        // The build's own output is the reference, so a fresh run must match it byte for byte;
        // anything random or time-based in these files would show here.
        EXPECT_EQ(Contents(_folder / "again" / file), Contents(RESOURCES / file)) << file;
    }
}

TEST_F(GeneratorRun, ReportsAFolderItCannotWriteAsAFailure) {
    // A folder cannot be created beneath a regular file whatever rights the user has, so this
    // fails even for root. The temporary stream closes at the end of the statement, before the
    // generator runs.
    std::ofstream(_folder / "plain-file") << "x";
    // Exactly 1 is expected, so a shell that cannot find the program, which reports 127, does not
    // pass as a proper failure.
    EXPECT_EQ(Run(_folder / "plain-file" / "Resources"), 1);
}

} // namespace
