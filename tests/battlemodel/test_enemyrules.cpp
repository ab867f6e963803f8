/*
 * Checks the arithmetic of EnemyRules and the order in which it takes random numbers, for
 * statuses, shots and kill rewards. Where a rule rolls, a ScriptedRandom is built first and hands
 * out its listed draws in turn, so a roll added or moved shifts the later results. RollStatuses
 * writes into the slow, freeze and burn objects passed to it, and CurrentSpeed then reads the
 * first two.
 */
#include <gtest/gtest.h>

#include <climits>

#include "battlemodel/EnemyRules.h"
#include "rules/ScriptedRandom.h"

namespace {
Globaldef::EnemyInfo Enemy(float speed, int hp) {
    Globaldef::EnemyInfo e;
    e.speed = speed;
    e.hp = hp;
    return e;
}
}  // namespace

TEST(EnemyRules, StatusChanceAndItsRoll) {
    // The resistance comes off as a percentage: 20 × (100 - 25) / 100 = 15. A negative one raises
    // the chance: 10 × 150 / 100 = 15.
    EXPECT_EQ(EnemyRules::StatusChance(20, 25), 15);
    EXPECT_EQ(EnemyRules::StatusChance(10, 100), 0);
    EXPECT_EQ(EnemyRules::StatusChance(10, -50), 15);
    ScriptedRandom draws{14, 115, 15, 0};
    EXPECT_TRUE(EnemyRules::RollStatus(20, 25));
    EXPECT_FALSE(EnemyRules::RollStatus(20, 25));  // 115 mod 100 = 15
    EXPECT_FALSE(EnemyRules::RollStatus(20, 25));
    EXPECT_FALSE(EnemyRules::RollStatus(10, 100));  // chance 0: even a draw of 0 misses
}

TEST(EnemyRules, StatusRollsComeInOrderAndStartOnlyInactiveStatuses) {
    Globaldef::EnemyInfo e = Enemy(1.0f, 100);
    e.water = 25;
    Item item;
    // The arguments are chance, time and value. Water 25 lowers the slow chance from 20 to 15, so
    // the draw of 14 just hits; the value -40 leaves a speed of 1.0 × 60 / 100 = 0.6.
    item.monster_speed = Poison(20, 2.0f, -40);
    item.dazzle = Dazzle(100, 1.5f);
    item.poison = Poison(100, 3.5f, 7);
    EnemySlowDown slow, freeze;
    EnemyPoison burn;
    {
        ScriptedRandom draws{14, 99, 50};  // slow hits, freeze and burn hit (chance 100)
        const auto hits = EnemyRules::RollStatuses(e, item, slow, freeze, burn);
        EXPECT_TRUE(hits.slowed && hits.frozen && hits.burned);
        EXPECT_EQ(draws.drawn(), 3);
    }
    EXPECT_FLOAT_EQ(slow.time, 2.0f);
    EXPECT_FLOAT_EQ(slow.changedSpeed, 0.6f);
    EXPECT_FLOAT_EQ(slow.normalSpeed, 1.0f);
    EXPECT_FLOAT_EQ(freeze.time, 1.5f);
    EXPECT_EQ(burn.value, 7);
    EXPECT_FLOAT_EQ(EnemyRules::CurrentSpeed(slow, freeze), 0.0f);  // frozen wins over slowed
    freeze.time = 0;
    EXPECT_FLOAT_EQ(EnemyRules::CurrentSpeed(slow, freeze), 0.6f);
    slow.time = 0;
    EXPECT_FLOAT_EQ(EnemyRules::CurrentSpeed(slow, freeze), 1.0f);

    // Active statuses are neither renewed nor rolled for.
    slow.time = 1.0f;
    burn.time = 1.0f;
    // A renewal would show as 9 in slow.time, which has to stay 1. freeze.time is still 0 from
    // above, so the freeze may roll again.
    item.monster_speed.time = 9.0f;
    ScriptedRandom draws{0};
    const auto again = EnemyRules::RollStatuses(e, item, slow, freeze, burn);
    EXPECT_EQ(draws.drawn(), 1);  // only the freeze
    EXPECT_FALSE(again.slowed);
    EXPECT_TRUE(again.frozen);
    EXPECT_FLOAT_EQ(slow.time, 1.0f);
}

