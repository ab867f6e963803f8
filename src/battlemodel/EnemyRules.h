// The arithmetic of hits on an enemy: shot damage, status rolls, its speed and a kill's rewards.
#pragma once

#include "battlemodel/EnemyStatus.h"
#include "rules/EnemyInfo.h"

namespace EnemyRules {

// Which statuses one hit started.
struct StatusHits {
    bool slowed = false;
    bool frozen = false;
    bool burned = false;
};

// What a kill drops, the draws already made.
struct KillDrops {
    int jewels = 0;  // 0 for none
    int itemId = 0;  // 0 for none
};

// Percent chance that a status of chance prob gets through a defence: (100 − defence) × prob / 100.
int StatusChance(int prob, int defence);
// One draw against StatusChance.
bool RollStatus(int prob, int defence);
// The slow, freeze and burn rolls of a hit with item, in that order, each only while its status is
// inactive and the item carries a chance of it; a hit starts the status.
StatusHits RollStatuses(const Globaldef::EnemyInfo& info, const Item& item, EnemySlowDown& slow,
                        EnemySlowDown& freeze, EnemyPoison& burn);
// Speed before the game-speed factor: 0 while frozen, the slowed speed while slowed, else normal.
float CurrentSpeed(const EnemySlowDown& slow, const EnemySlowDown& freeze);
// Damage of a soldier's shot at rate (one draw); critical tells whether it doubled.
int ShotDamage(const Globaldef::EnemyInfo& info, const Globaldef::SoliderInfo& level, float rate, bool& critical);
// The score of a kill: the enemy's hit points / 100.
int KillScore(const Globaldef::EnemyInfo& info);
// The battle money of a kill by a hit with killer, its money bonus applied; never below 0.
int KillMoney(const Globaldef::EnemyInfo& info, const Item& killer);
// The drops of a kill by a hit with killer: the jewel roll, then the item roll.
KillDrops RollDrops(const Globaldef::EnemyInfo& info, const Item& killer);

}  // namespace EnemyRules
