/*
 * Derives the deploy button's state and price text from a level, and maps effect names to types.
 */
#include "rules/SoliderInfo.h"

#include "state/CGData.h"

namespace Globaldef {

int SoliderInfo::GetShowIndex() const { return CGData::Instance().GetMoney() < price ? 1 : 0; }

std::string SoliderInfo::GetShowInfo() const { return std::to_string(price); }

int EffectTypeFromName(const std::string& name) {
    // Order must match EFFECT_TYPE, since the index is returned.
    static const char* const kNames[] = {"direct", "bezier", "arrow", "blow", "missile", "light"};
    for (int type = 0; type < 6; ++type) {
        if (name == kNames[type]) return type;
    }
    return EFFECT_DIRECT;
}

}  // namespace Globaldef
