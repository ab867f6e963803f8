// The saved gold and jewels.
#pragma once

#include <cstdint>

#include "util/Saturate.h"

struct CMoney {
    int32_t gold = 0;
    int32_t jewel = 0;

    // Adds n gold (negative to spend); never below 0.
    void AddGold(int n) { Add(gold, n); }
    // Adds n jewels (negative to spend); never below 0.
    void AddJewel(int n) { Add(jewel, n); }

private:
    static void Add(int32_t& total, int n) {
        AddSaturated(total, n);
        if (total < 0) total = 0;
    }
};
