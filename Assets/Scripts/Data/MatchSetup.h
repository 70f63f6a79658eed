// What each way into a match writes into the shared MatchInfo before the table loads. Every path also
// sets the seats, so a quick game at four does not leave the next bet-dialog game at four.
#pragma once

#include <cstdint>

class MatchInfo;

namespace Dominoes {

class MatchSetup {
public:
    static MatchInfo& Info();
    // The saved game of the chosen mode, for the stake it was started with.
    static void ContinueSavedGame();
    // A new game for `bet`, which is stored as the saved game's stake.
    static void StartNewGame(std::int32_t bet);
    // The quick start: `numPlayer` seats (2 to 4, every one at the table), a new game to `winScore`.
    static void StartQuickGame(std::int32_t numPlayer, std::int32_t bet, std::int32_t winScore);
};

} // namespace Dominoes
