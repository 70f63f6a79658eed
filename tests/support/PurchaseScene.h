// What the purchase manager and the shop need in a test: a dialog scene (engine, in-memory store, the
// English table, a recorded click), recorded analytics, a scripted ads service behind the ads front, a
// fresh purchase manager, and the conversion counters read from the fresh store.
#pragma once

#include "Data/Prefs.h"
#include "Monetisation/EventConversionManager.h"
#include "Monetisation/IAPManager.h"
#include "Monetisation/MultiAdsController.h"
#include "support/DialogTestScene.h"
#include "support/MatchTable.h"
#include "support/RecordedAnalytics.h"

#include <memory>

namespace TestSupport {

struct PurchaseScene {
    PurchaseScene() {
        IAPManager::Reopen();
        Dominoes::EventConversionManager::Load();
        Dominoes::MultiAdsController::GetInstance()->SetAdsService(ads);
        manager = IAPManager::Instance();
    }

    std::int32_t Chips() const { return Prefs::GetInt(Prefs::user_chip); }
    // Every "track_iap" and conversion line sent, in order.
    std::vector<std::string> PurchaseEvents() const {
        std::vector<std::string> lines;
        for (const auto& line : analytics.Lines()) {
            if (line.starts_with("track_iap") || line.starts_with("conversion_")) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    DialogTestScene scene;
    RecordedAnalytics analytics;
    std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
    IAPManager* manager = nullptr;
};

} // namespace TestSupport
