/*
 * Turns hits into damage after the enemy's percent defences and rolls its loot, with all draws
 * taken from Random48.
 */
#include "rules/EnemyInfo.h"

#include "util/Random48.h"
#include "util/Truncate.h"

namespace Globaldef {

int EnemyInfo::GetDamage(const SoliderInfo& shot, bool* critical) const {
    const long r = Random48::Draw() % 100;
    const bool crit = r < shot.critical;
    if (critical) *critical = crit;
    // Walkers take physical damage, flyers fire damage; the shot's other elements are ignored.
    // With defence 25 and damage 10, d is 750: 7 normally, 15 on a critical.
    const long long d = fly == 0 ? (100LL - physical) * shot.physical : (100LL - fire) * shot.fire;
    // Doubled before the division: 2d / 100 truncates exactly as d / 50.
    return TruncToInt(static_cast<double>(crit ? d / 50 : d / 100));
}

int EnemyInfo::GetDamage(const Item& spell, bool* critical) const {
    const long r = Random48::Draw() % 100;
    const bool crit = static_cast<float>(r) < spell.critical.value;
    if (critical) *critical = crit;
    float sum = static_cast<float>(100LL - physical) * spell.physical.value;
    sum += static_cast<float>(100LL - fire) * spell.fire.value;
    sum += static_cast<float>(100LL - water) * spell.water.value;
    // The light defence answers the air damage.
    sum += static_cast<float>(100LL - light) * spell.air.value;
    sum += static_cast<float>(100LL - earth) * spell.earth.value;
    if (crit) sum *= 2;
    return TruncToInt(sum / 100);
}

int EnemyInfo::GetDropItem(int bonus) const {
    for (const DropItem& drop : items) {
        // Each entry rolls separately until one hits, so earlier entries have precedence.
        if (const int id = drop.Drop(bonus)) return id;
    }
    return 0;
}

}  // namespace Globaldef
