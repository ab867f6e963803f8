/*
 * Works out what one hit does to an enemy and what its death pays, as free functions that keep no
 * state of their own. RollStatuses passes each chance through RollStatus and StatusChance and
 * writes the results into the caller's status objects, from which CurrentSpeed later picks the
 * speed. Damage and rewards come from EnemyInfo, adjusted by the shot's rate or the killing item's
 * bonuses.
 */
#include "battlemodel/EnemyRules.h"

#include <algorithm>

#include "util/Random48.h"
#include "util/Truncate.h"

namespace EnemyRules {

int StatusChance(int prob, int defence) {
    // The integer division drops the fraction: prob 25 against defence 30 gives 70 * 25 / 100 =
    // 17.
    return Globaldef::TruncToInt(static_cast<double>((100LL - defence) * prob / 100));
}

bool RollStatus(int prob, int defence) { return Random48::Draw() % 100 < StatusChance(prob, defence); }

StatusHits RollStatuses(const Globaldef::EnemyInfo& info, const Item& item, EnemySlowDown& slow,
                        EnemySlowDown& freeze, EnemyPoison& burn) {
    StatusHits hits;
    // The tests run left to right, so an active status or a zero chance uses up no random draw.
    if (!slow.IsActive() && item.monster_speed.prob > 0 && RollStatus(item.monster_speed.prob, info.water)) {
        slow.time = item.monster_speed.time;
        slow.normalSpeed = info.speed;
        // The value is a percent change: -30 at speed 50 gives 50 * 70 / 100 = 35.
        slow.changedSpeed = info.speed * static_cast<float>(item.monster_speed.value + 100) / 100;
        hits.slowed = true;
    }
    if (!freeze.IsActive() && item.dazzle.prob > 0 && RollStatus(item.dazzle.prob, info.light)) {
        freeze.time = item.dazzle.time;
        freeze.normalSpeed = info.speed;
        freeze.changedSpeed = 0;
        hits.frozen = true;
    }
    if (!burn.IsActive() && item.poison.prob > 0 && RollStatus(item.poison.prob, info.earth)) {
        burn.time = item.poison.time;
        burn.value = item.poison.value;
        burn.counted = 0;
        burn.damageNow = 0;
        hits.burned = true;
    }
    return hits;
}

float CurrentSpeed(const EnemySlowDown& slow, const EnemySlowDown& freeze) {
    // Freeze is tested first because both statuses can run at once.
    if (freeze.IsActive()) return freeze.changedSpeed;
    // The normal speed is read from slow even if no slow ever started, so it must be filled in
    // beforehand; its default is 0.
    return slow.IsActive() ? slow.changedSpeed : slow.normalSpeed;
}

int ShotDamage(const Globaldef::EnemyInfo& info, const Globaldef::SoliderInfo& level, float rate, bool& critical) {
    critical = false;
    return Globaldef::TruncToInt(static_cast<float>(info.GetDamage(level, &critical)) * rate);
}

int KillScore(const Globaldef::EnemyInfo& info) { return info.hp / 100; }

int KillMoney(const Globaldef::EnemyInfo& info, const Item& killer) {
    // A kill never takes money away, whatever the killer's bonus.
    return std::max(0, Globaldef::TruncToInt(killer.money.GetResult<float>(static_cast<float>(info.GetDropMoney()))));
}

KillDrops RollDrops(const Globaldef::EnemyInfo& info, const Item& killer) {
    KillDrops d;
    d.jewels = info.GetDropJewel(static_cast<int>(killer.jewel.percent));
    d.itemId = info.GetDropItem(static_cast<int>(killer.dropitem.percent));
    return d;
}

}  // namespace EnemyRules
