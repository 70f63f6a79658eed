// How much work the long cases do in this run. Builds with sanitizers, and unoptimised ones, run them light
// by default: fewer games, events or kills through the same checks, so that the whole suite fits a small
// machine's time. DOMINOES_TEST_SCALE=full or DOMINOES_TEST_SCALE=light in the environment overrides what
// the build chose, e.g. `DOMINOES_TEST_SCALE=full ctest --preset asan -R Journey`.
#pragma once

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

namespace TestSupport {

// True when the long cases run their light counts. A misspelt setting throws rather than silently running
// the other scale.
inline bool LightRun() {
    if (const char* scale = std::getenv("DOMINOES_TEST_SCALE"); scale != nullptr && *scale != '\0') {
        const std::string_view value(scale);
        if (value == "full") {
            return false;
        }
        if (value == "light") {
            return true;
        }
        throw std::invalid_argument("DOMINOES_TEST_SCALE is \"" + std::string(value) +
                                    "\"; it takes \"full\" or \"light\"");
    }
#if defined(DOMINOES_TEST_LIGHT)
    return true;
#else
    return false;
#endif
}

// `full` in a full run, `light` in a light one: the count of games, events, kills... a long case runs.
template <class T>
T Scaled(T full, T light) {
    return LightRun() ? light : full;
}

} // namespace TestSupport
