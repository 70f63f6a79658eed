// libFuzzer target for the ads configuration parser.
#include "fuzz/FuzzMain.h"

DOMINOES_FUZZ_TARGET(TestSupport::Fuzz::AdsConfig)
