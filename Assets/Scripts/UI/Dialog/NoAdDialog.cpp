// Opening the "no_ad" notice from its template.
#include "UI/Dialog/NoAdDialog.h"

NoAdDialog* NoAdDialog::Create() {
    return Load<NoAdDialog>("NoAdDialog");
}
