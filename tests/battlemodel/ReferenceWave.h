// Literal wave: every slot made up front, the clock and the retiring as the wave's steps read.
#pragma once

#include <vector>

#include "battlemodel/CEnemy.h"
#include "battlemodel/GroupInfo.h"
#include "core/CSpeedMgr.h"
#include "state/CGData.h"

namespace reference {

// Releases groups of enemies over time and retires them as they die or get through. AddGroup lays
// the groups end to end in one slot array; tick fills at most one slot per call, then Check runs
// the filled slots and empties those that are done. Enemies count as alive from AddGroup on, so
// IsEnd stays false while some are still waiting to appear.
class Wave {
public:
    Wave(eng::Node* parent, CMapLayer* map, float delay) : m_parent(parent), m_map(map), m_clock(-delay) {}

    void AddGroup(GroupInfo g) {
        g.firstSlot = m_groups.empty() ? 0 : m_groups.back().firstSlot + m_groups.back().count;
        m_groups.push_back(g);
        m_total += g.count;
        m_slots.resize(static_cast<size_t>(m_total));
        m_alive += g.count;
    }

    void tick(float dt) {
        if (m_spawned < m_total) {
            GroupInfo& g = m_groups[static_cast<size_t>(m_groupIndex)];
            // Only this clock is scaled by the game speed; Check gets the raw dt.
            m_clock += CSpeedMgr::Instance().GetAcc() * dt;
            // With a delay of 2 and an interval of 1, the first enemy comes once the clock,
            // started at -2, passes 1: just over 3 seconds at speed 1.
            if (m_clock > m_nextDue + g.interval) {
                const Entry entry = g.GetEntry(g.info.fly != 0);
                m_slots[static_cast<size_t>(m_spawned)] = fund::stshared_ptr<CEnemy>(
                    new CEnemy(m_parent, m_map, m_total, m_spawned, g.name.c_str(), g.info, entry));
                ++m_spawned;
                m_nextDue += g.interval;
                if (m_spawned >= g.firstSlot + g.count) ++m_groupIndex;
            }
        }
        Check(dt);
    }

    void Check(float dt) {
        if (m_alive < 1) return;
        for (auto& slot : m_slots) {
            if (!slot) continue;
            slot->tick(dt);
            if (slot->IsRun() && slot->IsInMap()) continue;
            // Still running but off the map means it got through, which costs a life. Killed or
            // routeless enemies are only retired.
            if (slot->IsRun() && slot->HasRoute() && slot->GetHp() > 0) {
                ++m_arrived;
                CGData::Instance().SetLife(CGData::Instance().GetLife() - 1);
            }
            --m_alive;
            slot = fund::stshared_ptr<CEnemy>(nullptr);
        }
    }

    bool IsEnd() const { return m_alive < 1; }
    int GetArriveCount() const { return m_arrived; }
    int Live() const {
        int n = 0;
        for (const auto& slot : m_slots) n += slot ? 1 : 0;
        return n;
    }

private:
    eng::Node* m_parent;
    CMapLayer* m_map;
    float m_clock;
    float m_nextDue = 0;
    int m_total = 0, m_spawned = 0, m_groupIndex = 0, m_arrived = 0, m_alive = 0;
    std::vector<GroupInfo> m_groups;
    std::vector<fund::stshared_ptr<CEnemy>> m_slots;
};

}  // namespace reference
