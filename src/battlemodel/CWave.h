// One running wave: copies of its groups, the clock that spawns their enemies, the enemy slots.
#pragma once

#include <vector>

#include "battlemodel/CSpawnClock.h"
#include "battlemodel/GroupInfo.h"

namespace eng {
class Node;
}
class CMapLayer;

class CWave {
public:
    // An empty wave whose enemies go into parent and route on map; its clock starts delay seconds
    // before the first due time. Neither parent nor map is owned.
    CWave(eng::Node* parent, CMapLayer* map, float delay);
    virtual ~CWave();
    CWave(const CWave&) = delete;
    CWave& operator=(const CWave&) = delete;

    // Appends a copy of the group (a negative count counts as 0) with one slot per enemy.
    void AddGroup(GroupInfo group);
    // True once every enemy of every group has spawned and been retired.
    bool IsEnd() const { return m_alive < 1; }
    // The wave's own copies of its groups, in the order added.
    const std::vector<GroupInfo>& GetGroupInfos() const { return m_groups; }
    // Enemies that left the map alive.
    int GetArriveCount() const { return m_arrived; }
    // Number of enemy slots: the sum of the groups' counts.
    int GetTotal() const { return m_total; }

private:
    int m_total = 0;
    std::vector<GroupInfo> m_groups;
    eng::Node* m_parent;
    CMapLayer* m_map;
    CSpawnClock m_clock;
    int m_arrived = 0;
    int m_alive = 0;  // enemies not yet retired, spawned or not
};
