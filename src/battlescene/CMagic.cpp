/*
 * Turns a learned spell skill into something the battle can show, pay for and cast. The
 * constructor copies the level's item, which then supplies the cost for Pay and GetShowIndex and
 * the range and damage for Cast.
 */
#include "battlescene/CMagic.h"

#include <sstream>

#include "battlemodel/CEnemy.h"
#include "battlemodel/CWave.h"
#include "battlescene/CEnergyPool.h"
#include "rules/CSkillData.h"
#include "rules/SkillType.h"

namespace {

// The most enemies one cast hurts.
constexpr int kMaxTargets = 100;

}  // namespace

CMagic::CMagic(int type) {
    if (type < 0 || type >= Globaldef::kSkillCount) return;
    const CSkill& skill = CSkillData::Instance().GetSkill(type);
    m_iconName = skill.GetIconName();
    m_textureName = skill.GetTextureName();
    m_offset = skill.GetPos();
    if (const Item* level = CEnergyPool::GetItem(type)) {
        m_enabled = true;
        m_item = *level;
    }
}

Globaldef::Point CMagic::AdjustPos(const Globaldef::Point& cell) const {
    return {cell.x + m_offset.x, cell.y + m_offset.y};
}

std::string CMagic::GetShowInfo() const {
    std::ostringstream text;
    text << GetCost();
    return text.str();
}

int CMagic::GetShowIndex() const { return CEnergyPool::Instance().GetEnergy() < GetCost() ? 1 : 0; }

// The test comes first because Use cuts at 0 instead of refusing: with 20 energy and a cost of 30
// it would take the 20.
bool CMagic::Pay() const {
    CEnergyPool& pool = CEnergyPool::Instance();
    if (pool.GetEnergy() < GetCost()) return false;
    pool.Use(GetCost());
    return true;
}

void CMagic::Cast(const Globaldef::Point& cell, CWave* wave) const {
    if (!wave) return;
    for (const auto& enemy : wave->GetEnemyInRange(cell, GetRange(), true, kMaxTargets)) enemy->Hurt(m_item);
}