TEST(EnemyRules, ShotDamageScalesByRateAndTruncates) {
    const Globaldef::EnemyInfo e = Enemy(1.0f, 100);
    Globaldef::SoliderInfo level;
    level.physical = 25;
    level.critical = 0;
    ScriptedRandom draws{0, 0, 0};
    bool crit = true;
    EXPECT_EQ(EnemyRules::ShotDamage(e, level, 0.6f, crit), 15);
    EXPECT_FALSE(crit);
    EXPECT_EQ(EnemyRules::ShotDamage(e, level, 0.36f, crit), 9);
    // A critical chance of 100 hits on the draw of 0 and doubles the damage: 25 × 1.0 × 2 = 50.
    level.critical = 100;
    EXPECT_EQ(EnemyRules::ShotDamage(e, level, 1.0f, crit), 50);
    EXPECT_TRUE(crit);
}

TEST(EnemyRules, KillRewards) {
    Globaldef::EnemyInfo e = Enemy(1.0f, 250);
    e.money = 10;
    // Drop chances are out of 10000, so the draw of 9999 still hits. Item 4 has chance 0 and takes
    // no draw, which leaves 1234 for item 6.
    e.jewel = {3, 10000};
    e.items = {{4, 0}, {6, 10000}};
    Item killer;
    killer.money = Unit(5, 20);
    ScriptedRandom draws{9999, 1234};
    EXPECT_EQ(EnemyRules::KillScore(e), 2);
    EXPECT_EQ(EnemyRules::KillMoney(e, killer), 18);  // (10 + 5) × 120 / 100
    const auto r = EnemyRules::RollDrops(e, killer);
    EXPECT_EQ(r.jewels, 3);
    EXPECT_EQ(r.itemId, 6);
    EXPECT_EQ(draws.drawn(), 2);  // jewel first, then the one item with a chance

    Globaldef::EnemyInfo poor = Enemy(1.0f, 99);
    Item half;
    half.money = Unit(0, 50);
    half.jewel = Unit(0, -100);  // a bonus of -100 stops every drop
    poor.jewel = {1, 10000};
    // A draw of 0 would hit any chance above zero, so getting no jewels shows that the chance
    // itself came to 0.
    ScriptedRandom none{0};
    EXPECT_EQ(EnemyRules::KillScore(poor), 0);
    EXPECT_EQ(EnemyRules::KillMoney(poor, half), 0);
    const auto p = EnemyRules::RollDrops(poor, half);
    EXPECT_EQ(p.jewels, 0);
    EXPECT_EQ(p.itemId, 0);
}

// Kill money scaled by the level and a killer's bonus, and chances of the largest numbers, stay in
// the int range instead of converting out of it; a kill's money is never negative.
TEST(EnemyRules, RewardsAndChancesOfTheLargestNumbersSaturate) {
    Globaldef::EnemyInfo e = Enemy(1.0f, 100);
    e.money = INT_MAX;
    Item killer;
    EXPECT_EQ(EnemyRules::KillMoney(e, killer), INT_MAX);
    killer.money = Unit(0, -200);
    EXPECT_EQ(EnemyRules::KillMoney(e, killer), 0) << "a kill never takes money away";
    killer.money = Unit(0, 1e30f);
    EXPECT_EQ(EnemyRules::KillMoney(e, killer), INT_MAX);
    // 100 - INT_MIN already exceeds the int range, before the multiplication by INT_MAX.
    EXPECT_EQ(EnemyRules::StatusChance(INT_MAX, INT_MIN), INT_MAX);
    EXPECT_EQ(EnemyRules::StatusChance(INT_MAX, 100), 0);
}
