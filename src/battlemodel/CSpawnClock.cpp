/*
 * Advances wave time and picks the group of the next due enemy, moving on once the spawned count
 * reaches the end of the group's slots.
 */
#include "battlemodel/CSpawnClock.h"

int CSpawnClock::Tick(const std::vector<GroupInfo>& groups, int total, float step) {
    if (m_spawned >= total || m_groupIndex >= static_cast<int>(groups.size())) return -1;
    m_clock += step;
    const int index = m_groupIndex;
    const GroupInfo& g = groups[static_cast<std::size_t>(index)];
    if (!(m_clock > m_nextDue + g.interval)) return -1;
    ++m_spawned;
    // Adding to the due time instead of the clock keeps one late frame from delaying all later
    // enemies.
    m_nextDue += g.interval;
    if (m_spawned >= static_cast<long long>(g.firstSlot) + g.count) ++m_groupIndex;
    return index;
}
