// Which cells of a grid have a road search route to one target cell.
#pragma once

#include <vector>

#include "core/Point.h"

// The cells from which the road search (four ways, start cell untested) reaches target: computed
// once by a flood over walkable cells, then answered per start cell without a search.
class CReach {
public:
    // Floods from target over the cells walk(x, y) accepts on a width × height grid.
    template <class Walk>
    CReach(int width, int height, const Globaldef::Point& target, Walk walk);

    // True when a search from start to the target succeeds.
    bool From(const Globaldef::Point& start) const;
    // The cell the routes lead to.
    const Globaldef::Point& GetTarget() const { return m_target; }

private:
    // Whether (x, y) lies on the grid.
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
    // Whether (x, y) lies on the grid and joins the target.
    bool Reached(int x, int y) const { return Inside(x, y) && m_reached[x + y * m_width]; }

    int m_width;
    int m_height;
    Globaldef::Point m_target;
    std::vector<char> m_reached;  // walkable and joined to the target over walkable cells
};

template <class Walk>
CReach::CReach(int width, int height, const Globaldef::Point& target, Walk walk)
    : m_width(width > 0 ? width : 0),
      m_height(height > 0 ? height : 0),
      m_target(target),
      m_reached(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), 0) {
    if (!Inside(target.x, target.y) || !walk(static_cast<unsigned>(target.x), static_cast<unsigned>(target.y)))
        return;
    std::vector<Globaldef::Point> todo{target};
    m_reached[target.x + target.y * m_width] = 1;
    while (!todo.empty()) {
        const Globaldef::Point c = todo.back();
        todo.pop_back();
        const Globaldef::Point next[4] = {{c.x - 1, c.y}, {c.x + 1, c.y}, {c.x, c.y - 1}, {c.x, c.y + 1}};
        for (const Globaldef::Point& n : next) {
            if (!Inside(n.x, n.y) || m_reached[n.x + n.y * m_width]) continue;
            if (!walk(static_cast<unsigned>(n.x), static_cast<unsigned>(n.y))) continue;
            m_reached[n.x + n.y * m_width] = 1;
            todo.push_back(n);
        }
    }
}
