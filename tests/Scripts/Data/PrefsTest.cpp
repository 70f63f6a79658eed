// Preference keys: stored names, fresh-install defaults, increments and values of the wrong type.
#include "Data/Prefs.h"

#include "Data/StoreKeys.h"
#include "Engine2D/Log.h"
#include "support/ScopedMemoryStore.h"

#include <array>
#include <gtest/gtest.h>
#include <limits>
#include <set>
#include <string>
#include <variant>

namespace {

using Engine2D::LogLevel;
using Engine2D::ScopedLogCapture;
using Default = std::variant<int, float, std::string>;

// Holds the preference layer to a hand-written table of field name, stored key and default. Reads
// go through Prefs by key and fall back to the default when the store has nothing usable;
// increases write the new sum back. The tests put a memory store in place first, then compare what
// Prefs returns with what the store really holds. Keys with no type of their own are checked apart
// from the table, since there is no default to compare.
struct KeyCase {
    // The name used in code, which equals the stored key in all rows but the two cup rows, where
    // the strings are swapped. Straightening them would make cups already saved read back under
    // the other counter.
    std::string_view field;
    std::string_view key;
    Default value; // what a fresh install reads
};

// Written out from the game's key table rather than derived from Prefs::Entries(), so a wrong default
// or a wrong stored string in the code shows up here.
const KeyCase kFreshInstall[] = {
    {"music", "music", 1},
    {"sound", "sound", 1},
    {"background_index", "background_index", 0},
    {"rating_star", "rating_star", -1},
    {"rating_active", "rating_active", 0},
    {"rating_count", "rating_count", 0},
    {"key_version", "key_version", std::string()},
    {"welcom_gift", "welcom_gift", 0},
    {"unlock_block_mode", "unlock_block_mode", 0},
    {"unlock_allfives_mode", "unlock_allfives_mode", 0},
    {"round_draw_count", "round_draw_count", 0},
    {"round_block_count", "round_block_count", 0},
    {"round_allfives_count", "round_allfives_count", 0},
    {"time_draw", "time_draw", 0},
    {"time_block", "time_block", 0},
    {"time_allfives", "time_allfives", 0},
    {"user_level", "user_level", 1},
    {"user_exp", "user_exp", 0},
    {"user_coin", "user_coin", 0},
    {"user_game_played", "user_game_played", 0},
    {"user_win", "user_win", 0},
    {"user_lose", "user_lose", 0},
    {"user_cup_offline", "user_cup_online", 0},
    {"user_cup_online", "user_cup_offline", 0},
    {"user_draw_total_score", "user_draw_total_score", 0},
    {"user_block_total_score", "user_block_total_score", 0},
    {"user_allfives_total_score", "user_allfives_total_score", 0},
    {"user_chip", "user_chip", 0},
    {"user_betvalue", "user_betvalue", 0},
    {"user_draw_reround_count", "user_draw_reround_count", 0},
    {"user_block_reround_count", "user_block_reround_count", 0},
    {"user_allfives_reround_count", "user_allfives_reround_count", 0},
    {"bot_level", "bot_level", 1},
    {"bot_draw_total_score", "bot_draw_total_score", 0},
    {"bot_block_total_score", "bot_block_total_score", 0},
    {"bot_allfives_total_score", "bot_allfives_total_score", 0},
    {"debug_tiles", "debug_tiles", std::string("null")},
    {"debug_history", "debug_history", std::string()},
    {"load_game", "load_game", std::string("false")},
    {"current_daily_reward", "current_daily_reward", 1},
    {"last_time_get_daily_reward", "last_time_get_daily_reward", 0.0F},
    {"can_get_welcome_gift", "can_get_welcome_gift", 1},
    {"can_get_sponser_gift", "can_get_sponser_gift", 1},
};

TEST(Prefs, FreshInstallReadsEveryDefaultUnderItsStoredKey) {
    ScopedMemoryStore store;
    // The lookup goes by stored key and the field is compared afterwards, so a crossed pair is
    // caught: the key user_cup_online must lead to the field user_cup_offline.
    for (const KeyCase& expected : kFreshInstall) {
        SCOPED_TRACE(std::string(expected.field));
        const PrefsEntry* entry = Prefs::Find(expected.key);
        // Asserted, not just expected, because the next lines dereference the entry.
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->field, expected.field);
        // get_if gives null when the variant holds another type, so the chain picks the getter
        // that fits the default's type. Only a string is left for the last branch, where std::get
        // cannot throw.
        if (const int* value = std::get_if<int>(&expected.value)) {
            EXPECT_EQ(entry->type, PrefsType::Int);
            EXPECT_EQ(Prefs::GetInt(expected.key), *value);
        } else if (const float* decimal = std::get_if<float>(&expected.value)) {
            EXPECT_EQ(entry->type, PrefsType::Float);
            EXPECT_EQ(Prefs::GetFloat(expected.key), *decimal);
        } else {
            EXPECT_EQ(entry->type, PrefsType::String);
            EXPECT_EQ(Prefs::GetString(expected.key), std::get<std::string>(expected.value));
        }
    }
    // Reading writes nothing: a fresh install stays empty until something changes.
    for (const PrefsEntry& entry : Prefs::Entries()) {
        // The reads above have fallen back to defaults; a getter that saved its default would
        // leave a key here.
        EXPECT_FALSE(store->Has(entry.key)) << entry.key;
    }
}

