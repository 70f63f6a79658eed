// The waiting screen's template and its backdrop that only clicks.
#include "UI/Dialog/LoadingDialog.h"

#include "UI/ButtonLog.h"

LoadingDialog* LoadingDialog::Create() {
    return Load<LoadingDialog>("LoadingDialog");
}

void LoadingDialog::OnTouchOutside() {
    Dominoes::UI::ButtonLog::PlayClickSound();
}
