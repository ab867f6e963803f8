/*
 * Checks how soldier levels read from a table turn into the numbers used in play. CSoliderData
 * keeps a base table as read and a current table worked out from it with the bonuses held in two
 * singletons: the skill bonus in CGData and the equipment in CGStorageData. A skill bonus set
 * through CGData rebuilds the current table by notice, while after an equipment edit the tests
 * call UpdateSoliderInfo or build a new object. The later tests carry the levels on to terrain
 * bonuses, the bounds of the input and the damage of a shot.
 */
#include <climits>

#include "battlemodel/EnemyRules.h"
#include "rules/CSoliderData.h"
#include "rules/CTerrainData.h"
#include "rules/RulesFixture.h"

namespace {

using namespace Globaldef;

class SoliderTable : public RulesTest {
protected:
    void SetUp() override {
        // The base goes first: it clears the saved equipment and loads the item and skill tables
        // that a CSoliderData built later in the test reads.
        RulesTest::SetUp();
        table = FixtureTable("solider.txt");
    }
    // Equips ids in the first slots of a kind.
    static void Equip(int kind, std::initializer_list<uint16_t> ids) {
        // The kind is used as an index without a check, and the ids must fit the unit's slots. Id
        // 0 stands for an empty slot. A CSoliderData that already exists shows the change only
        // after UpdateSoliderInfo.
        CEquipUnit& unit = CGStorageData::Instance().equip[static_cast<size_t>(kind)];
        size_t slot = 0;
        for (uint16_t id : ids) unit.item[slot++] = id;
    }
    // Replaces the whole skill item, so bonuses set earlier are gone and only the physical one
    // remains.
    static void SetSkillBonus(const Unit& physical) {
        Item bonus;
        bonus.physical = physical;
        CGData::Instance().SetItem(bonus);
    }
    CIni table = CIni::FromText("");
};

TEST_F(SoliderTable, BaseLevelsReadEveryKey) {
    const CSoliderData data(table);
    // Index 0 is level 1, so the [1] and [2] used in these tests are levels 2 and 3.
    const SoliderInfo& gun = data.GetBaseInfo(SOLIDER_GUN)[0];
    EXPECT_EQ(gun.name, "Gunner");
    EXPECT_EQ(gun.filename, "gun");
    EXPECT_EQ(gun.animation, "gun_anim");
    EXPECT_EQ(gun.effect, "bullet");
    EXPECT_EQ(gun.effect_type, EFFECT_BEZIER);
    // 1.5 and 2.5 have exact binary forms, so comparing the floats for equality holds here.
    EXPECT_EQ(gun.speed, 1.5f);
    EXPECT_TRUE(gun.can_attack_fly);  // missing key reads as true
    EXPECT_EQ(gun.range, 2.5f);
    EXPECT_EQ(gun.physical, 10);
    EXPECT_EQ(gun.fire, 4);
    EXPECT_EQ(gun.water, 1);
    EXPECT_EQ(gun.air, 2);
    EXPECT_EQ(gun.earth, 3);
    EXPECT_EQ(gun.critical, 5);
    EXPECT_EQ(gun.price, 100);
    EXPECT_EQ(gun.sell_price, 50);
    EXPECT_EQ(gun.maxlevel, 3);
    EXPECT_EQ(gun.xp, 7);
    EXPECT_TRUE(gun.animate);
    EXPECT_EQ(data.GetBaseInfo(SOLIDER_GUN)[1].item, 4);
    const SoliderInfo& tank = data.GetBaseInfo(SOLIDER_TANK)[0];
    EXPECT_EQ(tank.effect_type, EFFECT_DIRECT);  // "Missile" is not "missile"
    EXPECT_FALSE(tank.can_attack_fly);
    EXPECT_FALSE(tank.animate);  // only the exact text "true"
    // A kind without levels in the table yields an empty list, so callers must check before they
    // index.
    EXPECT_TRUE(data.GetBaseInfo(SOLIDER_TOWER).empty());
    EXPECT_TRUE(data.GetBaseInfo(SOLIDER_ML).empty());
}

TEST_F(SoliderTable, WithoutBonusesTheCurrentTableIsTheBaseTable) {
    CSoliderData data(table);
    const SoliderInfo& b = data.GetBaseInfo(SOLIDER_GUN)[0];
    const SoliderInfo& r = data.GetSoliderInfo(SOLIDER_GUN)[0];
    EXPECT_EQ(r.physical, b.physical);
    EXPECT_EQ(r.price, b.price);
    EXPECT_EQ(r.sell_price, b.sell_price);
    EXPECT_FLOAT_EQ(r.speed, b.speed);
    EXPECT_FLOAT_EQ(r.range, b.range);
    EXPECT_EQ(r.name, "Gunner");
    EXPECT_EQ(r.effect, "bullet");
    EXPECT_EQ(r.animation, "");  // kept in the base table only
    EXPECT_EQ(r.item, 0);
    // The neutral splash value is 1, not 0, even with no bonus at all.
    EXPECT_EQ(r.bonus.splash.value, 1);
    EXPECT_EQ(data.GetSoliderInfo(SOLIDER_GUN).size(), 5u);
    EXPECT_EQ(data.GetSoliderInfo(SOLIDER_TANK)[0].maxlevel, 1);  // maxlevel 0 becomes the level count
    // A kind number without a table gives an empty list too.
    EXPECT_TRUE(data.GetSoliderInfo(7).empty());
}

TEST_F(SoliderTable, SkillBonusScalesTheNumbersOnEveryNotice) {
    CSoliderData data(table);
    struct Case {
        Unit physical;
        int result;
    };
    // The flat value is added first and the percentage applied to the sum: (10 + 5) * 1.2 = 18,
    // then 10 * 0.7 = 7. One object serves the three rounds, which shows that a rebuild starts
    // from the base table; working on from 18 would give 12 in the second round.
    for (const Case& c : {Case{Unit(5, 20), 18}, Case{Unit(0, -30), 7}, Case{Unit(), 10}}) {
        SetSkillBonus(c.physical);  // OnItemUpdateChanged rebuilds the tables
        EXPECT_EQ(data.GetSoliderInfo(SOLIDER_GUN)[0].physical, c.result);
    }
}

TEST_F(SoliderTable, HirePriceCountsOnTheKindButNotOnTheLevelsOwnItem) {
    // Item 4 takes a tenth off the hire price: 100 becomes 90 and 150 becomes 135. It is also the
    // item that level 2 names as its own.
    Equip(SOLIDER_GUN, {4});
    CSoliderData data(table);
    EXPECT_EQ(data.GetSoliderInfo(SOLIDER_GUN)[0].price, 90);
    EXPECT_EQ(data.GetSoliderInfo(SOLIDER_GUN)[1].price, 135);
    // With the slot emptied, only the levels' own items are left. Level 2 still names item 4 but
    // pays the full 150, while level 3 does gain damage from its own item.
    CGStorageData::Instance().equip[SOLIDER_GUN].item[0] = 0;
    data.UpdateSoliderInfo();
    EXPECT_EQ(data.GetSoliderInfo(SOLIDER_GUN)[1].price, 150);  // level 2's own item is a discount
    EXPECT_EQ(data.GetSoliderInfo(SOLIDER_GUN)[2].physical, 30);  // level 3 own item: (20 + 5) * 1.2
}

TEST_F(SoliderTable, SaveChangesUpgradePricesAndTheSellPriceFollows) {
    Equip(SOLIDER_GUN, {5});
    CSoliderData data(table);
    const auto& levels = data.GetSoliderInfo(SOLIDER_GUN);
    EXPECT_EQ(levels[0].price, 100);
    EXPECT_EQ(levels[1].price, 120);
    // The sell price moves by a quarter of the change in price: 150 falls to 120, and -30 / 4 is
    // -7 in integer division, so 80 becomes 73. Rounding down would give 72.
    EXPECT_EQ(levels[1].sell_price, 80 - 7);  // (120 - 150) / 4 truncates to -7
    EXPECT_EQ(levels[0].sell_price, 50);
}

TEST_F(SoliderTable, MaxLevelFromItemsIsCappedByTheLevelCount) {
    struct Case {
        uint16_t item;
        int maxlevel;
    };
    // The gun's first level allows 3. Item 2 raises that to 4 and item 3 to 5, which is as far as
    // its five levels go; id 0 leaves the 3.
    for (const Case& c : {Case{2, 4}, Case{3, 5}, Case{0, 3}}) {
        CGStorageData::Instance().equip[SOLIDER_GUN].item[0] = c.item;
        CSoliderData data(table);
        EXPECT_EQ(data.GetSoliderInfo(SOLIDER_GUN)[0].maxlevel, c.maxlevel) << c.item;
    }
}

TEST_F(SoliderTable, AttackFlyPercentLetsAnyLevelShootFlyingEnemies) {
    CSoliderData plain(table);
    // The second level is used because the first can already hit flying enemies without an item.
    EXPECT_FALSE(plain.GetSoliderInfo(SOLIDER_GUN)[1].can_attack_fly);
    Equip(SOLIDER_GUN, {6});
    plain.UpdateSoliderInfo();
    EXPECT_TRUE(plain.GetSoliderInfo(SOLIDER_GUN)[1].can_attack_fly);
    EXPECT_TRUE(plain.GetSoliderInfo(SOLIDER_GUN)[1].bonus.attack_fly.percent != 0);
}

TEST_F(SoliderTable, OpenSlotsAreReadInOrderAndOnlyBelowTheOpenCount) {
    // The empty first slot does not end the reading: items 8 and 7 behind it still count. Three
    // slots are open until the test raises the count to 4.
    Equip(SOLIDER_GUN, {0, 8, 7, 1});  // slot 3 is closed: the sword is not read
    CSoliderData data(table);
    const Item& bonus = data.GetSoliderInfo(SOLIDER_GUN)[0].bonus;
    EXPECT_EQ(bonus.poison.value, 5);  // equal magnitudes: the first added (item 8) stays
    EXPECT_EQ(bonus.poison.time, 3);
    EXPECT_EQ(bonus.physical.value, 0);
    CGStorageData::Instance().equip[SOLIDER_GUN].slots = 4;
    data.UpdateSoliderInfo();
    EXPECT_EQ(data.GetSoliderInfo(SOLIDER_GUN)[0].bonus.physical.value, 10);
}

TEST_F(SoliderTable, SavedValuesFromOutsideNeverIndexPastTheTables) {
    CEquipUnit& unit = CGStorageData::Instance().equip[SOLIDER_GUN];
    unit.slots = 60000;
    // The slot count is far larger than the array and the first four ids give no physical bonus.
    // Item 1 stands last, so its 10 arrives only if the ids before it are passed over and the
    // reading stops at the end of the array.
    unit.item = {65535, 13, 12, 999, 1};
    CSoliderData data(table);
    EXPECT_EQ(data.GetSoliderInfo(SOLIDER_GUN)[0].bonus.physical.value, 10);  // only item 1 applies
}

TEST_F(SoliderTable, ASoldierKeepsTheCopyItTookBeforeAnEquipmentChange) {
    CSoliderData data(table);
    // Taken by value on purpose: a reference would show the rebuilt numbers after
    // UpdateSoliderInfo.
    const std::vector<SoliderInfo> deployed = data.GetSoliderInfo(SOLIDER_GUN);
    Equip(SOLIDER_GUN, {1});
    data.UpdateSoliderInfo();
    EXPECT_EQ(deployed[0].physical, 10);
    EXPECT_EQ(data.GetSoliderInfo(SOLIDER_GUN)[0].physical, 30);
}

TEST_F(SoliderTable, HighlandBonusesFollowTheCellValue) {
    Item bonus;
    bonus.highland_range = Unit(1, 50);
    bonus.highland_damage = Unit(2, 10);
    CGData::Instance().SetItem(bonus);
    MapData map;
    map.width = 3;
    map.height = 1;
    // One row of three cells; the values 0, 3 and 6 lie below, between and above the thresholds
    // tried here.
    map.cells = {0, 3, 6};
    CGData::Instance().SetMapData(map);
    const CTerrainData& terrain = CTerrainData::Instance();
    EXPECT_EQ(terrain.GetRange({0, 0}, 2), 2);    // road
    EXPECT_EQ(terrain.GetRange({1, 0}, 2), 4.5f);  // (2 + 1) * 150 / 100
    EXPECT_EQ(terrain.GetRange({5, 0}, 2), 2);    // outside the map
    CSoliderData data(table);
    // CTerrainData changes the list it is given, so each cell gets its own copy and the shared
    // table stays free of terrain bonuses.
    std::vector<SoliderInfo> road = data.GetSoliderInfo(SOLIDER_GUN);
    std::vector<SoliderInfo> high = road;
    terrain.UpdateSoliderInfo({0, 0}, road);
    terrain.UpdateSoliderInfo({1, 0}, high);
    EXPECT_EQ(road[0].physical, 10);
    EXPECT_EQ(high[0].physical, 13);  // (10 + 2) * 1.1
    // Damages are cut to whole numbers: (4 + 2) * 1.1 = 6.6 gives 6 and (1 + 2) * 1.1 = 3.3 gives
    // 3. The range keeps its fraction: (2.5 + 1) * 1.5 = 5.25. Critical chance and price are
    // untouched by the height.
    EXPECT_EQ(high[0].fire, 6);
    EXPECT_EQ(high[0].water, 3);
    EXPECT_EQ(high[0].range, 5.25f);
    EXPECT_EQ(high[0].critical, 5);
    EXPECT_EQ(high[0].price, 100);

    CGData::Instance().SetHighLand(4);  // the preview needs a value above the threshold, the soldier above 0
    EXPECT_EQ(terrain.GetRange({1, 0}, 2), 2);
    EXPECT_EQ(terrain.GetRange({2, 0}, 2), 4.5f);
    std::vector<SoliderInfo> low = data.GetSoliderInfo(SOLIDER_GUN);
    terrain.UpdateSoliderInfo({1, 0}, low);
    EXPECT_EQ(low[0].physical, 13);
}

}  // namespace

