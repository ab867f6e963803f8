/*
 * Builds a skill from its table section and words the text shown for it. LoadProperty takes the
 * skill-wide fields from the first record and tells the caller where the levels begin; the caller
 * then fills the list through AddLevel. The GetDescribe overloads build on one another: the
 * shortest asks for no spell form, the middle one joins the current and next level, and the one
 * taking a level words its values.
 */
#include "rules/CSkill.h"

#include <algorithm>

#include "attr/NumberText.h"
#include "core/Design.h"
#include "datafile/CSection.h"
#include "rules/DifficultyName.h"
#include "rules/SkillType.h"
#include "rules/TextEscape.h"
#include "state/CGStorageData.h"

using Globaldef::NumberText;

const Item* CSkill::GetLevel(int n) const {
    if (n < 1 || n > GetLevelCount()) return nullptr;
    return &m_levels[static_cast<size_t>(n - 1)];
}

const CRecord* CSkill::LoadProperty(CSection* section) {
    if (!section) return nullptr;
    const CRecord* first = section->First();
    if (!first) return nullptr;
    m_info = Globaldef::WithLineBreaks(first->ToString("info"));
    m_texture = first->ToString("texture");
    m_icon = first->ToString("icon");
    first->ToInt("pos", m_pos.x, m_pos.y);
    // An offset in cells reaches at most across the largest map.
    m_pos.x = std::clamp(m_pos.x, 1 - kMaxMapSide, kMaxMapSide - 1);
    m_pos.y = std::clamp(m_pos.y, 1 - kMaxMapSide, kMaxMapSide - 1);
    // The raw text of pos is tested, not the parsed point, because an explicit offset of 0, 0
    // still marks a header.
    const bool header = !m_info.empty() || !m_texture.empty() || !m_icon.empty() || !first->ToString("pos").empty();
    // Without a header the first record is itself level 1. The cursor still stands on it, so the
    // caller's Next() moves on to level 2.
    return header ? section->Next() : first;
}

std::string CSkill::GetDescribe(int type, const Item* level) const {
    if (!level) return "";
    const std::string range = NumberText(level->range.value);
    switch (type) {
        case Globaldef::SKILL_BOMB:
            return "Damage:" + NumberText(level->physical.value) + ", Range:" + range + "\n";
        case Globaldef::SKILL_FLAME:
            // Total damage is the value times the duration: 20 over 3 seconds is shown as 60
            // damage.
            return NumberText(static_cast<float>(level->poison.value) * level->poison.time) + " damage over " +
                   NumberText(level->poison.time) + " second, Range:" + range + "\n";
        case Globaldef::SKILL_FREEZE:
            return "Time:" + NumberText(level->dazzle.time) + " second, Range:" + range + "\n";
        default: {
            int count = 0;
            return level->BaseAttr::GetDescribe(count);
        }
    }
}

std::string CSkill::GetDescribe(int type, int n, TextColour& colour) const {
    colour = TextColours::Green;
    std::string text;
    if (!m_info.empty()) {
        text = m_info;
    } else if (const Item* current = GetLevel(n)) {
        text = "Current: " + GetDescribe(type, current);
    }
    // At n = 0 there is no current level and the next one is level 1; at the last level there is
    // no next one and the text is returned as it stands.
    const Item* next = n < GetLevelCount() ? GetLevel(n + 1) : nullptr;
    if (!next) return text;
    if (m_info.empty()) text += "Next:    " + GetDescribe(type, next);
    // This also applies to a fixed description, which gets the availability note and the yellow
    // colour but no level values.
    if (next->need_level > CGStorageData::Instance().battleResult.GetMaxLevel()) {
        colour = TextColours::Yellow;
        text += std::string("(Available in ") + Globaldef::DifficultyName(next->need_level) + ")";
    }
    return text;
}

std::string CSkill::GetDescribe(int n, TextColour& colour) const {
    return GetDescribe(Globaldef::SKILL_NONE, n, colour);
}
