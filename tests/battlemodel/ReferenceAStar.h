// Literal A* with a linear scan of the open list: the yardstick for the fast road search.
#pragma once

#include <cstdlib>
#include <list>
#include <vector>

#include "battlemodel/CAStar.h"

namespace reference {

// Finds a route on a grid by rescanning the whole open list for the lowest g + h at every step.
// FindPath resets all nodes, then Search closes one node at a time and hands it to Neighbours,
// which passes the adjacent cells to Add. The search ends the moment Add touches the target, and
// the route is then read back along the parent links. The order in which cells are pushed decides
// ties, so changing that order changes the routes.
class AStar {
public:
    struct Node {
        int x = 0, y = 0, g = 0, h = 0;
        Node* parent = nullptr;
        // 0 is untouched, 1 is waiting in open_, 2 is closed and not considered again.
        int state = 0;
    };

    AStar(int width, int height, int type) : width_(width), height_(height), type_(type),
                                             nodes_(static_cast<size_t>(width * height)) {}

    void Reset(const Globaldef::Point& target) {
        for (int i = 0; i < width_ * height_; ++i) {
            Node& n = nodes_[i];
            n.x = i % width_;
            n.y = i / width_;
            n.g = 0;
            n.parent = nullptr;
            n.state = 0;
            n.h = 10 * (std::abs(n.x - target.x) + std::abs(n.y - target.y));
        }
        open_.clear();
        closed_.clear();
    }

    Node* GetNode(int x, int y) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return nullptr;
        return &nodes_[x + y * width_];
    }

    template <class Walk>
    bool FindPath(const Globaldef::Point& from, const Globaldef::Point& to, Walk walk,
                  std::vector<Globaldef::Point>& out) {
        Reset(to);
        Node* start = GetNode(from.x, from.y);
        Node* target = GetNode(to.x, to.y);
        if (!start || !target) return false;
        if (!Search(start, target, walk)) return false;
        out.clear();
        for (Node* n = target; n; n = n->parent) out.insert(out.begin(), Globaldef::Point{n->x, n->y});
        return true;
    }

private:
    // The start is closed without asking walk about it. A start equal to the target is therefore
    // never reached: the open list runs dry and the result is false.
    template <class Walk>
    bool Search(Node* start, Node* target, Walk& walk) {
        Node* current = start;
        for (;;) {
            current->state = 2;
            closed_.push_back(current);
            if (Neighbours(current, target, walk) == 0) return true;
            if (open_.empty()) return false;
            auto best = open_.begin();
            // Strict less-than keeps the earliest pushed node among equals: from (0,0) to (2,2)
            // both (1,0) and (0,1) score 10 + 30, and (1,0) wins because it was pushed first.
            for (auto it = open_.begin(); it != open_.end(); ++it)
                if ((*it)->g + (*it)->h < (*best)->g + (*best)->h) best = it;
            current = *best;
            open_.erase(best);
        }
    }

    template <class Walk>
    int Neighbours(Node* current, Node* target, Walk& walk) {
        const int x = current->x, y = current->y;
        const int straight[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
        for (auto& c : straight)
            if (Add(current, target, GetNode(c[0], c[1]), 10, walk)) return 0;
        // Diagonals are tried only for type 0, and only after all the straight steps.
        if (type_ != 0) return 1;
        const int diagonal[4][2] = {{x - 1, y - 1}, {x - 1, y + 1}, {x + 1, y - 1}, {x + 1, y + 1}};
        for (auto& c : diagonal)
            if (Add(current, target, GetNode(c[0], c[1]), 14, walk)) return 0;
        return 1;
    }

    template <class Walk>
    bool Add(Node* current, Node* target, Node* candidate, int cost, Walk& walk) {
        if (!candidate || candidate->state == 2) return false;
        if (!walk(static_cast<unsigned>(candidate->x), static_cast<unsigned>(candidate->y))) return false;
        if (candidate == target) {
            candidate->parent = current;
            candidate->g = current->g + cost;
            candidate->state = 2;
            closed_.push_back(candidate);
            return true;
        }
        if (candidate->state == 1) {
            // An equal cost keeps the first parent. A cheaper node can stay where it is in the
            // list, since nothing there is sorted.
            if (current->g + cost < candidate->g) {
                candidate->g = current->g + cost;
                candidate->parent = current;
            }
            return false;
        }
        candidate->parent = current;
        candidate->g = current->g + cost;
        candidate->state = 1;
        open_.push_back(candidate);
        return false;
    }

    int width_, height_, type_;
    std::vector<Node> nodes_;
    std::list<Node*> open_;
    std::list<Node*> closed_;
};

}  // namespace reference
