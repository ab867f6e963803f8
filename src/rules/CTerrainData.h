// The skills' highland bonuses for soldiers standing on highland cells.
#pragma once

#include <vector>

#include "core/Point.h"
#include "rules/SoliderInfo.h"

class CTerrainData {
public:
    // The service of the process.
    static CTerrainData& Instance();

    // The range a soldier would have on the cell: with the highland range bonus above the highland value.
    float GetRange(const Globaldef::Point& cell, float range) const;
    // Applies the highland range and damage bonuses to every level when the cell's value is above 0.
    void UpdateSoliderInfo(const Globaldef::Point& cell, std::vector<Globaldef::SoliderInfo>& levels) const;
};
