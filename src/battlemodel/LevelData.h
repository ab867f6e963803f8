// How one battle at one difficulty scales its wave groups.
#pragma once

struct LevelData {
    float hp = 1.0f;
    float speed = 1.0f;
    float count = 1.0f;
    int resistance = 0;  // added to every defence
    float jewel = 1.0f;  // scales the jewel drop chance
    float money = 1.0f;
};
