// libFuzzer target for the translation tables: loading, and filling every text they keep.
#include "fuzz/FuzzMain.h"

DOMINOES_FUZZ_TARGET(TestSupport::Fuzz::TranslationTable)
