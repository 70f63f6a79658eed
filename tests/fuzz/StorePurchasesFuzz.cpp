// libFuzzer target for the desktop store's file of open purchases.
#include "fuzz/FuzzMain.h"

DOMINOES_FUZZ_TARGET(TestSupport::Fuzz::StorePurchases)
