// The cell values of the current battle map, top row first.
#pragma once

#include <vector>

#include "core/Point.h"

struct MapData {
    std::vector<int> cells;  // row by row, the top map row first
    int width = 0;
    int height = 0;

    // Index of the cell in cells, or -1 outside the map (map y grows upward).
    int GetPos(const Globaldef::Point& p) const {
        if (p.x < 0 || p.x >= width || p.y < 0 || p.y >= height) return -1;
        return p.x + (height - 1 - p.y) * width;
    }
    // Value of the cell; 0 outside the map or beyond the stored cells.
    int GetGid(const Globaldef::Point& p) const {
        const int pos = GetPos(p);
        if (pos < 0 || static_cast<std::size_t>(pos) >= cells.size()) return 0;
        return cells[static_cast<std::size_t>(pos)];
    }
};
