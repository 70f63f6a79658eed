// libFuzzer target for the stored tile records ("Items").
#include "fuzz/FuzzMain.h"

DOMINOES_FUZZ_TARGET(TestSupport::Fuzz::TileRecords)
