// Opening the "purchase_fail" notice from its template.
#include "UI/Dialog/PurchaseFailDialog.h"

PurchaseFailDialog* PurchaseFailDialog::Create() {
    return Load<PurchaseFailDialog>("PurchaseFailDialog");
}
