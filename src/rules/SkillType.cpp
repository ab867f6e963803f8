/*
 * Maps skill types to table keys and display names, and keys back to types, through two arrays
 * indexed by type.
 */
#include "rules/SkillType.h"

namespace {

// Entries must stay in SKILL_TYPE order, as the position is the type.
const char* const kSkillKeys[Globaldef::kSkillCount] = {
    "estates_skill", "life_skill",  "terrain_skill", "topography_skill", "energy_skill",
    "gather_skill",  "flame_skill", "freeze_skill",  "bomb_skill",
};

const char* const kSkillNames[Globaldef::kSkillCount] = {
    "Estates", "Life", "Terrain", "Topography", "Energy", "Gather", "Flame", "Freeze", "Bomb",
};

}  // namespace

std::string SkillDisplayName(int type) { return type >= 0 && type < Globaldef::kSkillCount ? kSkillNames[type] : ""; }

std::string SkillNameFromType(unsigned type) {
    // A negative value turned unsigned is huge, so one comparison rejects both ends.
    return type < static_cast<unsigned>(Globaldef::kSkillCount) ? kSkillKeys[type] : "";
}

int SkillTypeFromName(const std::string& name) {
    for (int type = 0; type < Globaldef::kSkillCount; ++type) {
        if (name == kSkillKeys[type]) return type;
    }
    return Globaldef::SKILL_NONE;
}
