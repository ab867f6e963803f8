/*
 * Reads an event from three consecutive records of a section and later applies its result to the
 * saved game once its conditions hold.
 */
#include "rules/Event.h"

#include "datafile/CSection.h"
#include "rules/CSkillData.h"
#include "rules/TextEscape.h"

bool Event::Load(CSection* section) {
    if (!section) return false;
    const CRecord* texts = section->First();
    if (!texts) return false;
    m_filename = texts->ToString("filename");
    m_info = Globaldef::WithLineBreaks(texts->ToString("info"));
    const CRecord* conditions = section->Next();
    if (!conditions) return false;
    m_conditions.Load(conditions);
    if (!m_result.Load(section->Next())) return false;
    // The conditions must be loaded by now, as their joined text becomes the skill's hint.
    if (m_result.GetSkillType() != Globaldef::SKILL_NONE) {
        CSkillData::Instance().SetSkillCondition(m_result.GetSkillType(), m_conditions.GetDescribe());
    }
    return true;
}

bool Event::Check() const { return m_conditions.IsMeet() && m_result.Set(); }
