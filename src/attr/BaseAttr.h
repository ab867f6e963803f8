// The 27 attributes shared by items, skill levels and soldier levels.
#pragma once

#include <string>

#include "attr/Dazzle.h"
#include "attr/Poison.h"
#include "attr/Unit.h"

struct BaseAttr {
    Unit maxlevel;         // raises a soldier kind's highest level
    Unit init_gold;        // battle money at the start
    Unit init_life;        // lives at the start
    Unit physical;         // damage against ground enemies
    Unit fire;             // damage against flying enemies
    Unit water;
    Unit air;
    Unit earth;
    Unit range;            // range in cells
    Unit critical;         // critical chance in percent
    Unit speed;            // shots per second
    Unit money;            // bonus on a kill's gold
    Unit jewel;            // bonus on the jewel drop chance
    Unit dropitem;         // bonus on the item drop chance
    Unit attack_fly;       // a non-zero percent lets a kind attack flying enemies
    Unit hire_price;       // change of the deploy price
    Unit splash;           // enemies one shot hits
    Unit save;             // change of the upgrade price
    Unit highland_range;   // range bonus on highland cells
    Unit highland_damage;  // damage bonus on highland cells
    Unit beatback;
    Unit energydrain;
    Unit maxenergy;        // capacity of the energy pool
    Unit gatherenergy;     // refill rate of the energy pool
    Poison monster_speed;  // slow
    Poison poison;         // burn
    Dazzle dazzle;         // freeze

    // Reads every attribute from a record (null: every key missing); a splash value below 1 becomes 1.
    void Load(const CRecord* record);

    // Combines another bonus in: units add, maxlevel and splash keep the larger value.
    BaseAttr& operator+=(const BaseAttr& o);
    // A copy with the other bonus combined in.
    BaseAttr operator+(const BaseAttr& o) const { return BaseAttr(*this) += o; }

    // The English description; count receives the number of counted lines.
    std::string GetDescribe(int& count) const;
};
