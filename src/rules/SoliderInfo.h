// One upgrade level of a soldier kind.
#pragma once

#include <string>

#include "attr/Item.h"

namespace Globaldef {

// How a soldier's projectile or hit effect travels.
enum EFFECT_TYPE { EFFECT_DIRECT = 0, EFFECT_BEZIER = 1, EFFECT_ARROW = 2, EFFECT_BLOW = 3, EFFECT_MISSILE = 4, EFFECT_LIGHT = 5 };

struct SoliderInfo {
    float speed = 0;              // shots per second
    bool can_attack_fly = false;  // may shoot flying enemies
    float range = 0;              // range in cells
    int physical = 0;             // damage against ground enemies
    int fire = 0;                 // damage against flying enemies
    int water = 0;
    int air = 0;
    int earth = 0;
    int critical = 0;    // chance of a double hit in percent
    int price = 0;       // level 1: deploy price; later levels: upgrade price
    int sell_price = 0;  // money returned on sale
    int maxlevel = 0;    // highest level reachable
    int xp = 0;
    bool animate = false;  // the sprite runs its frame animation
    std::string animation;
    std::string filename;  // frame base name of the sprites
    std::string name;
    std::string effect;    // frame name of the projectile or hit effect
    int effect_type = 0;   // EFFECT_TYPE
    int item = 0;          // id of the level's own bonus item, 0 for none
    Item bonus;            // in a current table: the combined bonus that made this level

    // The range in cells.
    float GetRange() const { return range; }
    // 1 when the battle money is below this level's price (the deploy button is disabled), else 0.
    int GetShowIndex() const;
    // The price as decimal text.
    std::string GetShowInfo() const;
};

// The effect type named by a table text ("direct" ... "light"); 0 for any other text.
int EffectTypeFromName(const std::string& name);

}  // namespace Globaldef
