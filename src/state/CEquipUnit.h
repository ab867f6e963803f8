// The equipment of one soldier kind: open slot count and five item ids.
#pragma once

#include <array>
#include <cstdint>

struct CEquipUnit {
    static constexpr int kSlots = 5;

    uint16_t slots = 3;                  // open equipment slots
    std::array<uint16_t, kSlots> item{};  // equipped item ids, 0 empty

    // The open slot count as far as it can be used: at most 5.
    int GetOpenSlots() const { return slots < kSlots ? slots : kSlots; }
};
