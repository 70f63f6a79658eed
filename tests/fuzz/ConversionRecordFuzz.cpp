// libFuzzer target for the stored conversion counters.
#include "fuzz/FuzzMain.h"

DOMINOES_FUZZ_TARGET(TestSupport::Fuzz::ConversionRecord)
