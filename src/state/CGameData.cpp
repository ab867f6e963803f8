/*
 * Moves skill states forward, ignoring a type outside the table.
 */
#include "state/CGameData.h"

void CGameData::EnableSkill(int type) {
    if (type < 0 || type >= kSkillBytes) return;
    uint8_t& state = skill[static_cast<std::size_t>(type)];
    if (state == 0) state = kUnlocked;
}

bool CGameData::Upgrade(int type) {
    if (type < 0 || type >= kSkillBytes) return false;
    uint8_t& state = skill[static_cast<std::size_t>(type)];
    if (state == 0) return false;
    // 255 becomes level 1 and, for example, 3 becomes 4.
    state = state == kUnlocked ? 1 : static_cast<uint8_t>(state + 1);
    return true;
}
