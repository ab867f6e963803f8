// What an unlock event gives: a soldier kind, a skill, or a skill level.
#pragma once

#include "rules/SkillType.h"
#include "rules/SoliderType.h"

class CRecord;

class EventResult {
public:
    static constexpr int kNoLevel = 255;

    // Reads "enable_tower" and "enable_skill" (key|level); false when it gives neither a kind nor a skill.
    bool Load(const CRecord* record);
    // Applies the result to bytes of the open slot that are still 0; true when anything changed.
    bool Set() const;
    // The skill unlocked, 9 for none.
    int GetSkillType() const { return m_skill; }
    // The soldier kind enabled, 4 for none.
    int GetSoliderType() const { return m_solider; }
    // The level given, 255 to unlock without a level.
    int GetLevel() const { return m_level; }

private:
    int m_solider = Globaldef::SOLIDER_NONE;
    int m_skill = Globaldef::SKILL_NONE;
    int m_level = kNoLevel;
};
