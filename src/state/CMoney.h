// The saved gold and jewels.
#pragma once

#include <climits>
#include <cstdint>

struct CMoney {
    int32_t gold = 0;
    int32_t jewel = 0;

    // Adds n gold (negative to spend); never below 0.
    void AddGold(int n) { gold = Add(gold, n); }
    // Adds n jewels (negative to spend); never below 0.
    void AddJewel(int n) { jewel = Add(jewel, n); }

private:
    static int32_t Add(int32_t total, int n) {
        const long long sum = static_cast<long long>(total) + n;
        return sum < 0 ? 0 : sum > INT32_MAX ? INT32_MAX : static_cast<int32_t>(sum);
    }
};
