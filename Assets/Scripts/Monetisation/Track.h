// The enumerations whose member names are the values the game sends to analytics: each name is written once,
// and ToString gives it back ("not_set" for a value outside the enumeration).
#pragma once

#include "Runtime/Core/NamedEnum.h"

#include <string_view>

namespace Track {

// Every value outside its enumeration is sent as "not_set".
#define TRACK_NAMED_ENUM(Name, ...) OVRA_NAMED_ENUM(Name, "not_set", __VA_ARGS__)

// Declares the sets of values that analytics events are filled with. TrackEvent takes an EventName
// as its template argument and a Category as its first parameter, and the events add members of
// the other sets. A member's position is its value and the index into its table in Track.cpp, so a
// member is added, moved or removed in both at the same place. A zero-initialised field holds the
// first member, as `scene_launcher` for Category, not `not_set`. Names such as `play_quit` and
// `not_set` occur in several sets, so they are written with their enumeration. The helper macro is
// undefined at the end to keep it from includers.
TRACK_NAMED_ENUM(EventName, track_iap, track_soft_currency, track_play, track_ad, track_reward, track_mode,
                 track_bet_value, track_app_info)

TRACK_NAMED_ENUM(Category, scene_launcher, scene_menu, scene_game, scene_loading, dialog_win_lose,
                 dialog_shop, dialog_lucky_draw, dialog_re_round, dialog_welcom, dialog_bet, dialog_pause,
                 dialog_get_money, dialog_newgame, dialog_end_round, dialog_unlock_mode, dialog_thank_you)

TRACK_NAMED_ENUM(Action, iap, play, watch, reward)

TRACK_NAMED_ENUM(IAP, iap_buy_done, iap_cancel, iap_buy_error, iap_rewarded)

TRACK_NAMED_ENUM(AdResult, ad_start, ad_not_loaded, ad_no_internet, ad_done, ad_cancel, ad_error,
                 ad_not_initialized, ad_not_configured, ad_capped, not_set)

TRACK_NAMED_ENUM(AdFormat, interstitial, rewarded, rectangle, app_open, rewardedinterstitial)

TRACK_NAMED_ENUM(Play, play_start, play_win, play_lose, play_quit)

TRACK_NAMED_ENUM(Interstitial, watch_done, watch_show, watch_no_ads)

TRACK_NAMED_ENUM(SinkType, sink_money, sink_chip, sink_video_reward, sink_lucky_draw, sink_complete_level,
                 sink_welcom_gift, not_set)

TRACK_NAMED_ENUM(SourceType, source_chip, source_play, source_new_round, source_unlock_mode, not_set)

TRACK_NAMED_ENUM(Result, success, fail)

TRACK_NAMED_ENUM(PlayResult, play_start_match, play_win_match, play_lose_match, play_start_round,
                 play_win_round, play_lose_round, play_quit)

TRACK_NAMED_ENUM(SoftCurrencyName, chip)

TRACK_NAMED_ENUM(Conversion, conversion_watched_ad, conversion_clicked_ad, conversion_purchase,
                 conversion_visited_iap_shop_dialog, conversion_showed_interstitial,
                 conversion_clicked_interstitial, conversion_complete_level, conversion_buy_booster,
                 conversion_buy_coins, conversion_showed_dialog_not_enough_coin)

TRACK_NAMED_ENUM(ReasonIAP, buy_hard_currency_pack_1, buy_hard_currency_pack_2, buy_hard_currency_pack_3,
                 buy_hard_currency_pack_4, not_set)

TRACK_NAMED_ENUM(ReasonSoftCurrency, bet_by_hard_currency, FTUE, x2_FTUE_by_ads, get_hard_currency_by_ads,
                 get_hard_currency_by_lucky_draw, play_by_hard_currency, remake_by_hard_currency,
                 reround_by_hard_currency, unlock_mode_by_hard_currency, get_hard_currency_by_money,
                 complete_level, complete_level_x2_hard_currency_by_ads, get_hard_currency_countdown_ends,
                 get_x2_hard_currency_countdown_ends_by_ads, not_set)

#undef TRACK_NAMED_ENUM

} // namespace Track
