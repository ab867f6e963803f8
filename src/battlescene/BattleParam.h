// What the end of a battle hands to its scene.
#pragma once

#include "battledata/Reward.h"
#include "state/BattleResult.h"

struct BattleParam {
    int mode = 0;    // 0 classic, 1 endless
    int battle = 0;  // 1..32
    int stars = 0;   // 0..3
    Reward reward;
    BattleResult result;
};
