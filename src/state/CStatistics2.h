// The saved statistics counters (1,072 bytes in the slot file).
#pragma once

#include <array>
#include <cstdint>

struct CStatistics2 {
    static constexpr int kSize = 1072;

    int32_t killed = 0;        // enemies killed
    int32_t spawned = 0;       // enemies spawned
    float goldEarned = 0;      // rewards' gold
    int32_t jewelEarned = 0;   // rewards' jewels
    int32_t playSeconds = 0;
    int32_t itemsBought = 0;
    int32_t itemsSold = 0;
    int32_t criticalHits = 0;
    int32_t slowed = 0;
    int32_t frozen = 0;
    int32_t burned = 0;
    int32_t reviewPrompt = 0;  // review prompt answers; 255 once the review reward is taken
    std::array<uint8_t, kSize - 48> reserved{};  // carried unchanged

    // Every counter back to 0 except the review-prompt counter.
    void Reset() {
        const int32_t keep = reviewPrompt;
        *this = CStatistics2();
        reviewPrompt = keep;
    }
};
