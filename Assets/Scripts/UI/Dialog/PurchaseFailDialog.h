// The notice shown when a purchase did not go through.
#pragma once

#include "UI/Dialog/NoticeDialog.h"

class PurchaseFailDialog : public NoticeDialog {
public:
    static PurchaseFailDialog* Create();

protected:
    std::string NoticeKey() const override { return "purchase_fail"; }
};