TEST(Prefs, ListsFortyFiveDistinctKeysThatNoOtherGameKeyShares) {
    std::set<std::string_view> keys;
    for (const PrefsEntry& entry : Prefs::Entries()) {
        // insert reports false in second when the key is already in the set, so the duplicate is
        // named and not just missing from the total.
        EXPECT_TRUE(keys.insert(entry.key).second) << "duplicate " << entry.key;
    }
    EXPECT_EQ(keys.size(), 45U);
    // These two entries carry no type and so are not in the fresh-install table: its 43 rows plus
    // these two make the 45.
    EXPECT_EQ(Prefs::Find("language")->type, PrefsType::None);
    EXPECT_EQ(Prefs::Find("tile_index")->type, PrefsType::None);
    // Adding to the same set also catches a key listed twice within StoreKeys::All.
    for (std::string_view other : StoreKeys::All) {
        EXPECT_TRUE(keys.insert(other).second) << other << " collides with a Prefs key";
    }
}

TEST(Prefs, ModeKeysPickTheColumnOfEachMode) {
    struct ModeCase {
        GameConfigs::GameMode mode;
        // The order is user total, bot total, round count, time, reround count, and must match the
        // array built from PrefsModeKeys below; all are string views, so a mix-up would still
        // compile.
        std::array<std::string_view, 5> keys;
    };
    const ModeCase cases[] = {
        {GameConfigs::GameMode::Draw,
         {"user_draw_total_score", "bot_draw_total_score", "round_draw_count", "time_draw",
          "user_draw_reround_count"}},
        {GameConfigs::GameMode::Block,
         {"user_block_total_score", "bot_block_total_score", "round_block_count", "time_block",
          "user_block_reround_count"}},
        {GameConfigs::GameMode::AllFives,
         {"user_allfives_total_score", "bot_allfives_total_score", "round_allfives_count", "time_allfives",
          "user_allfives_reround_count"}},
    };
    for (const ModeCase& expected : cases) {
        const PrefsModeKeys keys = Prefs::ForMode(expected.mode);
        const std::array<std::string_view, 5> actual{keys.userTotalScore, keys.botTotalScore, keys.roundCount,
                                                     keys.time, keys.reroundCount};
        EXPECT_EQ(actual, expected.keys) << static_cast<int>(expected.mode);
    }
}

TEST(Prefs, IncreaseStoresAndReturnsTheSumAndSaturatesInsteadOfWrapping) {
    ScopedMemoryStore store;
    // The missing key counts as its default: 0 + 250 = 250, then 250 - 300 = -50. A plain increase
    // has no floor at zero.
    EXPECT_EQ(Prefs::Increase(Prefs::user_chip, 250), 250);
    EXPECT_EQ(Prefs::Increase(Prefs::user_chip, -300), -50);
    EXPECT_EQ(store->GetInt("user_chip", 7), -50);

    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    // One below the maximum plus 10 would pass the limit by 9. Signed overflow is undefined in
    // C++, so the sum has to be clamped before it is narrowed or added in 32 bits.
    store->SetInt("user_exp", kMax - 1);
    EXPECT_EQ(Prefs::Increase(Prefs::user_exp, 10), kMax);
    store->SetInt("user_exp", kMin + 1);
    EXPECT_EQ(Prefs::Increase(Prefs::user_exp, -10), kMin);
    // 0 - 10 = -10 is lifted to the given floor of 0, and that floored value is what gets stored;
    // a read of 7 would mean nothing was written.
    EXPECT_EQ(Prefs::IncreaseAtLeast(Prefs::user_coin, -10, 0), 0);
    EXPECT_EQ(store->GetInt("user_coin", 7), 0);
}

TEST(Prefs, AValueOfTheWrongTypeReadsTheDefaultWithALogLineAndChangesNothing) {
    ScopedMemoryStore store;
    // Each value is planted with a type other than the one its key is declared with: text for an
    // int, an int for text, a float for an int.
    store->SetString("music", "on");
    store->SetInt("load_game", 1);
    store->SetFloat("user_level", 3.0F);
    // Capture starts after the planting, so the counts below cover the reads alone.
    ScopedLogCapture log;

    EXPECT_EQ(Prefs::GetInt(Prefs::music), 1);
    EXPECT_EQ(Prefs::GetString(Prefs::load_game), "false");
    // 3.0 would convert to 3 without loss, yet the declared type decides and the default 1 is
    // returned.
    EXPECT_EQ(Prefs::GetInt(Prefs::user_level), 1);

    EXPECT_EQ(log->Count(LogLevel::Warning, "music"), 1U);
    EXPECT_EQ(log->Count(LogLevel::Warning, "load_game"), 1U);
    EXPECT_EQ(log->Count(LogLevel::Warning, "user_level"), 1U);
    // The odd values must still be there with their own types: a failed read neither converts nor
    // overwrites them.
    EXPECT_EQ(store->GetString("music"), "on");
    EXPECT_EQ(store->GetInt("load_game", 0), 1);
    EXPECT_EQ(store->GetFloat("user_level", 0.0F), 3.0F);
    EXPECT_FALSE(store->Has("sound"));
}

} // namespace
