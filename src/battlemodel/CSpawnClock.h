// A wave's clock: when each of its enemies falls due and from which group it comes.
#pragma once

#include <vector>

#include "battlemodel/GroupInfo.h"

class CSpawnClock {
public:
    // A clock that starts delay seconds before the wave's time 0.
    explicit CSpawnClock(float delay) : m_clock(-delay) {}

    // While enemies are left, advances the clock by step; returns the index of the group whose
    // enemy spawns now (at most one a call), or -1.
    int Tick(const std::vector<GroupInfo>& groups, int total, float step);

    // Wave time in seconds (negative during the start delay).
    float GetClock() const { return m_clock; }
    // Enemies spawned so far: also the slot of the next one.
    int GetSpawned() const { return m_spawned; }
    // The group whose enemies spawn next.
    int GetGroupIndex() const { return m_groupIndex; }

private:
    float m_clock;
    float m_nextDue = 0;  // the sum of the intervals of the enemies spawned so far
    int m_groupIndex = 0;
    int m_spawned = 0;
};
