#include "battlemodel/CMapLayer.h"

#include "battlemodel/CEnemy.h"
#include "core/CAnimation.h"
#include "state/CGData.h"

CMapLayer::CMapLayer(CMapGrid grid) : m_grid(std::move(grid)) { CGData::Instance().SetMapData(m_grid.GetMapData()); }

CMapLayer::~CMapLayer() = default;

CMapLayer::RoadFunc CMapLayer::GetIsRoadFunc(int fly) {
    if (fly == CMapGrid::FLIES) return RoadFunc(this, &CMapLayer::IsFlyRoad);
    if (fly == CMapGrid::FLIES_DIRECT) return RoadFunc(this, &CMapLayer::IsFlyDirectRoad);
    return RoadFunc(this, &CMapLayer::IsRoad);
}

bool CMapLayer::CanPlaceSolider(unsigned int x, unsigned int y, const std::vector<fund::stshared_ptr<CEnemy>>& enemies) {
    std::vector<CMapGrid::Walker> walkers;
    walkers.reserve(enemies.size());
    for (const fund::stshared_ptr<CEnemy>& e : enemies)
        if (e) walkers.push_back({e->GetMapPos(), e->GetEntry(), e->GetInfo()->fly});
    return m_grid.CanPlaceSolider(x, y, CGData::Instance().GetEntries(), walkers);
}
