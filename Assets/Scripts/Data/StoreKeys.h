// Store keys of the game that are not player progress, kept beside Prefs so no two screens collide.
#pragma once

#include <array>
#include <string_view>

class StoreKeys {
public:
    static constexpr std::string_view app_open_count = "app_open_count";
    static constexpr std::string_view conversion_manager = "conversion_manager";
    static constexpr std::string_view conversion_watch_ad_n_times = "conversion_watch_ad_n_times";
    static constexpr std::string_view conversion_purchase_n_times = "conversion_purchase_n_times";

    // Followed by a store order id: the purchases already granted, each with the chips it gave.
    static constexpr std::string_view iap_order_prefix = "iap_order_";

    static constexpr std::array<std::string_view, 4> All{
        app_open_count, conversion_manager, conversion_watch_ad_n_times, conversion_purchase_n_times};
};
