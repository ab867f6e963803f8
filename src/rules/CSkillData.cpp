/*
 * Loads the skill table and adds up what the learned passive skills give. The type indexes the
 * array directly, and the saved slot supplies the learned levels. Update passes the sum to CGData,
 * from whose item the unit bonuses in CSoliderData start.
 */
#include "rules/CSkillData.h"

#include "datafile/CIni.h"
#include "state/CGData.h"
#include "state/CGStorageData.h"

CSkillData& CSkillData::Instance() {
    static CSkillData data("skill.txt");
    return data;
}

CSkillData::CSkillData(const char* tableName) {
    CIni table(tableName);
    Load(table);
}

void CSkillData::Load(CIni& table) {
    for (int type = 0; type < Globaldef::kSkillCount; ++type) {
        // A fresh skill for the type discards the old levels and unlock hint when it is assigned
        // below.
        CSkill skill;
        CSection* section = table.GetSection(SkillNameFromType(static_cast<unsigned>(type)));
        // For a missing section LoadProperty returns null, so the loop ends before section is
        // dereferenced and the skill stays empty.
        for (const CRecord* record = skill.LoadProperty(section); record; record = section->Next()) {
            Item level;
            level.Load(record);
            skill.AddLevel(level);
        }
        m_skills[static_cast<size_t>(type)] = skill;
    }
}

const CSkill& CSkillData::GetSkill(int type) const {
    static const CSkill none;
    return IsSkill(type) ? m_skills[static_cast<size_t>(type)] : none;
}

Item CSkillData::GetTotalSkill() const {
    const CGameData& saved = CGStorageData::Instance().gameData;
    Item total;
    for (int type = 0; type < Globaldef::kPassiveSkillCount; ++type) {
        // At a saved level of 0 GetLevel returns null and the skill adds nothing. Level 3 adds the
        // values of level 3 alone, not those of levels 1 to 3 together.
        if (const Item* level = GetSkill(type).GetLevel(saved.skill[static_cast<size_t>(type)])) total += *level;
    }
    return total;
}

void CSkillData::Update() const { CGData::Instance().SetItem(GetTotalSkill()); }

void CSkillData::SetSkillCondition(int type, const std::string& text) {
    if (IsSkill(type)) m_skills[static_cast<size_t>(type)].SetCondition(text);
}
