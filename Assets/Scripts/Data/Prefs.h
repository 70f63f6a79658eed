// Names, types and read defaults of every key of the player's progress in the store.
#pragma once

#include "Data/GameConfigs.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// How a key is stored; None marks the reserved keys that nothing reads or writes.
enum class PrefsType {
    None,
    Int,
    Float,
    String
};

struct PrefsEntry {
    std::string_view field;
    std::string_view key;
    PrefsType type = PrefsType::None;
    std::int32_t intDefault = 0;
    float floatDefault = 0.0F;
    std::string_view stringDefault;
};

// The keys that hold the saved game of one mode. The first five are the player's from the start; the
// table's seat count, its win score and the totals of seats 2 and 3 came with the three- and four-seat
// quick game, and read as absent (0) in a game saved before, which is a game of two seats to the default.
struct PrefsModeKeys {
    std::string_view userTotalScore;
    std::string_view botTotalScore;
    std::string_view roundCount;
    std::string_view time;
    std::string_view reroundCount;
    std::string_view numPlayer;
    std::string_view winScore;
    std::array<std::string_view, 2> sideTotalScores;
};

class Prefs {
public:
    static constexpr std::string_view language = "language";
    static constexpr std::string_view music = "music";
    static constexpr std::string_view sound = "sound";
    static constexpr std::string_view background_index = "background_index";
    static constexpr std::string_view tile_index = "tile_index";
    static constexpr std::string_view rating_star = "rating_star";
    static constexpr std::string_view rating_active = "rating_active";
    static constexpr std::string_view rating_count = "rating_count";
    static constexpr std::string_view key_version = "key_version";
    static constexpr std::string_view welcom_gift = "welcom_gift";
    static constexpr std::string_view unlock_block_mode = "unlock_block_mode";
    static constexpr std::string_view unlock_allfives_mode = "unlock_allfives_mode";
    static constexpr std::string_view round_draw_count = "round_draw_count";
    static constexpr std::string_view round_block_count = "round_block_count";
    static constexpr std::string_view round_allfives_count = "round_allfives_count";
    static constexpr std::string_view time_draw = "time_draw";
    static constexpr std::string_view time_block = "time_block";
    static constexpr std::string_view time_allfives = "time_allfives";
    static constexpr std::string_view user_level = "user_level";
    static constexpr std::string_view user_exp = "user_exp";
    static constexpr std::string_view user_coin = "user_coin";
    static constexpr std::string_view user_game_played = "user_game_played";
    static constexpr std::string_view user_win = "user_win";
    static constexpr std::string_view user_lose = "user_lose";
    // The two cup keys are stored crossed; installed stores hold them that way, so they stay crossed.
    static constexpr std::string_view user_cup_offline = "user_cup_online";
    static constexpr std::string_view user_cup_online = "user_cup_offline";
    static constexpr std::string_view user_draw_total_score = "user_draw_total_score";
    static constexpr std::string_view user_block_total_score = "user_block_total_score";
    static constexpr std::string_view user_allfives_total_score = "user_allfives_total_score";
    static constexpr std::string_view user_chip = "user_chip";
    static constexpr std::string_view user_betvalue = "user_betvalue";
    static constexpr std::string_view user_draw_reround_count = "user_draw_reround_count";
    static constexpr std::string_view user_block_reround_count = "user_block_reround_count";
    static constexpr std::string_view user_allfives_reround_count = "user_allfives_reround_count";
    static constexpr std::string_view bot_level = "bot_level";
    static constexpr std::string_view bot_draw_total_score = "bot_draw_total_score";
    static constexpr std::string_view bot_block_total_score = "bot_block_total_score";
    static constexpr std::string_view bot_allfives_total_score = "bot_allfives_total_score";
    static constexpr std::string_view debug_tiles = "debug_tiles";
    static constexpr std::string_view debug_history = "debug_history";
    static constexpr std::string_view load_game = "load_game";
    static constexpr std::string_view current_daily_reward = "current_daily_reward";
    static constexpr std::string_view last_time_get_daily_reward = "last_time_get_daily_reward";
    static constexpr std::string_view can_get_welcome_gift = "can_get_welcome_gift";
    static constexpr std::string_view can_get_sponser_gift = "can_get_sponser_gift";

    // The saved table beyond its first two seats (see PrefsModeKeys); not in Entries(), all read as 0.
    static constexpr std::string_view user_draw_num_player = "user_draw_num_player";
    static constexpr std::string_view user_block_num_player = "user_block_num_player";
    static constexpr std::string_view user_allfives_num_player = "user_allfives_num_player";
    static constexpr std::string_view user_draw_win_score = "user_draw_win_score";
    static constexpr std::string_view user_block_win_score = "user_block_win_score";
    static constexpr std::string_view user_allfives_win_score = "user_allfives_win_score";
    static constexpr std::string_view bot2_draw_total_score = "bot2_draw_total_score";
    static constexpr std::string_view bot2_block_total_score = "bot2_block_total_score";
    static constexpr std::string_view bot2_allfives_total_score = "bot2_allfives_total_score";
    static constexpr std::string_view bot3_draw_total_score = "bot3_draw_total_score";
    static constexpr std::string_view bot3_block_total_score = "bot3_block_total_score";
    static constexpr std::string_view bot3_allfives_total_score = "bot3_allfives_total_score";

    // Every key in declaration order, with its type and the default its readers pass.
    static std::span<const PrefsEntry> Entries();
    // The entry of a stored key, or null for a key that is not one of ours.
    static const PrefsEntry* Find(std::string_view key);

    // Reads with the key's default from Entries() (0, 0.0 or "" for a key that is not listed).
    static std::int32_t GetInt(std::string_view key);
    static float GetFloat(std::string_view key);
    static std::string GetString(std::string_view key);

    // Reads the integer (default 0), adds, stores and returns the sum; the sum saturates at the
    // 32-bit limits instead of wrapping round. Adding nothing writes nothing, so a stored value that
    // did not read (and read as the default) stays as it is until the game changes it.
    static std::int32_t Increase(std::string_view key, std::int32_t increaseValue);
    // As Increase, with the stored sum raised to `minimum` (balances that must never go negative);
    // one write, so a killed process never leaves the unfloored value behind.
    static std::int32_t IncreaseAtLeast(std::string_view key, std::int32_t increaseValue,
                                        std::int32_t minimum);

    static PrefsModeKeys ForMode(GameConfigs::GameMode mode);
};
