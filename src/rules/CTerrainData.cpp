/*
 * Applies the skills' highland bonuses either to a single range that is returned or in place to a
 * whole list of levels.
 */
#include "rules/CTerrainData.h"

#include "state/CGData.h"

CTerrainData& CTerrainData::Instance() {
    static CTerrainData terrain;
    return terrain;
}

float CTerrainData::GetRange(const Globaldef::Point& cell, float range) const {
    const CGData& data = CGData::Instance();
    if (data.GetMapData().GetGid(cell) <= data.GetHighLand()) return range;
    return data.GetItem().highland_range.GetResult<float>(range);
}

void CTerrainData::UpdateSoliderInfo(const Globaldef::Point& cell, std::vector<Globaldef::SoliderInfo>& levels) const {
    const CGData& data = CGData::Instance();
    // Any value above 0 qualifies here, whereas GetRange compares with GetHighLand().
    if (data.GetMapData().GetGid(cell) <= 0) return;
    const Unit& range = data.GetItem().highland_range;
    const Unit& damage = data.GetItem().highland_damage;
    for (Globaldef::SoliderInfo& level : levels) {
        // Written in place, so a second call on the same list applies the bonus again.
        level.range = range.GetResult<float>(level.range);
        for (int* x : {&level.physical, &level.fire, &level.water, &level.air, &level.earth}) *x = damage.GetResult<int>(*x);
    }
}
