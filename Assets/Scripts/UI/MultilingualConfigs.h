// Names of the translation keys that several screens share.
#pragma once

// Holds translation keys as compile-time strings, so a mistyped member name fails to compile
// instead of missing its translation at run time. Each value is its member's name with _key added,
// and the value is what gets looked up: changing one here, even just its spelling, cuts it off
// from the translation stored under the old key.
struct MultilingualConfigs {
    static constexpr const char* user_level = "user_level_key";
    static constexpr const char* user_coin = "user_coin_key";
    static constexpr const char* dialog_match_matching_content = "dialog_match_matching_content_key";
    static constexpr const char* dialog_info_purchase_success = "dialog_info_purchase_success_key";
    static constexpr const char* dialog_info_purchase_fail = "dialog_info_purchase_fail_key";
    static constexpr const char* dialog_info_ranking_login_require = "dialog_info_ranking_login_require_key";
    static constexpr const char* dialog_scoreboard_count_down_new_round =
        "dialog_scoreboard_count_down_new_round_key";
    static constexpr const char* dialog_scoreboard_count_down_new_game =
        "dialog_scoreboard_count_down_new_game_key";
    static constexpr const char* dialog_info_not_eough_coin = "dialog_info_not_eough_coin_key";
    static constexpr const char* dialog_info_ranking_login_fail = "dialog_info_ranking_login_fail_key";
    static constexpr const char* dialog_daily_gift_day_n = "dialog_daily_gift_day_n_key";
    static constexpr const char* buy_in = "buy_in_key";
};
