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

    struct Node {
        int x = 0;
        int y = 0;
        int g = 0;               // cost from the start
        int h = 0;               // estimate to the target
        Node* parent = nullptr;
        int state = NEW;
        unsigned order = 0;      // when the node was first opened; breaks ties between equal costs
        Node* prev = nullptr;    // neighbours in its open bucket
        Node* next = nullptr;
        unsigned bucket = 0;     // its open bucket
        unsigned stamp = 0;      // the reset it belongs to; an older one means it is still unset
    };

    // A grid of width × height nodes, all zero; a negative size gives an empty grid.
    CAStar(int width, int height, DIRECTION_TYPE type);

    // Clears every node for a search towards target and empties the open list. Nodes are cleared
    // when first reached, so a reset costs nothing but the nodes a search touches.
    void Reset(const Globaldef::Point& target);
    // The node of cell (x, y), or null outside the grid.
    Node* GetNode(int x, int y) {
        if (x < 0 || y < 0 || x >= m_width || y >= m_height) return nullptr;
        Node& n = m_nodes[x + y * m_width];
        if (n.stamp != m_stamp) Renew(n, x, y);
        return &n;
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
    void Renew(Node& n, int x, int y) const {
        n = Node();
        n.x = x;
        n.y = y;
        n.h = STRAIGHT_COST * (std::abs(x - m_target.x) + std::abs(y - m_target.y));
        n.stamp = m_stamp;
    }
    struct Bucket {
        Node* head = nullptr;
        Node* tail = nullptr;
    };
    // Puts an open node into the bucket of its cost, behind the nodes reached before it.
    void PushOpen(Node* node);
    // Takes an open node out of its bucket.
    void Unlink(Node* node);
    // Removes and returns the open node of smallest (cost, order), or null when none is left.
    Node* PopBest();

    int m_width;
    int m_height;
    DIRECTION_TYPE m_type;
    int m_costStep;  // every total cost of one search is a multiple of it apart from the others
    std::unique_ptr<Node[]> m_nodes;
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
    if (AddANeighbor(current, target, GetNode(x - 1, y), STRAIGHT_COST, walk) ||
        AddANeighbor(current, target, GetNode(x + 1, y), STRAIGHT_COST, walk) ||
        AddANeighbor(current, target, GetNode(x, y - 1), STRAIGHT_COST, walk) ||
        AddANeighbor(current, target, GetNode(x, y + 1), STRAIGHT_COST, walk))
        return REACHED;
    if (type != EIGHT_WAYS) return GOING_ON;
    if (AddANeighbor(current, target, GetNode(x - 1, y - 1), DIAGONAL_COST, walk) ||
        AddANeighbor(current, target, GetNode(x - 1, y + 1), DIAGONAL_COST, walk) ||
        AddANeighbor(current, target, GetNode(x + 1, y - 1), DIAGONAL_COST, walk) ||
        AddANeighbor(current, target, GetNode(x + 1, y + 1), DIAGONAL_COST, walk))
        return REACHED;
    return GOING_ON;
}

template <class Walk>
bool CAStar::AddANeighbor(Node* current, Node* target, Node* candidate, int cost, Walk& walk) {
    if (!candidate || candidate->state == CLOSED) return false;
    if (!walk(static_cast<unsigned>(candidate->x), static_cast<unsigned>(candidate->y))) return false;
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
            PushOpen(candidate);  // same order: the node keeps its place among equal costs
        }
        return false;
    }
    candidate->parent = current;
    candidate->g = g;
    candidate->state = OPEN;
    candidate->order = m_nextOrder++;
    PushOpen(candidate);
    return false;
}
