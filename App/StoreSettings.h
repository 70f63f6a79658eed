// How the desktop store behaves in this run, from the build settings "store_products" (the products file:
// a resource path or an absolute file), "store_latency" (seconds), "store_initialize" (succeed or fail)
// and "store_outcome" (player, approve, decline, pending, fail or fail:<reason>).
#pragma once

#include "Data/BuildSettings.h"
#include "Engine2D/Resources.h"
#include "Native/Store/DesktopStoreSettings.h"

#include <optional>
#include <string>
#include <string_view>

class StoreSettings {
public:
    // Defaults for a player at the window (the sheet asks), changed by each setting present; a value that
    // does not read is logged by name and skipped.
    static Native::DesktopStoreSettings For(const Dominoes::BuildSettings& settings);
    // The file "store_products" names, or empty (logged) when there is none: the store then fails to
    // initialise, as one without listings would.
    static std::string ProductsPath(const Dominoes::BuildSettings& settings,
                                    const Engine2D::Resources& resources);
    // Sets the outcome (and failure reason) a "store_outcome" value names; false, with `into` as it was,
    // for a value that names none.
    static bool ApplyOutcome(std::string_view value, Native::DesktopStoreSettings& into);
};
