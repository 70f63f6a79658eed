// Member names of the analytics enumerations.
#include "Monetisation/Track.h"

#include <array>
#include <cstddef>

namespace Track {

namespace {

// Turns enumeration values into the texts sent to analytics. Each ToString below has a fixed table
// and passes it here, where the value serves as the index; a value past the table becomes
// "not_set". The tables must therefore keep the order of the enumerations in Track.h. The views
// returned point at string literals, so they stay valid for the whole run.
template <std::size_t N, class E>
std::string_view NameOf(const std::array<std::string_view, N>& names, E value) {
    // A negative value becomes an index far beyond the table, so the one comparison below covers
    // both ends.
    const auto index = static_cast<std::size_t>(value);
    return index < N ? names[index] : std::string_view("not_set");
}

} // namespace

// TrackEvent::EventName returns this text, so editing an entry renames the event itself. Value 2
// gives "track_play"; 8, one past the end, gives "not_set".
std::string_view ToString(EventName value) {
    static constexpr std::array<std::string_view, 8> names{
        "track_iap",    "track_soft_currency", "track_play",      "track_ad",
        "track_reward", "track_mode",          "track_bet_value", "track_app_info"};
    return NameOf(names, value);
}

// Sent as the first parameter of every TrackEvent. A category nobody set is zero and goes out as
// "scene_launcher". The spelling "dialog_welcom" is the one in the enumeration.
std::string_view ToString(Category value) {
    static constexpr std::array<std::string_view, 16> names{
        "scene_launcher",  "scene_menu",       "scene_game",         "scene_loading",
        "dialog_win_lose", "dialog_shop",      "dialog_lucky_draw",  "dialog_re_round",
        "dialog_welcom",   "dialog_bet",       "dialog_pause",       "dialog_get_money",
        "dialog_newgame",  "dialog_end_round", "dialog_unlock_mode", "dialog_thank_you"};
    return NameOf(names, value);
}

std::string_view ToString(Action value) {
    static constexpr std::array<std::string_view, 4> names{"iap", "play", "watch", "reward"};
    return NameOf(names, value);
}

// Has no "not_set" entry of its own, so that text can only come from a value outside the four.
std::string_view ToString(IAP value) {
    static constexpr std::array<std::string_view, 4> names{"iap_buy_done", "iap_cancel", "iap_buy_error",
                                                           "iap_rewarded"};
    return NameOf(names, value);
}

// "not_set" is a real member here, value 9, and reads the same as a value out of range: the text
// cannot tell the two apart.
std::string_view ToString(AdResult value) {
    static constexpr std::array<std::string_view, 10> names{
        "ad_start", "ad_not_loaded",      "ad_no_internet",    "ad_done",   "ad_cancel",
        "ad_error", "ad_not_initialized", "ad_not_configured", "ad_capped", "not_set"};
    return NameOf(names, value);
}

// "rewardedinterstitial" has no underscore, unlike "app_open"; it matches the enumerator letter
// for letter.
std::string_view ToString(AdFormat value) {
    static constexpr std::array<std::string_view, 5> names{"interstitial", "rewarded", "rectangle",
                                                           "app_open", "rewardedinterstitial"};
    return NameOf(names, value);
}

// "play_quit" is also an entry of PlayResult, at 3 here and at 6 there, so the text alone does not
// say which enumeration it came from, and the numbers cannot be swapped.
std::string_view ToString(Play value) {
    static constexpr std::array<std::string_view, 4> names{"play_start", "play_win", "play_lose",
                                                           "play_quit"};
    return NameOf(names, value);
}

std::string_view ToString(Interstitial value) {
    static constexpr std::array<std::string_view, 3> names{"watch_done", "watch_show", "watch_no_ads"};
    return NameOf(names, value);
}

// Zero is "sink_money" and "not_set" comes last, at 6. A new sink goes before "not_set" only if
// the enumeration gets it at the same place.
std::string_view ToString(SinkType value) {
    static constexpr std::array<std::string_view, 7> names{
        "sink_money",       "sink_chip", "sink_video_reward", "sink_lucky_draw", "sink_complete_level",
        "sink_welcom_gift", "not_set"};
    return NameOf(names, value);
}

std::string_view ToString(SourceType value) {
    static constexpr std::array<std::string_view, 5> names{"source_chip", "source_play", "source_new_round",
                                                           "source_unlock_mode", "not_set"};
    return NameOf(names, value);
}

// Zero is "success", so a result that is never set is reported as a success.
std::string_view ToString(Result value) {
    static constexpr std::array<std::string_view, 2> names{"success", "fail"};
    return NameOf(names, value);
}

// Three match results, then the same three for a round: a round's value is the match's plus 3, as
// "play_win_match" at 1 and "play_win_round" at 4.
std::string_view ToString(PlayResult value) {
    static constexpr std::array<std::string_view, 7> names{
        "play_start_match", "play_win_match",  "play_lose_match", "play_start_round",
        "play_win_round",   "play_lose_round", "play_quit"};
    return NameOf(names, value);
}

// With a single entry, every value but zero gives "not_set".
std::string_view ToString(SoftCurrencyName value) {
    static constexpr std::array<std::string_view, 1> names{"chip"};
    return NameOf(names, value);
}

// The array size is fixed at 10: an extra name does not compile, but one too few does, and leaves
// an empty text at the end.
std::string_view ToString(Conversion value) {
    static constexpr std::array<std::string_view, 10> names{"conversion_watched_ad",
                                                            "conversion_clicked_ad",
                                                            "conversion_purchase",
                                                            "conversion_visited_iap_shop_dialog",
                                                            "conversion_showed_interstitial",
                                                            "conversion_clicked_interstitial",
                                                            "conversion_complete_level",
                                                            "conversion_buy_booster",
                                                            "conversion_buy_coins",
                                                            "conversion_showed_dialog_not_enough_coin"};
    return NameOf(names, value);
}

// Pack numbers start at 1 and values at 0, so "buy_hard_currency_pack_3" is value 2.
std::string_view ToString(ReasonIAP value) {
    static constexpr std::array<std::string_view, 5> names{
        "buy_hard_currency_pack_1", "buy_hard_currency_pack_2", "buy_hard_currency_pack_3",
        "buy_hard_currency_pack_4", "not_set"};
    return NameOf(names, value);
}

// A comma left out between two lines would join their texts into one and shift every later reason
// by one, without a compile error. "not_set" must stay at 14, the place of its enumerator.
std::string_view ToString(ReasonSoftCurrency value) {
    static constexpr std::array<std::string_view, 15> names{"bet_by_hard_currency",
                                                            "FTUE",
                                                            "x2_FTUE_by_ads",
                                                            "get_hard_currency_by_ads",
                                                            "get_hard_currency_by_lucky_draw",
                                                            "play_by_hard_currency",
                                                            "remake_by_hard_currency",
                                                            "reround_by_hard_currency",
                                                            "unlock_mode_by_hard_currency",
                                                            "get_hard_currency_by_money",
                                                            "complete_level",
                                                            "complete_level_x2_hard_currency_by_ads",
                                                            "get_hard_currency_countdown_ends",
                                                            "get_x2_hard_currency_countdown_ends_by_ads",
                                                            "not_set"};
    return NameOf(names, value);
}

} // namespace Track
