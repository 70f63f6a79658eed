// The key table of Prefs and the reads and increments over the current store.
#include "Data/Prefs.h"

#include "Engine2D/KeyValueStore.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

// Find still returns a reserved entry, and its defaults are the plain zero and empty values.
constexpr PrefsEntry Reserved(std::string_view key) {
    return {key, key, PrefsType::None, 0, 0.0F, {}};
}

// `defaultValue` is what GetInt hands to the store as the fallback for this key.
constexpr PrefsEntry Int(std::string_view key, std::int32_t defaultValue = 0) {
    return {key, key, PrefsType::Int, defaultValue, 0.0F, {}};
}

constexpr PrefsEntry Float(std::string_view key) {
    return {key, key, PrefsType::Float, 0, 0.0F, {}};
}

// The entry keeps only a view of the default, so the text must outlive the table, as string
// literals do.
constexpr PrefsEntry Text(std::string_view key, std::string_view defaultValue = {}) {
    return {key, key, PrefsType::String, 0, 0.0F, defaultValue};
}

// The field is named for what it counts; the stored key is the other cup's name.
constexpr PrefsEntry CrossedInt(std::string_view field, std::string_view key) {
    // Find compares `key`, not `field`: looking up Prefs::user_cup_offline searches for
    // "user_cup_online" and lands on the entry whose field reads "user_cup_offline".
    return {field, key, PrefsType::Int, 0, 0.0F, {}};
}

// The size is written out and must move with the list: one entry too many does not compile, while
// one too few leaves a blank entry with an empty key at the end.
constexpr std::array<PrefsEntry, 45> kEntries{
    Reserved(Prefs::language),
    Int(Prefs::music, 1),
    Int(Prefs::sound, 1),
    Int(Prefs::background_index),
    Reserved(Prefs::tile_index),
    Int(Prefs::rating_star, -1),
    Int(Prefs::rating_active),
    Int(Prefs::rating_count),
    Text(Prefs::key_version),
    Int(Prefs::welcom_gift),
    Int(Prefs::unlock_block_mode),
    Int(Prefs::unlock_allfives_mode),
    Int(Prefs::round_draw_count),
    Int(Prefs::round_block_count),
    Int(Prefs::round_allfives_count),
    Int(Prefs::time_draw),
    Int(Prefs::time_block),
    Int(Prefs::time_allfives),
    Int(Prefs::user_level, 1),
    Int(Prefs::user_exp),
    Int(Prefs::user_coin),
    Int(Prefs::user_game_played),
    Int(Prefs::user_win),
    Int(Prefs::user_lose),
    CrossedInt("user_cup_offline", Prefs::user_cup_offline),
    CrossedInt("user_cup_online", Prefs::user_cup_online),
    Int(Prefs::user_draw_total_score),
    Int(Prefs::user_block_total_score),
    Int(Prefs::user_allfives_total_score),
    Int(Prefs::user_chip),
    Int(Prefs::user_betvalue),
    Int(Prefs::user_draw_reround_count),
    Int(Prefs::user_block_reround_count),
    Int(Prefs::user_allfives_reround_count),
    Int(Prefs::bot_level, 1),
    Int(Prefs::bot_draw_total_score),
    Int(Prefs::bot_block_total_score),
    Int(Prefs::bot_allfives_total_score),
    Text(Prefs::debug_tiles, "null"),
    Text(Prefs::debug_history),
    Text(Prefs::load_game, "false"),
    Int(Prefs::current_daily_reward, 1),
    Float(Prefs::last_time_get_daily_reward),
    Int(Prefs::can_get_welcome_gift, 1),
    Int(Prefs::can_get_sponser_gift, 1),
};

} // namespace

std::span<const PrefsEntry> Prefs::Entries() {
    return kEntries;
}

const PrefsEntry* Prefs::Find(std::string_view key) {
    const auto found = std::find_if(kEntries.begin(), kEntries.end(),
                                    [key](const PrefsEntry& entry) { return entry.key == key; });
    // The pointer leads into the constant table, so it stays valid for the whole run and callers
    // must not free it.
    return found == kEntries.end() ? nullptr : &*found;
}

std::int32_t Prefs::GetInt(std::string_view key) {
    const PrefsEntry* entry = Find(key);
    // The entry's type is not checked, only its integer default is used: an absent user_level
    // falls back to 1, an unlisted key to 0.
    return Engine2D::KeyValueStore::Current().GetInt(key, entry ? entry->intDefault : 0);
}

float Prefs::GetFloat(std::string_view key) {
    const PrefsEntry* entry = Find(key);
    return Engine2D::KeyValueStore::Current().GetFloat(key, entry ? entry->floatDefault : 0.0F);
}

std::string Prefs::GetString(std::string_view key) {
    const PrefsEntry* entry = Find(key);
    // The fallback for debug_tiles is the four-letter text "null", not an empty string or a null
    // pointer.
    return Engine2D::KeyValueStore::Current().GetString(key,
                                                        entry ? entry->stringDefault : std::string_view{});
}

std::int32_t Prefs::Increase(std::string_view key, std::int32_t increaseValue) {
    // The lowest 32-bit value as minimum means the floor only stops the sum from wrapping.
    return IncreaseAtLeast(key, increaseValue, std::numeric_limits<std::int32_t>::min());
}

std::int32_t Prefs::IncreaseAtLeast(std::string_view key, std::int32_t increaseValue, std::int32_t minimum) {
    auto& store = Engine2D::KeyValueStore::Current();
    // The fallback is a fixed 0, not the default in Entries(): with bot_level absent, GetInt gives
    // 1, yet adding 1 here counts from 0 and stores 1.
    const std::int32_t read = store.GetInt(key, 0);
    // Adding in 64 bits keeps the sum exact until it is clamped. With 30 stored, a change of -50
    // and a minimum of 0, the sum -20 is stored as 0.
    const auto stored = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        std::int64_t{read} + increaseValue, minimum, std::numeric_limits<std::int32_t>::max()));
    // A change of zero still writes when the clamp moved the value: -20 with a minimum of 0 is
    // stored as 0, while 5 is left untouched.
    if (increaseValue != 0 || stored != read) {
        store.SetInt(key, stored);
    }
    return stored;
}

// The returned lists are filled by position and every member is a string view, so two swapped keys
// would still compile and mix up saved values. Keep them in the order PrefsModeKeys declares its
// fields.
PrefsModeKeys Prefs::ForMode(GameConfigs::GameMode mode) {
    switch (mode) {
    case GameConfigs::GameMode::Draw:
        return {user_draw_total_score,   bot_draw_total_score,
                round_draw_count,        time_draw,
                user_draw_reround_count, user_draw_num_player,
                user_draw_win_score,     {bot2_draw_total_score, bot3_draw_total_score}};
    case GameConfigs::GameMode::Block:
        return {user_block_total_score,   bot_block_total_score,
                round_block_count,        time_block,
                user_block_reround_count, user_block_num_player,
                user_block_win_score,     {bot2_block_total_score, bot3_block_total_score}};
    // AllFives leaves the switch to share the return below with values outside the enumeration.
    case GameConfigs::GameMode::AllFives:
        break;
    }
    // A mode value outside the enumeration falls back to its zero, AllFives, rather than to no key.
    return {user_allfives_total_score,   bot_allfives_total_score,
            round_allfives_count,        time_allfives,
            user_allfives_reround_count, user_allfives_num_player,
            user_allfives_win_score,     {bot2_allfives_total_score, bot3_allfives_total_score}};
}
