// libFuzzer target for a saved game's stored values (seats, win score, stake, totals and counters).
#include "fuzz/FuzzMain.h"

DOMINOES_FUZZ_TARGET(TestSupport::Fuzz::SavedTable)
