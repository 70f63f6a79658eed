// The enumerations whose member names are the values the game sends to analytics.
#pragma once

#include <string_view>

namespace Track {

enum class EventName {
    track_iap = 0,
    track_soft_currency = 1,
    track_play = 2,
    track_ad = 3,
    track_reward = 4,
    track_mode = 5,
    track_bet_value = 6,
    track_app_info = 7,
};
std::string_view ToString(EventName value);

enum class Category {
    scene_launcher = 0,
    scene_menu = 1,
    scene_game = 2,
    scene_loading = 3,
    dialog_win_lose = 4,
    dialog_shop = 5,
    dialog_lucky_draw = 6,
    dialog_re_round = 7,
    dialog_welcom = 8,
    dialog_bet = 9,
    dialog_pause = 10,
    dialog_get_money = 11,
    dialog_newgame = 12,
    dialog_end_round = 13,
    dialog_unlock_mode = 14,
    dialog_thank_you = 15,
};
std::string_view ToString(Category value);

enum class Action {
    iap = 0,
    play = 1,
    watch = 2,
    reward = 3,
};
std::string_view ToString(Action value);

enum class IAP {
    iap_buy_done = 0,
    iap_cancel = 1,
    iap_buy_error = 2,
    iap_rewarded = 3,
};
std::string_view ToString(IAP value);

enum class AdResult {
    ad_start = 0,
    ad_not_loaded = 1,
    ad_no_internet = 2,
    ad_done = 3,
    ad_cancel = 4,
    ad_error = 5,
    ad_not_initialized = 6,
    ad_not_configured = 7,
    ad_capped = 8,
    not_set = 9,
};
std::string_view ToString(AdResult value);

enum class AdFormat {
    interstitial = 0,
    rewarded = 1,
    rectangle = 2,
    app_open = 3,
    rewardedinterstitial = 4,
};
std::string_view ToString(AdFormat value);

enum class Play {
    play_start = 0,
    play_win = 1,
    play_lose = 2,
    play_quit = 3,
};
std::string_view ToString(Play value);

enum class Interstitial {
    watch_done = 0,
    watch_show = 1,
    watch_no_ads = 2,
};
std::string_view ToString(Interstitial value);

enum class SinkType {
    sink_money = 0,
    sink_chip = 1,
    sink_video_reward = 2,
    sink_lucky_draw = 3,
    sink_complete_level = 4,
    sink_welcom_gift = 5,
    not_set = 6,
};
std::string_view ToString(SinkType value);

enum class SourceType {
    source_chip = 0,
    source_play = 1,
    source_new_round = 2,
    source_unlock_mode = 3,
    not_set = 4,
};
std::string_view ToString(SourceType value);

enum class Result {
    success = 0,
    fail = 1,
};
std::string_view ToString(Result value);

enum class PlayResult {
    play_start_match = 0,
    play_win_match = 1,
    play_lose_match = 2,
    play_start_round = 3,
    play_win_round = 4,
    play_lose_round = 5,
    play_quit = 6,
};
std::string_view ToString(PlayResult value);

enum class SoftCurrencyName {
    chip = 0,
};
std::string_view ToString(SoftCurrencyName value);

enum class Conversion {
    conversion_watched_ad = 0,
    conversion_clicked_ad = 1,
    conversion_purchase = 2,
    conversion_visited_iap_shop_dialog = 3,
    conversion_showed_interstitial = 4,
    conversion_clicked_interstitial = 5,
    conversion_complete_level = 6,
    conversion_buy_booster = 7,
    conversion_buy_coins = 8,
    conversion_showed_dialog_not_enough_coin = 9,
};
std::string_view ToString(Conversion value);

enum class ReasonIAP {
    buy_hard_currency_pack_1 = 0,
    buy_hard_currency_pack_2 = 1,
    buy_hard_currency_pack_3 = 2,
    buy_hard_currency_pack_4 = 3,
    not_set = 4,
};
std::string_view ToString(ReasonIAP value);

enum class ReasonSoftCurrency {
    bet_by_hard_currency = 0,
    FTUE = 1,
    x2_FTUE_by_ads = 2,
    get_hard_currency_by_ads = 3,
    get_hard_currency_by_lucky_draw = 4,
    play_by_hard_currency = 5,
    remake_by_hard_currency = 6,
    reround_by_hard_currency = 7,
    unlock_mode_by_hard_currency = 8,
    get_hard_currency_by_money = 9,
    complete_level = 10,
    complete_level_x2_hard_currency_by_ads = 11,
    get_hard_currency_countdown_ends = 12,
    get_x2_hard_currency_countdown_ends_by_ads = 13,
    not_set = 14,
};
std::string_view ToString(ReasonSoftCurrency value);

} // namespace Track
