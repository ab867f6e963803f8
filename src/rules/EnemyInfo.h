// An enemy's record with the rules of the damage it takes and the loot it drops.
#pragma once

#include <vector>

#include "attr/Item.h"
#include "rules/DropItem.h"
#include "rules/SoliderInfo.h"

namespace Globaldef {

struct EnemyInfo {
    float speed = 0;
    int hp = 0;
    int physical = 0;  // defences in percent
    int fire = 0;
    int water = 0;
    int light = 0;
    int earth = 0;
    int fly = 0;  // 0 walks, 1 flies over all but buildings, 2 flies over everything
    int heal = 0;
    int money = 0;
    DropItem jewel;
    std::vector<DropItem> items;

    // Damage of one shot of a soldier level (one draw); *critical tells whether it doubled.
    int GetDamage(const SoliderInfo& shot, bool* critical = nullptr) const;
    // Damage of one spell level (one draw); *critical tells whether it doubled.
    int GetDamage(const Item& spell, bool* critical = nullptr) const;
    // Battle money paid for the kill.
    int GetDropMoney() const { return money; }
    // Jewels dropped, 0 for none.
    int GetDropJewel(int bonus) const { return jewel.Drop(bonus); }
    // The first item id whose roll hits, in list order; 0 for none.
    int GetDropItem(int bonus) const;
};

}  // namespace Globaldef
