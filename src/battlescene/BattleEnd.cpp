/*
 * Settles a finished battle by pure calculation from lives, waves and drop lists, with the drop
 * roll as the one step left to chance.
 */
#include "battlescene/BattleEnd.h"

#include "util/Truncate.h"

namespace BattleEnd {

namespace {

// The endless waves from which each further star is earned.
constexpr int kEndlessStarWaves[] = {100, 300, 500};
constexpr int kBonusBase = 1, kBonusPerRatio = 4;

}  // namespace

int ClassicStars(int lives, int initLife) {
    if (lives <= 0) return 0;
    // Half is rounded down: with 15 initial lives the limit is 7, so 6 lives earn one star and 7
    // earn two.
    if (lives < initLife / 2) return 1;
    if (lives < initLife) return 2;
    return 3;
}

int EndlessStars(int waves) {
    int stars = 0;
    for (int from : kEndlessStarWaves)
        if (waves >= from) ++stars;
    return stars;
}

int LifeLost(int lives, int initLife) { return lives >= initLife ? 0 : initLife - lives; }

bool IsPerfect(int lives, int initLife) { return lives >= initLife; }

int JewelBonus(int lives, int initLife) {
    if (initLife <= 0) return kBonusBase + kBonusPerRatio;
    // Multiplying before dividing keeps the ratio's steps: 7 of 20 lives give 28 / 20 = 1, so 2
    // jewels. Lives above the initial count pay more than 5.
    return Globaldef::TruncToInt(static_cast<double>(kBonusBase + static_cast<long long>(kBonusPerRatio) * lives / initLife));
}

uint16_t RollDrop(const std::vector<Reward::DropItem>& drops, bool perfect) {
    // List order is priority, since later drops are not rolled after a hit.
    for (const Reward::DropItem& drop : drops)
        if (drop.Hit(perfect)) return drop.item;
    return 0;
}

std::string EventText(const EventValues& v) {
    return std::string("battle,") + (v.endless ? "endless" : "classic") + ",battle=" + std::to_string(v.battle) +
           "|level=" + std::to_string(v.level) + "|wave=" + std::to_string(v.wave) + "|life=" +
           std::to_string(v.life) + "|jewel=" + std::to_string(v.jewel) + "|Cancel=" + (v.cancelled ? "1" : "0");
}

}  // namespace BattleEnd
