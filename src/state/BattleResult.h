// The best outcome of one battle at one difficulty.
#pragma once

#include <cstdint>

struct BattleResult {
    int32_t score = 0;         // best classic score; above 0 means won
    int32_t lifeLost = 0;      // fewest lives lost in a classic win
    int32_t endlessScore = 0;  // best endless score
    int32_t endlessWave = 0;   // most endless waves reached
};
