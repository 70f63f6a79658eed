// The purchase service's events as lines a test can compare ("initialized", "completed pack_2", ...), and
// the events that write them.
#pragma once

#include "Engine2D/Purchasing/IPurchaseService.h"

#include <string>
#include <vector>

namespace TestSupport {

// Turns the callbacks of a purchase service into text lines in the order they arrive, and keeps
// the full purchase of each completion beside them. The callbacks write through this object's
// address, so it must stay in place and outlive whatever holds them.
struct StoreEventLog {
    Engine2D::PurchaseServiceEvents Events() {
        Engine2D::PurchaseServiceEvents events;
        events.initialized = [this] { lines.emplace_back("initialized"); };
        events.initializeFailed = [this](const std::string&) { lines.emplace_back("initialize failed"); };
        events.purchaseCompleted = [this](const Engine2D::StorePurchase& purchase) {
            completed.push_back(purchase);
            lines.push_back("completed " + purchase.productId);
        };
        // The message is dropped, so a test compares only the id and the reason's text.
        events.purchaseFailed = [this](const std::string& id, Engine2D::PurchaseFailureReason reason,
                                       const std::string&) {
            lines.push_back("failed " + id + " " + std::string(Engine2D::ToString(reason)));
        };
        events.purchaseDeferred = [this](const std::string& id) { lines.push_back("deferred " + id); };
        return events;
    }

    std::vector<std::string> lines;
    std::vector<Engine2D::StorePurchase> completed;
};

} // namespace TestSupport
