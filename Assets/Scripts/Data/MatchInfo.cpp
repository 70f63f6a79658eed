// The field-by-field constructor of MatchInfo.
#include "Data/MatchInfo.h"

// Values are stored unchecked. The initialisers keep the fields' declaration order, which differs
// from the parameter order: `readyPlayer` comes fifth.
MatchInfo::MatchInfo(std::int32_t numPlayer, GameConfigs::GameMode mode, std::int32_t betValue,
                     std::int32_t winScore, std::int32_t readyPlayer, std::int32_t state)
    : numReadyPlayer(readyPlayer), numPlayer(numPlayer), mode(mode), betValue(betValue), winScore(winScore),
      state(state) {}
