// The libFuzzer entry of a fuzz target: runs its body (from support/FuzzTargets.h) and turns a finding into
// a crash the fuzzer keeps.
#pragma once

#include "Engine2D/Log.h"
#include "support/FuzzTargets.h"

#include <cstdio>
#include <cstdlib>

// Expands to the two C-linkage hooks libFuzzer looks up by name, so a fuzz binary can use it only
// once: a second use would define both again. The initialize hook runs before the first input and
// hands the log an empty set of sinks. Each input is then wrapped and passed to `body`, whose
// result must test false when nothing is wrong and otherwise point to a string. That text goes to
// stderr before the abort, because nothing after the abort runs.
#define DOMINOES_FUZZ_TARGET(body)                                                                           \
    extern "C" int LLVMFuzzerInitialize(int*, char***) {                                                     \
        Engine2D::Log::ReplaceSinks({});                                                                     \
        return 0;                                                                                            \
    }                                                                                                        \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {                      \
        if (const auto finding = body(TestSupport::Fuzz::Input(data, size))) {                               \
            std::fprintf(stderr, "finding: %s\n", finding->c_str());                                         \
            std::abort();                                                                                    \
        }                                                                                                    \
        return 0;                                                                                            \
    }
