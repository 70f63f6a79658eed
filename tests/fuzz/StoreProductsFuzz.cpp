// libFuzzer target for the desktop store's products file.
#include "fuzz/FuzzMain.h"

DOMINOES_FUZZ_TARGET(TestSupport::Fuzz::StoreProducts)
