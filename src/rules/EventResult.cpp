/*
 * Translates an event's reward texts into a soldier kind, a skill and a level, then writes them
 * into those state bytes of the open slot that are still 0, so repeated calls of Set keep earlier
 * progress.
 */
#include "rules/EventResult.h"

#include <string>

#include "datafile/CRecord.h"
#include "rules/CSkillData.h"
#include "state/CGStorageData.h"

namespace {

int SoliderTypeFromName(const std::string& name) {
    static const char* const kNames[Globaldef::kSoliderKinds] = {"gun", "tank", "tower", "ml"};
    for (int type = 0; type < Globaldef::kSoliderKinds; ++type) {
        if (name == kNames[type]) return type;
    }
    return Globaldef::SOLIDER_NONE;
}

}  // namespace

bool EventResult::Load(const CRecord* record) {
    if (!record) return false;
    m_solider = SoliderTypeFromName(record->ToString("enable_tower"));
    std::string key;
    int level = 0;
    record->ToStringAndInt("enable_skill", key, level);
    m_skill = SkillTypeFromName(key);
    // 0 unlocks without a level; values no saved state can hold do the same.
    m_level = level <= 0 || level > kNoLevel ? kNoLevel : level;
    return m_solider != Globaldef::SOLIDER_NONE || m_skill != Globaldef::SKILL_NONE;
}

bool EventResult::Set() const {
    CGameData& saved = CGStorageData::Instance().gameData;
    bool changed = false;
    if (m_solider != Globaldef::SOLIDER_NONE && saved.solider[static_cast<size_t>(m_solider)] == 0) {
        saved.solider[static_cast<size_t>(m_solider)] = 1;
        changed = true;
    }
    if (m_skill != Globaldef::SKILL_NONE && saved.skill[static_cast<size_t>(m_skill)] == 0) {
        // Load keeps m_level within 1..255, so the cast loses nothing; 256, for instance, would
        // wrap to 0 and look untouched.
        saved.skill[static_cast<size_t>(m_skill)] = static_cast<uint8_t>(m_level);
        changed = true;
        // A given level refreshes the skill table after the byte is stored; a bare unlock does
        // not.
        if (m_level != kNoLevel) CSkillData::Instance().Update();
    }
    return changed;
}
