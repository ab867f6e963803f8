/*
 * Checks hit damage, critical hits, drops and price display against worked numbers. The hit and
 * drop tests build their data by hand and put a ScriptedRandom behind the rolls, so a chance
 * becomes a fixed comparison. Several also assert how many numbers were drawn, because one draw
 * more or less would shift the rolls that follow. The last test goes through the CGData singleton
 * instead.
 */
#include <gtest/gtest.h>

#include "rules/EnemyInfo.h"
#include "rules/ScriptedRandom.h"
#include "state/CGData.h"

using Globaldef::DropItem;
using Globaldef::EnemyInfo;
using Globaldef::SoliderInfo;

namespace {

SoliderInfo Shot(int physical, int fire, int critical) {
    SoliderInfo s;
    s.physical = physical;
    s.fire = fire;
    s.critical = critical;
    return s;
}

// Defence is a percentage taken off, so -50 adds half: 10 * 150 / 100 = 15. A critical needs a
// draw below the chance: with 50, draw 50 misses and 49 hits. The hit then gives 15 * 2 * 70 / 100
// = 21, where dividing first would give 20.
TEST(ShotDamage, DefenceCriticalAndFlyingKind) {
    struct Case {
        int fly, physicalDef, fireDef;
        SoliderInfo shot;
        long draw;
        int damage;
        bool critical;
    };
    const Case cases[] = {
        {0, 100, 0, Shot(10, 0, 0), 50, 0, false},
        {0, -50, 0, Shot(10, 0, 0), 50, 15, false},
        {0, 30, 0, Shot(15, 0, 50), 50, 10, false},
        {0, 30, 0, Shot(15, 0, 50), 49, 21, true},  // doubled before the division
        {1, 0, 0, Shot(40, 0, 0), 99, 0, false},    // flying: only fire counts
        {2, 90, 20, Shot(40, 5, 0), 99, 4, false},
        {0, 0, 0, Shot(10, 0, 100), 199, 20, true},  // draw taken modulo 100
    };
    for (const Case& c : cases) {
        EnemyInfo enemy;
        enemy.fly = c.fly;
        enemy.physical = c.physicalDef;
        enemy.fire = c.fireDef;
        ScriptedRandom random{c.draw};
        // Starts as the opposite of the expected flag, so a call that left it unwritten would
        // fail.
        bool crit = !c.critical;
        EXPECT_EQ(enemy.GetDamage(c.shot, &crit), c.damage) << c.draw;
        EXPECT_EQ(crit, c.critical);
        EXPECT_EQ(random.drawn(), 1);
    }
}

TEST(ShotDamage, CriticalZeroNeverAndHundredAlways) {
    EnemyInfo enemy;
    ScriptedRandom random{0, 99};
    bool crit = true;
    enemy.GetDamage(Shot(10, 0, 0), &crit);
    EXPECT_FALSE(crit);
    // The flag pointer is optional; the roll is made without it too.
    enemy.GetDamage(Shot(10, 0, 100));
    EXPECT_EQ(random.drawn(), 2);
}

// Percent parts are ignored: physical gives 40 * 50 / 100 = 20, air 10, and fire is fully blocked,
// 30 in all. Draw 10 misses the chance of 10, draw 9 doubles the sum to 60.
TEST(SpellDamage, ValuesOnlyWithLightGuardingAir) {
    EnemyInfo enemy;
    enemy.physical = 50;
    enemy.light = 0;
    enemy.fire = 100;
    Item spell;
    spell.physical = Unit(40, 90);
    spell.air = Unit(10, 0);
    spell.fire = Unit(1000, 0);
    spell.critical = Unit(10, 0);
    ScriptedRandom random{10, 9};
    bool crit = true;
    EXPECT_EQ(enemy.GetDamage(spell, &crit), 30);
    EXPECT_FALSE(crit);
    EXPECT_EQ(enemy.GetDamage(spell, &crit), 60);
    EXPECT_TRUE(crit);
}

// The roll is out of 10000 and must be below prob * (100 + bonus) / 100, here 100 * 150 / 100 =
// 150. A bonus of -100 leaves no chance but still draws.
TEST(Drops, ChanceScalesWithBonusAndZeroProbDrawsNothing) {
    struct Case {
        int prob, bonus;
        long draw;
        int result;
        int drawn;
    };
    const Case cases[] = {
        {10000, 0, 9999, 7, 1}, {0, 500, 0, 0, 0},     {-3, 0, 0, 0, 0},
        {100, 50, 149, 7, 1},   {100, 50, 150, 0, 1}, {100, 0, 100, 0, 1},
        {100, -100, 0, 0, 1},   {100, 0, 10099, 7, 1},
    };
    for (const Case& c : cases) {
        ScriptedRandom random{c.draw};
        EXPECT_EQ((DropItem{7, c.prob}.Drop(c.bonus)), c.result) << c.prob << " " << c.bonus << " " << c.draw;
        EXPECT_EQ(random.drawn(), c.drawn);
    }
}

TEST(Drops, ItemsRollInOrderAndStopAtTheFirstHit) {
    EnemyInfo enemy;
    enemy.items = {{3, 0}, {4, 100}, {5, 10000}, {6, 10000}};
    ScriptedRandom random{500, 0, 0};
    EXPECT_EQ(enemy.GetDropItem(0), 5);
    EXPECT_EQ(random.drawn(), 2);  // the first entry draws nothing, the last is never rolled
    enemy.items = {{9, 10000}};
    EXPECT_EQ(enemy.GetDropItem(0), 9);
    enemy.items.clear();
    EXPECT_EQ(enemy.GetDropItem(0), 0);
    // The script has run out by now, so this roll gets 0 and hits.
    enemy.jewel = {2, 10000};
    EXPECT_EQ(enemy.GetDropJewel(0), 2);
    enemy.money = 12;
    EXPECT_EQ(enemy.GetDropMoney(), 12);
}

TEST(SoliderInfoButtons, ShowIndexComparesTheBattleMoneyWithThePrice) {
    CGData& data = CGData::Instance();
    SoliderInfo level;
    level.price = 120;
    data.SetMoney(120);
    EXPECT_EQ(level.GetShowIndex(), 0);
    data.SetMoney(119);
    EXPECT_EQ(level.GetShowIndex(), 1);
    EXPECT_EQ(level.GetShowInfo(), "120");
    level.range = 2.5f;
    EXPECT_EQ(level.GetRange(), 2.5f);
    // A plain TEST has no fixture to clear the singleton for the tests after it.
    data.Reset();
}

}  // namespace
