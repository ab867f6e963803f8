/*
 * Covers how an enemy group gets its final numbers and its entrance. LevelConfig turns a text
 * table into one LevelData per difficulty and battle, and GroupInfo::Scale applies such a record
 * to the group in place. GetEntry then picks an entrance from the list held in the CGData
 * singleton, moving the group's own cursor, so the list has to be filled before the call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battlemodel/GroupInfo.h"
#include "battlemodel/LevelConfig.h"
#include "datafile/CIni.h"
#include "state/CGData.h"

namespace {

// Speed is not a parameter and keeps its default; a test that needs it sets it afterwards.
LevelData Level(float hp, float count, int resistance, float jewel, float money) {
    LevelData k;
    k.hp = hp;
    k.count = count;
    k.resistance = resistance;
    k.jewel = jewel;
    k.money = money;
    return k;
}

class GroupEntries : public ::testing::Test {
protected:
    // The entrance list outlives a single test, so it is cleared on both sides to keep tests
    // independent of their order.
    void SetUp() override { CGData::Instance().Reset(); }
    void TearDown() override { CGData::Instance().Reset(); }
    static Entry At(int x, bool fly = false) {
        Entry e;
        e.fromX = x;
        // Keeps toX above 0, so even the entrance with fromX 0 can be told from the all-zero one.
        e.toX = x + 100;
        e.fly = fly;
        return e;
    }
    // Spells the entrances taken as letters, fromX 0 being A, so a whole sequence compares as one
    // string. The calls move the cursor of g.
    static std::string Take(GroupInfo& g, bool fly, int calls) {
        std::string s;
        for (int i = 0; i < calls; ++i) s += static_cast<char>('A' + g.GetEntry(fly).fromX);
        return s;
    }
};

}  // namespace

TEST(GroupInfoScale, RoundsTruncatesAndCapsAsTheTableSays) {
    // Hp and money add 0.5 before truncating, so 3 × 0.5 = 1.5 becomes 2. A count of 1 × 0.9
    // truncates to 0, which leaves the group empty.
    struct Case { int hp, money, count, jewel; float khp, kcount, kjewel, kmoney; int wantHp, wantMoney, wantCount, wantJewel; };
    const Case cases[] = {
        {101, 101, 3, 3, 0.5f, 0.5f, 0.5f, 0.5f, 51, 51, 1, 1},  // 50.5 + 0.5; count and chance truncate
        {3, 3, 1, 10, 0.5f, 0.9f, 1.0f, 0.5f, 2, 2, 0, 10},
        {7, 0, 4, 0, 1.0f, 1.0f, 1.0f, 1.0f, 7, 0, 4, 0},
    };
    for (const Case& c : cases) {
        GroupInfo g;
        g.info.hp = c.hp;
        g.info.money = c.money;
        g.count = c.count;
        g.info.jewel = {5, c.jewel};
        g.Scale(Level(c.khp, c.kcount, 0, c.kjewel, c.kmoney));
        EXPECT_EQ(g.info.hp, c.wantHp) << c.hp;
        EXPECT_EQ(g.info.money, c.wantMoney) << c.money;
        EXPECT_EQ(g.count, c.wantCount) << c.count;
        EXPECT_EQ(g.info.jewel.prob, c.wantJewel) << c.jewel;
        EXPECT_EQ(g.info.jewel.value, 5);
    }
}

TEST(GroupInfoScale, ResistanceCapsAtOneHundredButHasNoFloor) {
    GroupInfo g;
    g.info.physical = 90;
    g.info.fire = 50;
    g.info.earth = 100;
    g.cost = 2.0f;
    g.info.speed = 1.5f;
    // Resistance is added, not multiplied: 90 + 20 stops at 100, while 50 + 20 gives 70.
    LevelData k = Level(0.5f, 1, 20, 1, 1);
    k.speed = 2.0f;
    g.Scale(k);
    EXPECT_EQ(g.info.physical, 100);
    EXPECT_EQ(g.info.fire, 70);
    EXPECT_EQ(g.info.earth, 100);
    EXPECT_EQ(g.info.water, 20);
    // Cost follows the hp factor, the one 0.5 in the record: 2.0 × 0.5.
    EXPECT_FLOAT_EQ(g.cost, 1.0f);
    EXPECT_FLOAT_EQ(g.info.speed, 3.0f);
    // A second Scale works on the values the first one left: 70 - 60 = 10 and 20 - 60 = -40.
    g.Scale(Level(1, 1, -60, 1, 1));
    EXPECT_EQ(g.info.fire, 10);
    EXPECT_EQ(g.info.water, -40);
}

TEST(LevelConfig, ReadsRecordsPerDifficultyWithDefaultsForGapsAndOutsiders) {
    // A line inside a section is one battle, counted from 1. Difficulty 0 reads "normal" and 2
    // reads "hell"; 1 has no section here.
    const CIni table = CIni::FromText(
        "normal{\nhp=0.5,count=2,resistance=5,jewel=3,money=4,speed=1.5\nhp=,resistance=\nspeed=x\n}\n"
        "hell{\nhp=3\n}\n");
    LevelConfig cfg(table);
    const LevelData& a = cfg.GetConfig(0, 1);
    EXPECT_FLOAT_EQ(a.hp, 0.5f);
    EXPECT_FLOAT_EQ(a.speed, 1.5f);
    EXPECT_FLOAT_EQ(a.count, 2.0f);
    EXPECT_EQ(a.resistance, 5);
    EXPECT_FLOAT_EQ(a.jewel, 3.0f);
    EXPECT_FLOAT_EQ(a.money, 4.0f);
    const LevelData& b = cfg.GetConfig(0, 2);  // empty values read as the defaults
    EXPECT_FLOAT_EQ(b.hp, 1.0f);
    EXPECT_EQ(b.resistance, 0);
    EXPECT_FLOAT_EQ(cfg.GetConfig(0, 3).speed, 0.0f);  // present but not a number
    EXPECT_FLOAT_EQ(cfg.GetConfig(2, 1).hp, 3.0f);
    // In turn: battle 0, difficulties past either end, a difficulty without a section, and battles
    // after the last record of their section.
    const struct { int difficulty, battle; } outside[] = {{0, 0}, {3, 1}, {-1, 1}, {1, 1}, {0, 4}, {2, 2}};
    for (auto o : outside) {
        const LevelData& d = cfg.GetConfig(o.difficulty, o.battle);
        EXPECT_FLOAT_EQ(d.hp, 1.0f) << o.difficulty << "," << o.battle;
        EXPECT_FLOAT_EQ(d.money, 1.0f);
        EXPECT_EQ(d.resistance, 0);
    }
}

TEST_F(GroupEntries, FlyingGroupsTakeEveryEntranceGroundGroupsSkipFlyOnly) {
    CGData::Instance().GetEntries() = {At(0), At(1, true), At(2)};
    GroupInfo fly, ground;
    EXPECT_EQ(Take(fly, true, 4), "ABCA");
    EXPECT_EQ(Take(ground, false, 4), "ACAC");
    // The cursor also counts skipped entrances and is not wrapped when stored: A leaves it at 1, C
    // at 3, A at 4, C at 6.
    EXPECT_EQ(ground.entryCursor, 6);
}

TEST_F(GroupEntries, FixedEntranceKeepsTheCursor) {
    CGData::Instance().GetEntries() = {At(0), At(1, true), At(2)};
    GroupInfo g;
    // Counts from 1, so 2 is B. A fixed entrance is used even though B is fly-only and the group
    // walks.
    g.entry = 2;
    EXPECT_EQ(Take(g, false, 3), "BBB");
    EXPECT_EQ(g.entryCursor, 0);
    g.entry = 4;  // beyond the list: the all-zero entrance
    EXPECT_EQ(g.GetEntry(false).toX, 0);
}

TEST_F(GroupEntries, NoEntrancesOrOnlyFlyOnlyOnes) {
    GroupInfo g;
    const Entry none = g.GetEntry(false);
    EXPECT_EQ(none.fromX + none.toX + none.fromY + none.toY, 0);
    EXPECT_FALSE(none.fly);
    EXPECT_EQ(g.entryCursor, 0);
    CGData::Instance().GetEntries() = {At(0, true), At(1, true), At(2, true)};
    EXPECT_EQ(Take(g, false, 3), "AAA");  // the one at the cursor, which then moves by n
    // A search that finds nothing passes all three entrances, so three calls give 9. As 9 mod 3 is
    // 0, the next pick would be A again.
    EXPECT_EQ(g.entryCursor, 9);
}
