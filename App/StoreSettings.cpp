// The desktop store's settings.
#include "App/StoreSettings.h"

#include "App/SettingNumber.h"
#include "Engine2D/Log.h"

#include <array>
#include <filesystem>
#include <utility>

namespace {

using Engine2D::PurchaseFailureReason;
using Native::PurchaseOutcome;

// Longer than any store a player would wait for; beyond it a value is surely a slip.
constexpr double LONGEST_STORE_LATENCY = 600.0;
// The colon is part of the prefix, so a plain "fail" does not match it and is looked up in the
// table below.
constexpr std::string_view FAIL_PREFIX = "fail:";

constexpr std::array<std::pair<std::string_view, PurchaseOutcome>, 5> STORE_OUTCOMES{{
    {"player", PurchaseOutcome::Player},
    {"approve", PurchaseOutcome::Approve},
    {"decline", PurchaseOutcome::Decline},
    {"pending", PurchaseOutcome::Pending},
    {"fail", PurchaseOutcome::Fail},
}};

// A reason can be chosen by a setting only if it is listed here; its spelling is whatever ToString
// gives.
constexpr std::array<PurchaseFailureReason, 6> REASONS{
    PurchaseFailureReason::PurchasingUnavailable, PurchaseFailureReason::ExistingPurchasePending,
    PurchaseFailureReason::ProductUnavailable,    PurchaseFailureReason::UserCancelled,
    PurchaseFailureReason::PaymentDeclined,       PurchaseFailureReason::Unknown};

} // namespace

// Writes to the settings only after a full match, so a refused value leaves them unchanged.
bool StoreSettings::ApplyOutcome(std::string_view value, Native::DesktopStoreSettings& into) {
    if (value.starts_with(FAIL_PREFIX)) {
        const auto reason = value.substr(FAIL_PREFIX.size());
        for (const auto known : REASONS) {
            if (Engine2D::ToString(known) == reason) {
                // This form sets both the outcome and the reason, whereas a plain "fail" sets the
                // outcome and keeps the reason already there.
                into.outcome = PurchaseOutcome::Fail;
                into.failureReason = known;
                return true;
            }
        }
        // An unknown reason is refused outright and does not fall back to a plain "fail".
        return false;
    }
    for (const auto& [name, outcome] : STORE_OUTCOMES) {
        if (name == value) {
            into.outcome = outcome;
            return true;
        }
    }
    return false;
}

Native::DesktopStoreSettings StoreSettings::For(const Dominoes::BuildSettings& settings) {
    Native::DesktopStoreSettings result;
    // Both bounds are allowed, so 0 and 600 are taken, while 601 is logged and the default latency
    // stays.
    if (const auto latency = SettingNumber(settings, "store_latency", 0.0, LONGEST_STORE_LATENCY)) {
        result.latency = *latency;
    }
    if (settings.Has("store_initialize")) {
        const std::string& start = settings.Get("store_initialize");
        // The two words are matched exactly, so "Fail" is logged and the default stays.
        if (start == "succeed" || start == "fail") {
            result.initializeSucceeds = start == "succeed";
        } else {
            Engine2D::Log::Warning("The store_initialize setting must be succeed or fail; keeping succeed");
        }
    }
    // Presence is tested first, so an absent setting raises no warning.
    if (settings.Has("store_outcome") && !ApplyOutcome(settings.Get("store_outcome"), result)) {
        Engine2D::Log::Warning("The store_outcome setting must be player, approve, decline, pending, fail or "
                               "fail:<reason>; keeping player");
    }
    return result;
}

std::string StoreSettings::ProductsPath(const Dominoes::BuildSettings& settings,
                                        const Engine2D::Resources& resources) {
    const std::string named = settings.Has("store_products") ? settings.Get("store_products") : std::string();
    const std::filesystem::path path(named);
    // An absolute path is returned as given, without checking that the file exists; other names
    // are searched for among the resources.
    if (path.is_absolute()) {
        return path.string();
    }
    if (const auto found = resources.Find(named, {".json"})) {
        return found->string();
    }
    Engine2D::Log::Error("The store's products file \"" + named + "\" is not among the resources");
    return {};
}
