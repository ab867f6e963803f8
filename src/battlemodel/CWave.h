// One running wave: copies of its groups, the clock that spawns their enemies, the enemy slots.
#pragma once

#include <vector>

#include "battlemodel/CSpawnClock.h"
#include "battlemodel/GroupInfo.h"
#include "core/Point.h"
#include "util/stshared_ptr.h"

namespace eng {
class Node;
}
class CEnemy;
class CMapLayer;

class CWave {
public:
    using EnemyPtr = fund::stshared_ptr<CEnemy>;
    using EnemyList = std::vector<EnemyPtr>;

    // An empty wave whose enemies go into parent and route on map; its clock starts delay seconds
    // before the first due time. Neither parent nor map is owned.
    CWave(eng::Node* parent, CMapLayer* map, float delay);
    // Releases the enemies still in their slots.
    virtual ~CWave();
    CWave(const CWave&) = delete;
    CWave& operator=(const CWave&) = delete;

    // Appends a copy of the group (a negative count counts as 0); counts add up to at most INT_MAX.
    void AddGroup(GroupInfo group);
    // One frame: spawns at most one enemy, then ticks and retires enemies (Check).
    void tick(float dt);
    // Ticks every enemy and retires those that stopped or left the map; one life for each that
    // left it alive.
    void Check(float dt);
    // True once every enemy of every group has spawned and been retired.
    bool IsEnd() const { return m_alive < 1; }
    // The wave's own copies of its groups, in the order added.
    const std::vector<GroupInfo>& GetGroupInfos() const { return m_groups; }
    // Enemies that left the map alive.
    int GetArriveCount() const { return m_arrived; }
    // Number of enemy slots: the sum of the groups' counts.
    int GetTotal() const { return m_total; }
    // Makes every enemy re-plan its route after the map changed; nothing once the wave has ended.
    void RenewRoad();
    // Every enemy in a slot, in slot order, into out (cleared first); returns their number.
    int GetEnemies(EnemyList& out) const;
    // The angry enemies in their slots, in slot order, into out (cleared first); returns their number.
    int GetAngryEnemies(EnemyList& out) const;
    // The enemy of a slot; empty for an empty slot or an index outside the slots.
    EnemyPtr GetEnemy(int index) const;
    // Spells: up to max living enemies within range cells of cell's centre (flyers only withFly).
    EnemyList GetEnemyInRange(const Globaldef::Point& cell, float range, bool withFly, int max) const;
    // Soldiers: the living enemies a level may hit from cell, at most its splash value.
    EnemyList GetEnemyInRange(const Globaldef::Point& cell, const Globaldef::SoliderInfo& level) const;

private:
    // Puts the next due enemy of group into its slot.
    void Spawn(GroupInfo& group);
    // Walks the slots; takes living enemies within range that pass, until max are taken.
    template <class Pass>
    EnemyList InRange(const Globaldef::Point& cell, float range, int max, Pass pass) const;

    int m_total = 0;
    std::vector<GroupInfo> m_groups;
    eng::Node* m_parent;
    CMapLayer* m_map;
    CSpawnClock m_clock;
    int m_arrived = 0;
    int m_alive = 0;  // enemies not yet retired, spawned or not
    EnemyList m_slots;  // one a spawned enemy, in spawn order; emptied when it is retired
};
