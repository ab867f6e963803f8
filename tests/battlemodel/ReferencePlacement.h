// Literal soldier-placement check: one linear-scan search per entrance and per walker.
#pragma once

#include <vector>

#include "ReferenceAStar.h"
#include "battlemodel/CMapGrid.h"

namespace reference {

// Decides whether a soldier may stand on a cell by putting one there, checking that ground
// entrances and walkers still have a four-way route, and taking it off again. Cells with a nonzero
// value need no search: positive is allowed, negative is not.
inline bool CanPlaceSolider(CMapGrid& grid, unsigned x, unsigned y, const std::vector<Entry>& entries,
                            const std::vector<CMapGrid::Walker>& walkers) {
    if (grid.GetPos(x, y) < 0) return false;
    const int v = grid.GetValue(x, y);
    if (v != 0) return v > 0;
    grid.AddSolider(x, y);
    AStar search(grid.GetWidth(), grid.GetHeight(), 1);
    std::vector<Globaldef::Point> out;
    bool ok = true;
    for (const Entry& e : entries) {
        if (e.fly) continue;
        // The search does not test its start cell, so a soldier on an entrance must be caught
        // here.
        const bool onFrom = e.fromX == static_cast<int>(x) && e.fromY == static_cast<int>(y);
        const bool onTo = e.toX == static_cast<int>(x) && e.toY == static_cast<int>(y);
        if (onFrom || onTo ||
            !search.FindPath({e.fromX, e.fromY}, {e.toX, e.toY}, CMapGrid::KindTest{&grid, 0}, out)) {
            // Leaves by break, not return, so that the trial soldier is still removed below.
            ok = false;
            break;
        }
    }
    for (size_t i = 0; ok && i < walkers.size(); ++i) {
        const CMapGrid::Walker& w = walkers[i];
        // Skipped because a search from a cell to itself fails.
        if (w.cell.x == w.entry.toX && w.cell.y == w.entry.toY) continue;
        ok = search.FindPath(w.cell, {w.entry.toX, w.entry.toY}, CMapGrid::KindTest{&grid, w.fly}, out);
    }
    grid.DeleteSolider(x, y);
    return ok;
}

}  // namespace reference
