// Flags that last for one run of the app: what the menu may still open on its own.
#pragma once

namespace Dominoes {

class Utilities {
public:
    // The promotion may still be shown in this run.
    static inline bool isFirstOpen = true;
    // The rating request may still be shown in this run.
    static inline bool isRated = true;

    // The state of a fresh run of the app.
    static void Reset() {
        isFirstOpen = true;
        isRated = true;
    }
};

} // namespace Dominoes
