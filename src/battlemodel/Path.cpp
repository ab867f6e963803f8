/*
 * Splits a route of cells into straight roads that share their corner cells, then answers distance
 * questions by summing over those roads and hands the roads out one by one through a cursor.
 */
#include "battlemodel/Path.h"

#include <cstddef>

void Path::LoadPath(const std::vector<Globaldef::Point>& cells) {
    m_roads.assign(1, CRoad());
    for (const Globaldef::Point& c : cells) {
        if (m_roads.back().Add(c.x, c.y) != CRoad::TURNS) continue;
        // The corner is copied out before the list grows, then both roads hold it, so no step is
        // lost: (0,0), (1,0), (1,1) gives one road to (1,0) and one from it.
        Globaldef::Point corner;
        m_roads.back().GetEndPos(corner);
        m_roads.emplace_back();
        m_roads.back().Add(corner.x, corner.y);
        m_roads.back().Add(c.x, c.y);
    }
}

int Path::GetDistance() const {
    int sum = 0;
    for (const CRoad& r : m_roads) sum += r.GetDistance();
    return sum;
}

int Path::GetDistance(const Globaldef::Point& p) const {
    std::size_t i = 0;
    int left = 0;
    for (; i < m_roads.size() && left == 0; ++i) left = m_roads[i].IsIn(p);
    if (left == 0) return 0;
    // The search's last ++i has already passed the road that matched, so only the later roads add
    // their full length.
    for (; i < m_roads.size(); ++i) left += m_roads[i].GetDistance();
    return left;
}

const CRoad* Path::FirstRoad() {
    m_cursor = 0;
    if (m_roads.empty()) return nullptr;
    m_cursor = 1;
    return &m_roads[0];
}

const CRoad* Path::NextRoad() {
    if (m_cursor >= static_cast<int>(m_roads.size())) return nullptr;
    return &m_roads[m_cursor++];
}
