/*
 * Allocates the search grid and readies it for each search by changing a stamp rather than
 * clearing the nodes.
 */
#include "battlemodel/CAStar.h"

CAStar::CAStar(int width, int height, DIRECTION_TYPE type)
    : m_width(std::max(width, 0)),
      m_height(std::max(height, 0)),
      m_type(type),
      m_nodes(new Node[static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height)]),
      m_stamps(new unsigned[static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height)]()) {}

void CAStar::Reset(const Globaldef::Point& target) {
    m_target = target;
    // A new stamp makes every node stale at once. After a wrap old stamps could match again, so
    // all go back to 0, which means never renewed, and counting restarts at 1.
    if (++m_stamp == 0) {  // the stamps wrapped: clear for real once
        const std::size_t count = static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height);
        std::fill(m_stamps.get(), m_stamps.get() + count, 0u);
        m_stamp = 1;
    }
    m_buckets.clear();
    m_lowest = NO_BUCKET;
    m_nextOrder = 0;
}
