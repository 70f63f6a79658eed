// The fuzz targets' seeded twins: every body runs over its corpus and a fixed set of seeded mutations of
// it, so each plain test run repeats a small fuzzing session exactly.
#include "Engine2D/Log.h"
#include "support/FuzzTargets.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>

namespace {

using Bytes = std::vector<std::uint8_t>;
using Body = TestSupport::Fuzz::Finding (*)(TestSupport::Fuzz::Input);

// Feeds each parser's fuzz body the files of its corpus folder, and after each file a fixed number
// of mutated copies. Corpus loads the seeds in a stable order, Mutate derives new inputs from
// them, and the parameterised test passes each input to the body, which returns nullopt when the
// parser kept its contract. Repeatability rests on three things together: the sorted corpus, the
// fixed seed and one generator whose draws happen in the same order every run. A target's name is
// both its corpus folder and its test name.
struct Target {
    const char* name;
    Body body;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of Target.
// Without it, gtest would print the struct's raw bytes, which are pointers.
void PrintTo(const Target& target, std::ostream* out) {
    *out << target.name;
}

// Mutations per corpus file: enough to reach the parsers' error paths, quick under the sanitizers.
constexpr int MUTATIONS_PER_SEED = 1500;
// The standard fixes the output of mt19937 for a given seed, so the raw draws are the same on
// every platform. Changing this value replaces the whole set of mutations.
constexpr std::uint32_t MUTATION_SEED = 19;

// Pieces that break parsers: brackets, quotes, overflowing numbers, huge widths, invalid UTF-8, and the
// separators and flags of a command line.
const std::vector<std::string> TOKENS = {
    "{",     "}",          "[",          "]",         "\"",      ",",    ":",
    "7e522", "4294967373", "-0",         "1e400",     "{0:>",    "}}",   "\\u",
    "\xff",  "\xc3\x28",   "null",       "999999999", "RIFF",    "data", std::string(1, '\0'),
    "--",    "=",          "--simulate", "--arena",   "--replay"};

std::vector<Bytes> Corpus(const char* target) {
    std::vector<Bytes> seeds;
    const auto folder = std::filesystem::path(DOMINOES_SOURCE_DIR) / "tests/fuzz/corpus" / target;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Binary mode keeps line endings and other bytes exactly as stored.
        std::ifstream in(entry.path(), std::ios::binary);
        seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Directory iteration has no specified order. Sorting by content fixes it, so the index in a
    // failure message counts in this order, not by file name.
    std::sort(seeds.begin(), seeds.end());
    return seeds;
}

// Applies one to four random edits to a copy of the seed. The number and order of draws are part
// of the result: adding or removing one changes every later mutation in the run.
Bytes Mutate(const Bytes& seed, const Bytes& other, std::mt19937& random) {
    Bytes bytes = seed;
    // Yields 0 to size inclusive, so an insertion can also land at the very end. The cases that
    // index a byte must therefore check the position first.
    const auto at = [&](std::size_t size) { return size == 0 ? 0 : random() % (size + 1); };
    for (int steps = 1 + static_cast<int>(random() % 4); steps > 0; --steps) {
        const std::size_t position = at(bytes.size());
        switch (random() % 6) {
        case 0:
            if (position < bytes.size()) {
                bytes[position] ^= static_cast<std::uint8_t>(1U << (random() % 8));
            }
            break;
        case 1: {
            // Tokens are inserted through iterators, so the one holding a single zero byte goes in
            // whole.
            const auto& token = TOKENS[random() % TOKENS.size()];
            bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(position), token.begin(), token.end());
            break;
        }
        case 2:
            // Removes up to 15 bytes. The min keeps the end inside the buffer: at position 8 of
            // 10, a draw of 12 erases only the last two.
            bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(position),
                        bytes.begin() +
                            static_cast<std::ptrdiff_t>(std::min(bytes.size(), position + random() % 16)));
            break;
        case 3:
            // The position is never beyond the size, so this only truncates, possibly to nothing.
            bytes.resize(position);
            break;
        case 4: {
            const std::size_t from = at(other.size());
            // Copies at most 63 bytes, limited to what is left after the starting point. The other
            // seed may be the same corpus file, which is harmless because the edits go into a
            // copy.
            const std::size_t length = std::min<std::size_t>(other.size() - from, random() % 64);
            bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(position),
                         other.begin() + static_cast<std::ptrdiff_t>(from),
                         other.begin() + static_cast<std::ptrdiff_t>(from + length));
            break;
        }
        default:
            if (position < bytes.size()) {
                bytes[position] = static_cast<std::uint8_t>(random());
            }
            break;
        }
    }
    return bytes;
}

class FuzzTwinTest : public testing::TestWithParam<Target> {};

TEST_P(FuzzTwinTest, TheCorpusAndItsSeededMutationsKeepTheParsersContract) {
    Engine2D::ScopedLogCapture quiet;
    const auto corpus = Corpus(GetParam().name);
    // An empty folder would otherwise let the loop below run zero times and the test pass without
    // checking anything.
    ASSERT_FALSE(corpus.empty());
    std::mt19937 random(MUTATION_SEED);
    for (std::size_t i = 0; i < corpus.size(); ++i) {
        ASSERT_EQ(GetParam().body(corpus[i]), std::nullopt) << "corpus file " << i;
        for (int m = 0; m < MUTATIONS_PER_SEED; ++m) {
            const Bytes input = Mutate(corpus[i], corpus[random() % corpus.size()], random);
            const auto finding = GetParam().body(input);
            // The generator runs on across all files, so a failing mutation depends on every draw
            // before it. Printing the input gives the failing case directly.
            ASSERT_EQ(finding, std::nullopt) << std::string(input.begin(), input.end());
        }
    }
}

// A new target needs a folder of the same name under the corpus with at least one file in it, and
// a name made of letters and digits, since gtest also uses it in the test name.
INSTANTIATE_TEST_SUITE_P(Targets, FuzzTwinTest,
                         testing::Values(Target{"AdsConfigFuzz", TestSupport::Fuzz::AdsConfig},
                                         Target{"TranslationTableFuzz", TestSupport::Fuzz::TranslationTable},
                                         Target{"WavFuzz", TestSupport::Fuzz::Wav},
                                         Target{"TileRecordsFuzz", TestSupport::Fuzz::TileRecords},
                                         Target{"BridgePayloadFuzz", TestSupport::Fuzz::BridgePayload},
                                         Target{"RemoteConfigRecordFuzz",
                                                TestSupport::Fuzz::RemoteConfigRecord},
                                         Target{"ConversionRecordFuzz", TestSupport::Fuzz::ConversionRecord},
                                         Target{"SavedTableFuzz", TestSupport::Fuzz::SavedTable},
                                         Target{"BuildSettingsFuzz", TestSupport::Fuzz::BuildSettingsFile},
                                         Target{"CommandLineFuzz", TestSupport::Fuzz::CommandLineArguments},
                                         Target{"StoreProductsFuzz", TestSupport::Fuzz::StoreProducts},
                                         Target{"StorePurchasesFuzz", TestSupport::Fuzz::StorePurchases}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
