// The battle map's cell values (road, building, land, soldier marks) and the routes over them.
#pragma once

#include <cstddef>
#include <vector>

#include "battlemodel/Path.h"
#include "core/Point.h"
#include "state/Entry.h"
#include "state/MapData.h"

// Cells are kept in tile-map order (top row first); cell (x, y) has y growing upward.
// Values: 0 road, negative building (minus its tile id), SOLIDER_MARK soldier, positive land.
class CMapGrid {
public:
    static constexpr int SOLIDER_MARK = -10000;
    // Enemy kinds by how they cross the map.
    enum FLY_KIND { WALKS = 0, FLIES = 1, FLIES_DIRECT = 2 };

    // Something on the map that must keep a route: its cell, its entrance and its fly kind.
    struct Walker {
        Globaldef::Point cell;
        Entry entry;
        int fly = WALKS;
    };

    // A grid of width × height road cells.
    CMapGrid(int width, int height);
    // Cell values from tile ids in tile-map order (each layer width × height long, null when the
    // map has no such layer): a building tile blocks; a land tile gives highland + its id.
    CMapGrid(int width, int height, const std::vector<int>* building, const std::vector<int>* land,
             int highland);

    // The map size in cells.
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    // (width, height) in cells.
    Globaldef::Point GetMapSize() const { return {m_width, m_height}; }
    // The index of cell (x, y) in tile-map order, or -1 outside the map.
    int GetPos(unsigned x, unsigned y) const;
    // The live value of cell (x, y), soldier marks included; 0 outside the map.
    int GetValue(unsigned x, unsigned y) const;
    // The cells as built, without soldier marks.
    const MapData& GetMapData() const { return m_mapData; }

    // Ground enemies: a road cell without a soldier.
    bool IsRoad(unsigned x, unsigned y) const;
    // Flying enemies: anything but a building (cells outside the map pass).
    bool IsFlyRoad(unsigned x, unsigned y) const;
    // Direct flyers: every cell.
    bool IsFlyDirectRoad(unsigned, unsigned) const { return true; }
    // The walkability test of a fly kind (anything but 1 and 2 walks the roads).
    bool IsWalkable(int fly, unsigned x, unsigned y) const;

    // Marks a soldier on a road or land cell; false outside the map or on a building or soldier.
    bool AddSolider(unsigned x, unsigned y);
    // Gives a soldier's cell its built value back; false when the cell holds no soldier.
    bool DeleteSolider(unsigned x, unsigned y);
    // Whether a soldier may stand on (x, y): land always, road only when every ground entrance and
    // every walker still has a route with the cell taken; never outside, on buildings or soldiers.
    bool CanPlaceSolider(unsigned x, unsigned y, const std::vector<Entry>& entries,
                         const std::vector<Walker>& walkers);
    // The route of fly kind from → to into path; true at once (path untouched) when they are equal,
    // false (path untouched) when there is none.
    bool CalcRoad(const Globaldef::Point& from, const Globaldef::Point& to, int fly, Path& path) const;

    // A walkability test bound to one fly kind.
    struct KindTest {
        const CMapGrid* grid;
        int fly;
        bool operator()(unsigned x, unsigned y) const { return grid->IsWalkable(fly, x, y); }
    };

private:
    // Whether the checks of a placement all pass, with the cell already marked.
    bool RoutesSurvive(unsigned x, unsigned y, const std::vector<Entry>& entries,
                       const std::vector<Walker>& walkers) const;

    int m_width;
    int m_height;
    std::vector<int> m_cells;
    MapData m_mapData;
};
