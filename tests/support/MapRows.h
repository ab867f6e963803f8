// A map grid drawn as rows of text, top row first: '.' road, '#' building, 'L' land (tile value 2).
#pragma once

#include <string>
#include <vector>

#include "battlemodel/CMapGrid.h"

inline CMapGrid GridFromRows(const std::vector<std::string>& rows) {
    const int w = static_cast<int>(rows[0].size()), h = static_cast<int>(rows.size());
    std::vector<int> building(w * h, 0), land(w * h, 0);
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) {
            building[c + r * w] = rows[r][c] == '#' ? 1 : 0;
            land[c + r * w] = rows[r][c] == 'L' ? 2 : 0;
        }
    return CMapGrid(w, h, &building, &land, 0);
}