namespace {

// The numbers of a level are kept to the game's bounds as they are read: damages 0..65535, the
// critical chance 0..100, prices 0..65535, 0..1000 shots a second and a range across the largest
// map; ordinary values stay as written.
TEST_F(SoliderTable, LevelNumbersAreKeptToTheGamesBounds) {
    // Whole-number keys and fractional keys read the same text differently: "1e300" is 1 for a
    // damage, as reading stops at the letter, but a huge number for speed and range, which then
    // end at their upper bounds. "nan" becomes 0 in both.
    const struct {
        const char* value;
        int damage, critical, price;
        float speed, range;
    } cases[] = {{"12", 12, 12, 12, 12.0f, 12.0f},
                 {"2147483647", 65535, 100, 65535, 1000.0f, 4096.0f},
                 {"-2147483648", 0, 0, 0, 0.0f, 0.0f},
                 {"1e300", 1, 1, 1, 1000.0f, 4096.0f},
                 {"nan", 0, 0, 0, 0.0f, 0.0f}};
    for (const auto& c : cases) {
        const std::string v = c.value;
        // The same text goes into each numeric key, so one small table tests the different bounds
        // together.
        CIni text = CIni::FromText("gun {\nspeed=" + v + ",range=" + v + ",physical=" + v + ",fire=" + v + ",water=" + v +
                                   ",air=" + v + ",earth=" + v + ",critical=" + v + ",price=" + v + ",sell_price=" + v +
                                   "\n}\n");
        const CSoliderData data(text);
        const SoliderInfo& gun = data.GetBaseInfo(SOLIDER_GUN)[0];
        for (int damage : {gun.physical, gun.fire, gun.water, gun.air, gun.earth}) EXPECT_EQ(damage, c.damage) << v;
        EXPECT_EQ(gun.critical, c.critical) << v;
        EXPECT_EQ(gun.price, c.price) << v;
        EXPECT_EQ(gun.sell_price, c.price) << v;
        EXPECT_EQ(gun.speed, c.speed) << v;
        EXPECT_EQ(gun.range, c.range) << v;
    }
}

// A skill bonus may still carry a level's damage to the int range; the shot then deals the most an
// int holds, with no conversion out of range on the way.
TEST_F(SoliderTable, AShotOfTheLargestDamageDealsTheLargestInt) {
    CIni text = CIni::FromText("gun {\nphysical=2147483647,fire=2147483647,critical=100\n}\n");
    CSoliderData data(text);
    Item bonus;
    // The level's damage is read as 65535, and this percentage would lift it to about 6.5e11, far
    // beyond an int. The rebuilt table has to stop at INT_MAX.
    bonus.physical = bonus.fire = Unit(0, 1e9f);
    CGData::Instance().SetItem(bonus);
    const SoliderInfo& gun = data.GetSoliderInfo(SOLIDER_GUN)[0];
    ASSERT_EQ(gun.physical, INT_MAX);
    ASSERT_EQ(gun.fire, INT_MAX);
    for (int fly : {0, 1}) {
        EnemyInfo enemy;
        enemy.fly = fly;
        // Physical and fire are set alike on both sides, so the expected damage is the same for
        // ground and flying enemies.
        enemy.physical = enemy.fire = -65535;
        bool critical = false;
        EXPECT_EQ(EnemyRules::ShotDamage(enemy, gun, 1.0f, critical), INT_MAX) << fly;
        EXPECT_TRUE(critical);
        // Half of 2147483647 is 1073741823.5; the result is the whole number above it, hence the +
        // 1 after the integer division.
        EXPECT_EQ(EnemyRules::ShotDamage(enemy, gun, 0.5f, critical), INT_MAX / 2 + 1) << fly;
    }
}

}  // namespace
