// A* road search over a rectangular grid of cells (x right, y up).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <vector>

#include "core/Point.h"

// Finds routes of 10-cost straight steps; neighbours are tried left, right, down, up, the target is
// taken as soon as it comes up as a candidate, and among open nodes of equal cost the one reached
// first is expanded first. The open list is a bucket queue: one list per estimated total cost, each
// kept in the order the nodes were first reached.
class CAStar {
public:
    enum DIRECTION_TYPE { EIGHT_WAYS = 0, FOUR_WAYS = 1 };
    enum RESULT { REACHED = 0, GOING_ON = 1 };
    enum STATE { NEW = 0, OPEN = 1, CLOSED = 2 };
    static constexpr int STRAIGHT_COST = 10;
    static constexpr int DIAGONAL_COST = 14;

    // Plain data without initialisers: the grid is allocated uninitialised and a node gets its
    // values (all zero but its cell and estimate) when a search first reaches it.
    struct Node {
        int x;
        int y;
        int g;                // cost from the start
        int h;                // estimate to the target
        Node* parent;
        int state;
        unsigned order;       // when the node was first opened; breaks ties between equal costs
        Node* prev;           // neighbours in its open bucket
        Node* next;
        unsigned bucket;      // its open bucket
    };

    // A grid of width × height nodes, all zero; a negative size gives an empty grid.
    CAStar(int width, int height, DIRECTION_TYPE type);

    // Clears every node for a search towards target and empties the open list. Nodes are cleared
    // when first reached, so a reset costs nothing but the nodes a search touches.
    void Reset(const Globaldef::Point& target);
    // The node of cell (x, y), or null outside the grid.
    Node* GetNode(int x, int y) {
        if (x < 0 || y < 0 || x >= m_width || y >= m_height) return nullptr;
        const std::size_t i = static_cast<std::size_t>(x + y * m_width);
        if (m_stamps[i] != m_stamp) Renew(i, x, y);
        return &m_nodes[i];
    }
    // The grid size in nodes.
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }

    // Route from → to over cells that walk(x, y) accepts (the start cell is never tested); on success
    // out holds the cells from start to target, both included; on failure out is untouched.
    template <class Walk>
    bool FindPath(const Globaldef::Point& from, const Globaldef::Point& to, Walk walk,
                  std::vector<Globaldef::Point>& out);
    // The search loop from start until target is reached; false when the open list runs dry.
    template <class Walk>
    bool FindPath(Node* start, Node* target, DIRECTION_TYPE type, Walk& walk);
    // Offers current's neighbours; REACHED as soon as one of them is the target.
    template <class Walk>
    RESULT GetNeighbor(Node* current, Node* target, DIRECTION_TYPE type, Walk& walk);
    // Opens or improves candidate from current; true when candidate is the target.
    template <class Walk>
    bool AddANeighbor(Node* current, Node* target, Node* candidate, int cost, Walk& walk);

private:
    // Gives a node of an earlier reset its values for the current one.
    void Renew(std::size_t i, int x, int y) {
        Node& n = m_nodes[i];
        n = Node();
        n.x = x;
        n.y = y;
        n.h = STRAIGHT_COST * (std::abs(x - m_target.x) + std::abs(y - m_target.y));
        m_stamps[i] = m_stamp;
    }
    struct Bucket {
        Node* head = nullptr;
        Node* tail = nullptr;
    };
    // AddANeighbor for the cell (x, y), which may lie outside the grid; the walk test comes before
    // the node is touched, so cells that cannot be walked cost no node update.
    template <class Walk>
    bool TryNeighbor(Node* current, Node* target, int x, int y, int cost, Walk& walk);
    // Opens or improves a walkable candidate that is not closed; true when it is the target.
    bool Offer(Node* current, Node* target, Node* candidate, int cost);
    // Puts an open node into the bucket of its cost, behind the nodes reached before it; the newest
    // node reached goes last without a look.
    void PushOpen(Node* node, bool newest);
    // Takes an open node out of its bucket.
    void Unlink(Node* node);
    // Removes and returns the open node of smallest (cost, order), or null when none is left.
    Node* PopBest();

    int m_width;
    int m_height;
    DIRECTION_TYPE m_type;
    std::unique_ptr<Node[]> m_nodes;     // uninitialised until renewed
    std::unique_ptr<unsigned[]> m_stamps;  // per node: the reset it was last renewed for (0: never)
    unsigned m_stamp = 0;
    Globaldef::Point m_target;
    std::vector<Bucket> m_buckets;
    static constexpr std::size_t NO_BUCKET = static_cast<std::size_t>(-1);
    std::size_t m_lowest = NO_BUCKET;  // no open node lies in a bucket below it
    unsigned m_nextOrder = 0;
};

