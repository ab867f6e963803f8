// The nine skills and their table keys.
#pragma once

#include <string>

namespace Globaldef {

// Skill types; the last three are spells, 9 means none.
enum SKILL_TYPE {
    SKILL_ESTATES = 0,
    SKILL_LIFE = 1,
    SKILL_TERRAIN = 2,
    SKILL_TOPOGRAPHY = 3,
    SKILL_ENERGY = 4,
    SKILL_GATHER = 5,
    SKILL_FLAME = 6,
    SKILL_FREEZE = 7,
    SKILL_BOMB = 8,
    SKILL_NONE = 9
};

// Number of skills.
constexpr int kSkillCount = 9;
// Number of passive skills (types 0..5).
constexpr int kPassiveSkillCount = 6;

}  // namespace Globaldef

// The table key of a skill type 0..8 ("estates_skill" ...); "" for any other value.
std::string SkillNameFromType(unsigned type);
// The display name of a skill type 0..8 ("Estates" ...); "" for any other value.
std::string SkillDisplayName(int type);
// The skill type of a table key; 9 when it names no skill.
int SkillTypeFromName(const std::string& name);
