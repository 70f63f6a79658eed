// The promotion's link and its backdrop that only clicks.
#include "UI/Dialog/PromotionAdsDialog.h"

#include "UI/ButtonLog.h"
#include "UI/SafeLink.h"

PromotionAdsDialog* PromotionAdsDialog::Create() {
    return Load<PromotionAdsDialog>("PromotionAdsDialog");
}

void PromotionAdsDialog::OnClickPromotionAds() {
    BUTTON_CLICK();
    Dominoes::UI::SafeLink::OpenWebSetting("promotion_link");
}

void PromotionAdsDialog::OnTouchOutside() {
    Dominoes::UI::ButtonLog::PlayClickSound();
}
