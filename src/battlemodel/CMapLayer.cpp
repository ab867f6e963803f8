/*
 * Turns a tile map into the battle grid and swaps tiles that name an animation for running ones.
 * The grid is built first, from the building and land tile ids, and its built cells are then
 * handed to CGData. Later questions about roads and placement go to that grid, with the enemies
 * translated into the walkers it expects.
 */
#include "battlemodel/CMapLayer.h"

#include <cstdint>
#include <initializer_list>
#include <memory>

#include "battlemodel/CEnemy.h"
#include "core/CAnimation.h"
#include "core/TouchHelper.h"
#include "engine/TileLayer.h"
#include "engine/TileMap.h"
#include "state/CGData.h"

namespace {

// The tile ids of a layer at the grid's indices (row-major from the top row); null without it.
std::unique_ptr<std::vector<int>> Gids(const eng::TileLayer* layer, int width, int height) {
    if (!layer) return nullptr;
    std::unique_ptr<std::vector<int>> gids(new std::vector<int>(static_cast<std::size_t>(width) * height));
    // Index 5 in a map 4 wide is column 1, row 1, the same order the grid uses.
    for (int i = 0; i < width * height; ++i) (*gids)[i] = static_cast<int>(layer->gidAt(i % width, i / width));
    return gids;
}

CMapGrid GridOf(const eng::TileMap* tileMap) {
    const eng::TileLayer* background = tileMap ? tileMap->layerNamed("background") : nullptr;
    // The background layer sets the size; without it the grid has no cells.
    if (!background) return CMapGrid(0, 0);
    const int w = static_cast<int>(background->layerSize().width), h = static_cast<int>(background->layerSize().height);
    const auto building = Gids(tileMap->layerNamed("building"), w, h);
    const auto land = Gids(tileMap->layerNamed("land"), w, h);
    return CMapGrid(w, h, building.get(), land.get(), land ? CGData::Instance().GetHighLand() : 0);
}

}  // namespace

// GridOf runs in the initializer, before the loop below removes animated tiles. In the other order
// those buildings and land cells would be read as empty.
CMapLayer::CMapLayer(eng::TileMap* tileMap, eng::Node* unused) : m_grid(GridOf(tileMap)) {
    (void)unused;
    const int count = m_grid.GetWidth() * m_grid.GetHeight();
    for (const char* name : {"building", "land", "background"}) {
        eng::TileLayer* layer = tileMap ? tileMap->layerNamed(name) : nullptr;
        for (int i = 0; layer && i < count; ++i) CreateAnimation(tileMap, layer, i);
    }
    // Passes on the cells as built, without soldier marks.
    CGData::Instance().SetMapData(m_grid.GetMapData());
}

void CMapLayer::CreateAnimation(eng::TileMap* tileMap, eng::TileLayer* layer, int index) {
    const int w = m_grid.GetWidth();
    const int column = index % w, row = index / w;
    const uint32_t gid = layer->gidAt(column, row);
    // Tile id 0 means an empty place.
    if (gid == 0) return;
    const eng::Properties* properties = tileMap->propertiesOfGid(gid);
    if (!properties) return;
    const auto animation = properties->find("animation");
    if (animation == properties->end()) return;
    // Layer rows count from the top and cells from the bottom: in a map 10 high, row 0 becomes y
    // 9.
    const Globaldef::Point cell{column, m_grid.GetHeight() - 1 - row};
    // Removed so that the still tile isn't drawn along with its animation. The grid already holds
    // its value.
    layer->removeTileAt(column, row);
    m_animations.push_back(fund::stshared_ptr<CAnimation>(
        new CAnimation(tileMap, animation->second.c_str(), TouchHelper::ScreenConvert(cell), -1)));
}

// The body must read m_grid, as the parameter has been moved from.
CMapLayer::CMapLayer(CMapGrid grid) : m_grid(std::move(grid)) { CGData::Instance().SetMapData(m_grid.GetMapData()); }

CMapLayer::~CMapLayer() = default;

// Kinds other than the two flying ones get the road test, matching CMapGrid::IsWalkable.
CMapLayer::RoadFunc CMapLayer::GetIsRoadFunc(int fly) {
    if (fly == CMapGrid::FLIES) return RoadFunc(this, &CMapLayer::IsFlyRoad);
    if (fly == CMapGrid::FLIES_DIRECT) return RoadFunc(this, &CMapLayer::IsFlyDirectRoad);
    return RoadFunc(this, &CMapLayer::IsRoad);
}

// Each non-null enemy becomes a walker with its present cell, so a soldier can't cut off one
// already under way. The entrances come from CGData and guard the routes of those still to come.
bool CMapLayer::CanPlaceSolider(unsigned int x, unsigned int y, const std::vector<fund::stshared_ptr<CEnemy>>& enemies) {
    std::vector<CMapGrid::Walker> walkers;
    walkers.reserve(enemies.size());
    for (const fund::stshared_ptr<CEnemy>& e : enemies)
        if (e) walkers.push_back({e->GetMapPos(), e->GetEntry(), e->GetInfo()->fly});
    return m_grid.CanPlaceSolider(x, y, CGData::Instance().GetEntries(), walkers);
}
