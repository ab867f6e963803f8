// Cell grids for road-search tests and benchmarks: 0 road, -1 building; row 0 is the bottom row.
#pragma once

#include <vector>

namespace gridmaker {

struct Grid {
    int w = 0;
    int h = 0;
    std::vector<int> v;
    int At(unsigned x, unsigned y) const { return v[x + y * w]; }
};

// Walkable when the cell is road.
struct RoadTest {
    const Grid* g;
    bool operator()(unsigned x, unsigned y) const { return g->At(x, y) == 0; }
};

inline Grid Open(int w, int h) { return Grid{w, h, std::vector<int>(w * h, 0)}; }

// Horizontal walls on every odd row but the top one, each with one gap at alternating ends: the
// route from (0, 0) to the top row snakes through the whole grid.
inline Grid Serpentine(int w, int h) {
    Grid g = Open(w, h);
    for (int y = 1; y < h - 1; y += 2) {
        const int gap = (y / 2) % 2 == 0 ? w - 1 : 0;
        for (int x = 0; x < w; ++x)
            if (x != gap) g.v[x + y * w] = -1;
    }
    return g;
}

}  // namespace gridmaker
