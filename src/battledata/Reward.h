// A battle's reward as its battle data file gives it for one difficulty.
#pragma once

#include <cstdint>
#include <vector>

struct Reward {
    // One candidate item drop with its chance.
    struct DropItem {
        uint16_t item = 0;
        int prob = 0;

        // One draw: hits when it is below prob modulo 10000 (perfect, no life lost) or 20000.
        bool Hit(bool perfect) const;
    };

    int gold = 0;
    int jewel = 0;
    uint16_t item = 0;             // the item won in the battle, 0 for none
    std::vector<DropItem> drops;  // candidates in file order
};
