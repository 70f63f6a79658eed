// The build settings: ids, keys and addresses that differ between builds, read as data and never logged.
#pragma once

#include "Engine2D/Environment.h"
#include "Engine2D/Json.h"
#include "Engine2D/Resources.h"

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Dominoes {

// Messages name the setting, never its value: some values are keys.
class BuildSettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class BuildSettings {
public:
    static constexpr std::string_view RESOURCE = "Config/build_settings";
    // Followed by the setting's name in upper case.
    static constexpr std::string_view ENVIRONMENT_PREFIX = "DOMINOES_SETTING_";

    using Override = std::pair<std::string, std::string>;

    // The resource's values, then the environment's, then `overrides` in order (later ones win). Throws
    // BuildSettingsError for a missing or malformed resource, a value that is not text, or an override that
    // names no setting.
    static BuildSettings Load(const Engine2D::Resources& resources,
                              const Engine2D::Environment::Lookup& environment,
                              const std::vector<Override>& overrides = {});
    // Every member of `document` is a setting and must be text.
    static BuildSettings FromJson(const Engine2D::Json& document);

    // The settings of this run. Throws std::runtime_error when none are loaded.
    static std::shared_ptr<const BuildSettings> Current();
    // Null forgets them (the end of a run).
    static void SetCurrent(std::shared_ptr<const BuildSettings> settings);

    // Throws BuildSettingsError for a name that is not a setting.
    const std::string& Get(std::string_view name) const;
    void Set(std::string_view name, std::string value);
    bool Has(std::string_view name) const { return _values.find(name) != _values.end(); }
    // The environment variable that overrides `name`.
    static std::string EnvironmentName(std::string_view name);

    const std::string& AppVersion() const { return Get("app_version"); }
    // "desktop" or "none".
    const std::string& NativeSide() const { return Get("native_side"); }
    // Empty: full-screen ads are shown without asking whether the network is reachable.
    const std::string& ConnectionProbeHost() const { return Get("connection_probe_host"); }
    const std::string& BannerAdUnit() const { return Get("banner_ad_unit"); }
    const std::string& InterstitialAdUnit() const { return Get("interstitial_ad_unit"); }
    const std::string& RewardedAdUnit() const { return Get("rewarded_ad_unit"); }
    const std::string& AppsFlyerDevKey() const { return Get("appsflyer_dev_key"); }
    const std::string& AppStoreId() const { return Get("app_store_id"); }
    const std::string& AdjustAppToken() const { return Get("adjust_app_token"); }
    const std::string& FacebookAppId() const { return Get("facebook_app_id"); }
    const std::string& FacebookGraphHost() const { return Get("facebook_graph_host"); }
    // How the desktop Facebook SDK answers a login: "test_user", "cancel" or "error".
    const std::string& FacebookDesktopLogin() const { return Get("facebook_desktop_login"); }
    const std::string& StorePage() const { return Get("store_page"); }
    const std::string& FeedbackAddress() const { return Get("feedback_address"); }
    const std::string& PromotionLink() const { return Get("promotion_link"); }

private:
    std::map<std::string, std::string, std::less<>> _values;
};

} // namespace Dominoes
