// Unlock condition: a skill learned to at least a level.
#pragma once

#include "rules/Condition.h"
#include "rules/SkillType.h"

class CRecord;

class SkillCondition : public Condition {
public:
    // Reads key "skill" + k written skill key|level; false when missing or naming no skill.
    bool Load(const CRecord* record, int k);
    // "<Skill> level <level>"; "" without a skill.
    std::string GetDescribe() const override;
    // True when the skill's saved state is at least the level and not merely unlocked.
    bool IsMeet() const override;

    int skill = Globaldef::SKILL_NONE;
    int level = 0;
};
