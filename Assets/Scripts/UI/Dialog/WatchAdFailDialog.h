// The notice shown when a video was closed early or failed.
#pragma once

#include "UI/Dialog/NoticeDialog.h"

class WatchAdFailDialog : public NoticeDialog {
public:
    static WatchAdFailDialog* Create();

protected:
    std::string NoticeKey() const override { return "watch_ad_fail"; }
};
