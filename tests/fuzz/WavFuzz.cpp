// libFuzzer target for the WAV decoder.
#include "fuzz/FuzzMain.h"

DOMINOES_FUZZ_TARGET(TestSupport::Fuzz::Wav)
