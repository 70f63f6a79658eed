// How the menu's dialogs leave for the table scene once the match is set up.
#pragma once

namespace Dominoes::UI {

class TableEntrance {
public:
    // Through the loading scene, which shows an interstitial first (the bet and new-game dialogs).
    static void OpenThroughLoading();
    // Straight to the table, no advertisement (the quick start).
    static void OpenDirectly();
};

} // namespace Dominoes::UI