template <class Walk>
bool CAStar::FindPath(const Globaldef::Point& from, const Globaldef::Point& to, Walk walk,
                      std::vector<Globaldef::Point>& out) {
    Reset(to);
    Node* start = GetNode(from.x, from.y);
    Node* target = GetNode(to.x, to.y);
    if (!start || !target || !FindPath(start, target, m_type, walk)) return false;
    out.clear();
    for (Node* n = target; n; n = n->parent) out.push_back({n->x, n->y});
    std::reverse(out.begin(), out.end());
    return true;
}

template <class Walk>
bool CAStar::FindPath(Node* start, Node* target, DIRECTION_TYPE type, Walk& walk) {
    if (!start) return false;
    for (Node* current = start; current; current = PopBest()) {
        current->state = CLOSED;
        if (GetNeighbor(current, target, type, walk) == REACHED) return true;
    }
    return false;
}

template <class Walk>
CAStar::RESULT CAStar::GetNeighbor(Node* current, Node* target, DIRECTION_TYPE type, Walk& walk) {
    const int x = current->x;
    const int y = current->y;
    if (TryNeighbor(current, target, x - 1, y, STRAIGHT_COST, walk) ||
        TryNeighbor(current, target, x + 1, y, STRAIGHT_COST, walk) ||
        TryNeighbor(current, target, x, y - 1, STRAIGHT_COST, walk) ||
        TryNeighbor(current, target, x, y + 1, STRAIGHT_COST, walk))
        return REACHED;
    if (type != EIGHT_WAYS) return GOING_ON;
    if (TryNeighbor(current, target, x - 1, y - 1, DIAGONAL_COST, walk) ||
        TryNeighbor(current, target, x - 1, y + 1, DIAGONAL_COST, walk) ||
        TryNeighbor(current, target, x + 1, y - 1, DIAGONAL_COST, walk) ||
        TryNeighbor(current, target, x + 1, y + 1, DIAGONAL_COST, walk))
        return REACHED;
    return GOING_ON;
}

template <class Walk>
bool CAStar::TryNeighbor(Node* current, Node* target, int x, int y, int cost, Walk& walk) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return false;
    const std::size_t i = static_cast<std::size_t>(x + y * m_width);
    const bool fresh = m_stamps[i] != m_stamp;  // not reached in this search: neither open nor closed
    if (!fresh && m_nodes[i].state == CLOSED) return false;
    if (!walk(static_cast<unsigned>(x), static_cast<unsigned>(y))) return false;
    if (fresh) Renew(i, x, y);
    return Offer(current, target, &m_nodes[i], cost);
}

template <class Walk>
bool CAStar::AddANeighbor(Node* current, Node* target, Node* candidate, int cost, Walk& walk) {
    if (!candidate || candidate->state == CLOSED) return false;
    if (!walk(static_cast<unsigned>(candidate->x), static_cast<unsigned>(candidate->y))) return false;
    return Offer(current, target, candidate, cost);
}

inline bool CAStar::Offer(Node* current, Node* target, Node* candidate, int cost) {
    const int g = current->g + cost;
    if (candidate == target) {
        candidate->parent = current;
        candidate->g = g;
        candidate->state = CLOSED;
        return true;
    }
    if (candidate->state == OPEN) {
        if (g < candidate->g) {
            Unlink(candidate);
            candidate->g = g;
            candidate->parent = current;
            PushOpen(candidate, false);  // same order: the node keeps its place among equal costs
        }
        return false;
    }
    candidate->parent = current;
    candidate->g = g;
    candidate->state = OPEN;
    candidate->order = m_nextOrder++;
    PushOpen(candidate, true);
    return false;
}

inline void CAStar::PushOpen(Node* node, bool newest) {
    // Four-way totals lie 20 apart (straight steps change them by 0 or 20, the estimate being 10 a
    // cell), diagonal ones 2 apart; a division by a constant compiles to a multiplication.
    const int f = node->g + node->h;
    const std::size_t b = static_cast<std::size_t>(m_type == FOUR_WAYS ? f / (2 * STRAIGHT_COST) : f / 2);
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

inline void CAStar::Unlink(Node* node) {
    Bucket& bucket = m_buckets[node->bucket];
    (node->prev ? node->prev->next : bucket.head) = node->next;
    (node->next ? node->next->prev : bucket.tail) = node->prev;
    node->prev = node->next = nullptr;
}

inline CAStar::Node* CAStar::PopBest() {
    while (m_lowest < m_buckets.size() && !m_buckets[m_lowest].head) ++m_lowest;
    if (m_lowest >= m_buckets.size()) {
        m_lowest = NO_BUCKET;
        return nullptr;
    }
    Node* best = m_buckets[m_lowest].head;
    Unlink(best);
    return best;
}
