/*
 * Keeps a battle's energy and passes gains and costs on to CGData. The figures of "energy.txt" are
 * read once and kept as bases; Start works out the cap and gain from them afresh, so skill bonuses
 * do not pile up over battles. After that the timer feeds onTime, which goes through Add, while
 * spells draw through Use.
 */
#include "battlescene/CEnergyPool.h"

#include "core/CSpeedMgr.h"
#include "core/CTimerMgr.h"
#include "datafile/CIni.h"
#include "datafile/CRecord.h"
#include "datafile/CSection.h"
#include "rules/CSkillData.h"
#include "rules/SkillType.h"
#include "state/CGData.h"
#include "state/CGStorageData.h"

namespace {

constexpr int kTimerId = 1;
constexpr float kTimerInterval = 1.0f;

}  // namespace

CEnergyPool& CEnergyPool::Instance() {
    static CEnergyPool pool{CIni("energy.txt")};
    return pool;
}

CEnergyPool::CEnergyPool(const CIni& table) {
    const CSection* section = table.GetSection("energy");
    if (!section || section->GetRecords().empty()) return;
    const CRecord& record = section->GetRecords().front();
    m_baseMax = record.ToInt("max");
    m_baseInit = record.ToInt("init");
    m_baseGain = record.ToInt("drain");
}

const Item* CEnergyPool::GetItem(int type) {
    if (type < 0 || type >= Globaldef::kSkillCount) return nullptr;
    const uint8_t state = CGStorageData::Instance().gameData.skill[type];
    // State 0 and kUnlocked mean no learned level; any other state is itself the level number
    // looked up.
    if (state == 0 || state == CGameData::kUnlocked) return nullptr;
    return CSkillData::Instance().GetSkill(type).GetLevel(state);
}

void CEnergyPool::Start() {
    m_maxEnergy = m_baseMax;
    if (const Item* energy = GetItem(Globaldef::SKILL_ENERGY)) m_maxEnergy = energy->maxenergy.GetResult(m_maxEnergy);
    m_gain = static_cast<float>(m_baseGain);
    if (const Item* gather = GetItem(Globaldef::SKILL_GATHER)) m_gain = gather->gatherenergy.GetResult(m_gain);
    m_paused = false;
    m_energy = static_cast<float>(m_baseInit);
    Publish();
    CTimerMgr::Instance().addTimer(this, kTimerId, kTimerInterval);
}

void CEnergyPool::Add(float amount) {
    const float cap = static_cast<float>(m_maxEnergy);
    // Energy already above the cap, as when the table's "init" exceeds it, is left alone, not cut
    // down. Below it the sum is clipped: 299.5 plus 1 under a cap of 300 gives 300.
    if (!(m_energy < cap)) return;
    m_energy += amount;
    if (m_energy > cap) m_energy = cap;
    Publish();
}

void CEnergyPool::Use(float amount) {
    m_energy -= amount;
    if (m_energy < 0) m_energy = 0;
    Publish();
}

void CEnergyPool::Stop() {
    m_energy = 0;
    m_paused = true;
    CTimerMgr::Instance().delTimer(this);
}

void CEnergyPool::onTime(int) {
    if (m_paused) return;
    Add(m_gain * CSpeedMgr::Instance().GetAcc());
}

void CEnergyPool::Publish() const { CGData::Instance().SetEnergy(m_energy); }
