// libFuzzer target for a build settings file laid over the built-in one.
#include "fuzz/FuzzMain.h"

DOMINOES_FUZZ_TARGET(TestSupport::Fuzz::BuildSettingsFile)
