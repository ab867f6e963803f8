#include "battlemodel/CAStar.h"

// Straight steps change a total cost by 0 or 20 (the estimate is 10 a cell); diagonal steps by
// multiples of 2.
CAStar::CAStar(int width, int height, DIRECTION_TYPE type)
    : m_width(std::max(width, 0)),
      m_height(std::max(height, 0)),
      m_type(type),
      m_costStep(type == FOUR_WAYS ? 2 * STRAIGHT_COST : 2),
      m_nodes(new Node[static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height)]),
      m_stamps(new unsigned[static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height)]()) {}

void CAStar::Reset(const Globaldef::Point& target) {
    m_target = target;
    if (++m_stamp == 0) {  // the stamps wrapped: clear for real once
        const std::size_t count = static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height);
        std::fill(m_stamps.get(), m_stamps.get() + count, 0u);
        m_stamp = 1;
    }
    m_buckets.clear();
    m_lowest = NO_BUCKET;
    m_nextOrder = 0;
}

void CAStar::PushOpen(Node* node, bool newest) {
    const std::size_t b = static_cast<std::size_t>((node->g + node->h) / m_costStep);
    if (b >= m_buckets.size()) m_buckets.resize(std::max(b + 1, 2 * m_buckets.size()));  // grows rarely
    m_lowest = std::min(m_lowest, b);
    node->bucket = static_cast<unsigned>(b);
    Bucket& bucket = m_buckets[b];
    Node* after = bucket.tail;
    if (!newest)  // an improved node goes back to its place among those reached before it
        while (after && after->order > node->order) after = after->prev;
    node->prev = after;
    node->next = after ? after->next : bucket.head;
    (node->next ? node->next->prev : bucket.tail) = node;
    (after ? after->next : bucket.head) = node;
}

void CAStar::Unlink(Node* node) {
    Bucket& bucket = m_buckets[node->bucket];
    (node->prev ? node->prev->next : bucket.head) = node->next;
    (node->next ? node->next->prev : bucket.tail) = node->prev;
    node->prev = node->next = nullptr;
}

CAStar::Node* CAStar::PopBest() {
    while (m_lowest < m_buckets.size() && !m_buckets[m_lowest].head) ++m_lowest;
    if (m_lowest >= m_buckets.size()) {
        m_lowest = NO_BUCKET;
        return nullptr;
    }
    Node* best = m_buckets[m_lowest].head;
    Unlink(best);
    return best;
}
