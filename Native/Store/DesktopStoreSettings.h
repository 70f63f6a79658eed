// How the desktop store answers: how long it takes, whether it starts, and how a purchase ends.
#pragma once

#include "Engine2D/Purchasing/PurchaseFailureReason.h"

namespace Native {

enum class PurchaseOutcome {
    // The store's sheet asks the player, who buys or cancels.
    Player,
    Approve,
    // The player says no: a cancelled purchase.
    Decline,
    // The store refuses with `failureReason`.
    Fail,
    // The payment waits; the store completes it at its next start.
    Pending,
};

struct DesktopStoreSettings {
    // Seconds from a request (initialisation, purchase, the player's answer) to the store's event.
    double latency = 0.5;
    bool initializeSucceeds = true;
    PurchaseOutcome outcome = PurchaseOutcome::Player;
    Engine2D::PurchaseFailureReason failureReason = Engine2D::PurchaseFailureReason::PaymentDeclined;
};

} // namespace Native
