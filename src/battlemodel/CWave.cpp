#include "battlemodel/CWave.h"

CWave::CWave(eng::Node* parent, CMapLayer* map, float delay) : m_parent(parent), m_map(map), m_clock(delay) {}

CWave::~CWave() = default;

void CWave::AddGroup(GroupInfo group) {
    if (group.count < 0) group.count = 0;
    group.firstSlot = m_groups.empty() ? 0 : m_groups.back().firstSlot + m_groups.back().count;
    m_total += group.count;
    m_alive += group.count;
    m_groups.push_back(std::move(group));
}
