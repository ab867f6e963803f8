// The saved store state (1,060 bytes in the slot file).
#pragma once

#include <array>
#include <cstdint>

#include "state/CPurchaseRequests.h"

struct CPurchaseData {
    static constexpr int kSize = 1060;
    static constexpr int32_t kDeleted = 0x454E4F47;  // "GONE" in the file: the player deleted the slot

    int16_t freeGoldDay = 0;     // day number of the last free-gold claim
    uint8_t reviewRewarded = 0;  // 1 once the review reward was given
    uint8_t purchased = 0;       // 1 once any store purchase completed
    uint8_t product = 0;         // extra value of the last product carrying one
    CPurchaseRequests requests;  // packs requested and not yet answered; zero bytes when none
    // kDeleted in a slot the player deleted while requests waited: the file keeps a new game for
    // their answers and shows as a new record. 0 in every other slot, as in every older file.
    int32_t deleted = 0;
    std::array<uint8_t, kSize - 5 - CPurchaseRequests::kSize - 4> reserved{};  // carried unchanged
};
