// The waiting screen: a dialog the player cannot dismiss.
#pragma once

#include "UI/Dialog.h"

class LoadingDialog : public Dialog {
public:
    static LoadingDialog* Create();

    // Only the click: the wait ends when its opener hides it.
    void OnTouchOutside() override;
};
