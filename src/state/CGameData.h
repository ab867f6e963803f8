// The saved unlocks: enabled soldier kinds and skill states (1,120 bytes in the slot file).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

struct CGameData {
    static constexpr int kSize = 1120;
    static constexpr int kSoliderBytes = 32;
    static constexpr int kSkillBytes = 9;
    static constexpr uint8_t kUnlocked = 255;  // skill state: unlocked but not learned

    std::array<uint8_t, kSoliderBytes> solider{1, 1, 1, 1, 1};  // 1 enabled, 0 not
    std::array<uint8_t, kSkillBytes> skill{};  // 0 locked, 255 unlocked, 1..254 the learned level
    std::array<uint8_t, kSize - kSoliderBytes - kSkillBytes> reserved{};  // carried unchanged

    // Unlocks a locked skill 0..8 (state 255); anything else is left alone.
    void EnableSkill(int type);
    // Learns the next level of an unlocked skill 0..8; false when locked or out of range.
    bool Upgrade(int type);
};
