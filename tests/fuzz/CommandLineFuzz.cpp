// libFuzzer target for the command line, arguments split at NUL bytes.
#include "fuzz/FuzzMain.h"

DOMINOES_FUZZ_TARGET(TestSupport::Fuzz::CommandLineArguments)
