// The battle map's grid as the battle uses it: cells, soldier marks, placement and enemy routes,
// built from the battle's tile map (animated tiles included) and published to the live values.
#pragma once

#include <vector>

#include "battlemodel/CMapGrid.h"
#include "battlemodel/Path.h"
#include "core/Point.h"
#include "util/BindMember.h"
#include "util/stshared_ptr.h"

namespace eng {
class Node;
class TileLayer;
class TileMap;
}  // namespace eng
class CAnimation;
class CEnemy;

class CMapLayer {
public:
    // A walkability test of the grid for the road search.
    using RoadFunc = fund::BindMemberRet0<CMapLayer, bool (CMapLayer::*)(unsigned int, unsigned int), bool>;

    // The grid of a battle's tile map: the "background" layer's size, "building" tiles blocking,
    // "land" tiles lifted by CGData's highland value; tiles with the property "animation" become
    // looping animations on the map. The cells go to CGData's map data. Neither node is owned; the
    // second is not used.
    CMapLayer(eng::TileMap* tileMap, eng::Node* unused);
    // A map on a grid made in code, without tiles; its cells go to CGData's map data.
    explicit CMapLayer(CMapGrid grid);
    ~CMapLayer();
    CMapLayer(const CMapLayer&) = delete;
    CMapLayer& operator=(const CMapLayer&) = delete;

    // (width, height) in cells.
    Globaldef::Point GetMapSize() const { return m_grid.GetMapSize(); }
    // The index of cell (x, y) in tile-map order, or -1 outside the map.
    int GetPos(unsigned int x, unsigned int y) const { return m_grid.GetPos(x, y); }
    // Ground enemies: a road cell without a soldier.
    bool IsRoad(unsigned int x, unsigned int y) { return m_grid.IsRoad(x, y); }
    // Flying enemies: anything but a building.
    bool IsFlyRoad(unsigned int x, unsigned int y) { return m_grid.IsFlyRoad(x, y); }
    // Direct flyers: every cell.
    bool IsFlyDirectRoad(unsigned int x, unsigned int y) { return m_grid.IsFlyDirectRoad(x, y); }
    // The walkability test of a fly kind: 1 flies, 2 flies direct, anything else walks.
    RoadFunc GetIsRoadFunc(int fly);
    // Marks a soldier on a road or land cell; false elsewhere.
    bool AddSolider(unsigned int x, unsigned int y) { return m_grid.AddSolider(x, y); }
    // Gives a soldier's cell back its value; false when it holds no soldier.
    bool DeleteSolider(unsigned int x, unsigned int y) { return m_grid.DeleteSolider(x, y); }
    // Whether a soldier may stand on (x, y) with every entrance of CGData and every enemy keeping
    // a route.
    bool CanPlaceSolider(unsigned int x, unsigned int y, const std::vector<fund::stshared_ptr<CEnemy>>& enemies);
    // The route of fly kind from → to into path; true (path untouched) for equal cells, false
    // (path untouched) when there is none.
    bool CalcRoad(const Globaldef::Point& from, const Globaldef::Point& to, int fly, Path& path) const {
        return m_grid.CalcRoad(from, to, fly, path);
    }
    // The cells.
    const CMapGrid& GetGrid() const { return m_grid; }
    // The animated tiles, in the order they were made.
    const std::vector<fund::stshared_ptr<CAnimation>>& GetAnimations() const { return m_animations; }

    // Replaces the tile at index of layer by a looping animation when its tile has the property
    // "animation".
    void CreateAnimation(eng::TileMap* tileMap, eng::TileLayer* layer, int index);

private:
    CMapGrid m_grid;
    std::vector<fund::stshared_ptr<CAnimation>> m_animations;
};
