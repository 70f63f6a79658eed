// libFuzzer target for native message bodies, read field by field.
#include "fuzz/FuzzMain.h"

DOMINOES_FUZZ_TARGET(TestSupport::Fuzz::BridgePayload)
