// The game's sound effects and its two music loops, synthesised from tones and filtered noise.
#pragma once

#include "Wave.h"

namespace AssetGen {

inline constexpr int MUSIC_BARS = 8;
inline constexpr int BEATS_PER_BAR = 4;

Samples Click();
Samples DominoOnTable();
Samples GetDomino();
Samples Shuffle();
Samples LuckyDomino();
Samples EndRound();
Samples Result();
Samples SumAllFives();

// Whole beats of `bpm` must be whole numbers of samples, so a loop's length sits exactly on its grid.
int SamplesPerBeat(int bpm);
// The table's calm loop and the menu's brighter one; each starts and ends at silence.
Samples TableMusic();
Samples MenuMusic();

} // namespace AssetGen
