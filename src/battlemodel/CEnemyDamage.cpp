// How an enemy takes damage and statuses, and what its kill pays.
#include "battlemodel/CEnemy.h"
#include "battlemodel/EnemyRules.h"
#include "core/CAudio.h"
#include "engine/Sprite.h"
#include "rules/CItemData.h"
#include "state/CGData.h"
#include "state/CGStorageData.h"
#include "ui/CHp.h"
#include "util/Saturate.h"

namespace {

// Counts an effect report under way for as long as it lives.
class Reporting {
public:
    // The count goes up here and down in the destructor, so it is restored on every return path,
    // and nested reports simply stack.
    explicit Reporting(int& depth) : m_depth(depth) { ++m_depth; }
    ~Reporting() { --m_depth; }
    Reporting(const Reporting&) = delete;
    Reporting& operator=(const Reporting&) = delete;

private:
    int& m_depth;
};

}  // namespace

void CEnemy::Hurt(eng::Node* attacker, const Globaldef::SoliderInfo& level, float rate) {
    // An enemy without a route has neither hit-point bar nor sprite, so this test also guards the
    // sprite uses further on.
    if (!m_hp || !attacker) return;
    const eng::Point from = attacker->position();
    if (level.effect.empty()) {
        LandShot(level, rate);
        return;
    }
    const char* name = level.effect.c_str();
    // A blow level only shows its blast: no shot is queued, so no damage follows from this branch.
    if (level.effect_type == Globaldef::EFFECT_BLOW) {
        AddBlowEffect(name, from);
        return;
    }
    // The shot is stored before its projectile exists, because the effect must carry the key back
    // to OnEffectEnd. Damage is worked out on arrival, not on firing.
    const unsigned int key = m_pending.Push({level, rate});
    switch (level.effect_type) {
        case Globaldef::EFFECT_BEZIER: AddBezierEffect(name, from, key); break;
        case Globaldef::EFFECT_ARROW: AddArrowEffect(name, from, key); break;
        case Globaldef::EFFECT_MISSILE: AddMissileEffect(name, from, key); break;
        case Globaldef::EFFECT_LIGHT: AddLightEffect(name, attacker, key); break;
        default: AddFireEffect(name, from, key); break;
    }
}

// Callers must have made sure that m_hp exists.
void CEnemy::LandShot(const Globaldef::SoliderInfo& level, float rate) {
    bool critical = false;
    const int left = m_hp->Hurt(EnemyRules::ShotDamage(m_info, level, rate, critical));
    if (critical) {
        AddCriEffect("critical", m_sprite->position());
        AddSaturated(CGStorageData::Instance().statistics.criticalHits, 1);
    }
    HurtProc(left, level.bonus);
}

void CEnemy::OnEffectEnd(unsigned int key) {
    // Landing the shot can add new effects while the reporting one is still running; the raised
    // depth keeps ended effects in the list until this returns.
    const Reporting reporting(m_reporting);
    HurtParam shot;
    // Pop comes first so that a late shot leaves the queue even when the enemy is dead. With two
    // projectiles in flight and the first one killing, the second is discarded and the kill is not
    // paid again.
    if (!m_pending.Pop(key, shot) || GetHp() == 0) return;
    LandShot(shot.info, shot.rate);
}

void CEnemy::Hurt(const Item& item) {
    if (!m_hp) return;
    bool critical = false;
    const int left = m_hp->Hurt(m_info.GetDamage(item, &critical));
    if (critical) {
        AddCriEffect("critical", m_sprite->position());
        AddSaturated(CGStorageData::Instance().statistics.criticalHits, 1);
    }
    HurtProc(left, item);
}

void CEnemy::HurtProc(int left, const Item& item) {
    if (left > 0) ItemEffect(item);
    else Kill(item);
}

void CEnemy::Kill(const Item& item) {
    CGData& data = CGData::Instance();
    CGStorageData& save = CGStorageData::Instance();
    if (const int score = GetScore()) {
        int total = data.GetScore();
        AddSaturated(total, score);
        data.SetScore(total);
    }
    // Money and drops are both worked out from this stored copy.
    m_killItem = item;
    if (const int money = EnemyRules::KillMoney(m_info, m_killItem)) data.AddMoney(money);
    AddSaturated(save.statistics.killed, 1);
    const EnemyRules::KillDrops drops = EnemyRules::RollDrops(m_info, m_killItem);
    if (drops.itemId <= 0 && drops.jewels <= 0) return;
    const eng::Point p = m_sprite->position() + eng::Point(0, 20);
    // Only an id of the item table is kept; anything else is no drop at all.
    const Item* dropped = drops.itemId > 0 && drops.itemId <= 0xFFFF
                              ? CItemData::Instance().GetItem(static_cast<uint16_t>(drops.itemId))
                              : nullptr;
    // The range test precedes the narrowing cast, since 65537 would otherwise become item 1. An
    // unknown id gives no icon, yet jewels are still paid below.
    if (dropped) {
        save.items.AddItem(static_cast<uint16_t>(drops.itemId), 0);
        AddFlyEffect(dropped->filename.c_str(), p);
    }
    if (drops.jewels > 0) {
        data.AddJewel(drops.jewels);
        AddFlyEffect("jewel", p);
    }
}

void CEnemy::ItemEffect(const Item& item) {
    const EnemyRules::StatusHits hits = EnemyRules::RollStatuses(m_info, item, m_slow, m_freeze, m_burn);
    CStatistics2& counters = CGStorageData::Instance().statistics;
    if (hits.slowed) AddSaturated(counters.slowed, 1);
    if (hits.frozen) {
        AddBodyEffect("freeze_effect", item.dazzle.time);
        AddSaturated(counters.frozen, 1);
    }
    if (hits.burned) {
        AddBodyEffect("burn_effect", item.poison.time);
        AddSaturated(counters.burned, 1);
    }
    // Slow and freeze change the walking speed, so the current factor is applied again; burning
    // does not. The test looks at the chances, so it also runs after a failed roll.
    if (item.monster_speed.prob > 0 || item.dazzle.prob > 0) SetAcc(GetAccRate());
}

void CEnemy::Blow(eng::Point position) {
    if (!m_hp) return;
    // Taking all remaining points directly bypasses HurtProc, hence no score, money or drops.
    m_hp->Hurt(m_hp->GetHp());
    // Clearing must come before the blast is added, or the blast would go too. Effects destroyed
    // here end silently, without reporting a hit.
    m_effects.clear();
    AddBlowEffect("blow", position);
    m_blown = true;
    // The flag alone does not halt a chain already running, so its rate is set to zero at once.
    if (m_motion) m_motion->setRate(0);
    CAudio::Instance().Blow();
}
