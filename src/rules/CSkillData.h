// The skill table "skill.txt": the nine skills and the combined bonus of the learned passive ones.
#pragma once

#include <array>
#include <string>

#include "rules/CSkill.h"
#include "rules/SkillType.h"

class CIni;

class CSkillData {
public:
    // The table of the process, read from "skill.txt" on first use.
    static CSkillData& Instance();

    CSkillData() = default;
    // Reads the named table.
    explicit CSkillData(const char* tableName);

    // Replaces the nine skills with those of a table; unlock hints are cleared.
    void Load(CIni& table);
    // The skill of a type 0..8; an empty skill for any other value.
    const CSkill& GetSkill(int type) const;
    // The sum of the learned levels of the passive skills in the open slot.
    Item GetTotalSkill() const;
    // Pushes GetTotalSkill into the live values (OnItemUpdateChanged).
    void Update() const;
    // Sets the unlock hint of a skill type 0..8.
    void SetSkillCondition(int type, const std::string& text);

private:
    static bool IsSkill(int type) { return type >= 0 && type < Globaldef::kSkillCount; }

    std::array<CSkill, Globaldef::kSkillCount> m_skills;
};
