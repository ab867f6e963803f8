/*
 * Checks a skill's saved state against a level named in a table record.
 */
#include "rules/SkillCondition.h"

#include "datafile/CRecord.h"
#include "state/CGStorageData.h"

bool SkillCondition::Load(const CRecord* record, int k) {
    if (!record) return false;
    std::string key;
    record->ToStringAndInt("skill" + std::to_string(k), key, level);
    skill = SkillTypeFromName(key);
    return skill != Globaldef::SKILL_NONE;
}

std::string SkillCondition::GetDescribe() const {
    if (skill == Globaldef::SKILL_NONE) return "";
    return SkillDisplayName(skill) + " level " + std::to_string(level);
}

bool SkillCondition::IsMeet() const {
    // Guards the array index; a condition without a skill holds 9 and is never met.
    if (skill < 0 || skill >= Globaldef::kSkillCount) return false;
    const int state = CGStorageData::Instance().gameData.skill[static_cast<size_t>(skill)];
    // The unlocked marker is not a level, so it is excluded even where it passes the comparison.
    return state >= level && state != CGameData::kUnlocked;
}
