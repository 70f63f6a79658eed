// Opening the "watch_ad_fail" notice from its template.
#include "UI/Dialog/WatchAdFailDialog.h"

WatchAdFailDialog* WatchAdFailDialog::Create() {
    return Load<WatchAdFailDialog>("WatchAdFailDialog");
}
