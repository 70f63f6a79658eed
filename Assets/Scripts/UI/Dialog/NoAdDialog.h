// The notice shown when no video can be shown.
#pragma once

#include "UI/Dialog/NoticeDialog.h"

class NoAdDialog : public NoticeDialog {
public:
    static NoAdDialog* Create();

protected:
    std::string NoticeKey() const override { return "no_ad"; }
};
