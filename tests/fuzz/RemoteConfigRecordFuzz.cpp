// libFuzzer target for the stored remote-configuration fetch record, through both JSON converters.
#include "fuzz/FuzzMain.h"

DOMINOES_FUZZ_TARGET(TestSupport::Fuzz::RemoteConfigRecord)
