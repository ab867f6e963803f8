/*
 * Checks the item table the fixture loads into CItemData, the starting shop built from it, and the
 * parsing of map entries. Item ids start at 1 and follow the section numbers, and a lookup outside
 * the loaded range gives null. The shop test also goes through the open slot's shopItems, which
 * the fixture has emptied.
 */
#include "rules/RulesFixture.h"
#include "state/Entry.h"

namespace {

using ItemTable = RulesTest;

TEST_F(ItemTable, ItemsLoadByIdUpToTheFirstGap) {
    const CItemData& items = CItemData::Instance();
    EXPECT_EQ(items.MaxId(), 12);
    EXPECT_EQ(items.GetItem(0), nullptr);
    EXPECT_EQ(items.GetItem(13), nullptr);
    EXPECT_EQ(items.GetItem(14), nullptr);
    const Item* sword = items.GetItem(1);
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->physical.value, 10);
    EXPECT_EQ(sword->physical.percent, 50);
    // Value first, then percent: (20 + 10) * 150 / 100 = 45.
    EXPECT_EQ(sword->physical.GetResult<int>(20), 45);
    EXPECT_EQ(sword->filename, "Sword");  // empty file name becomes the name
    EXPECT_EQ(sword->splash.value, 1);    // raised to 1 in a loaded record
    const Item* key = items.GetItem(12);
    EXPECT_EQ(key->filename, "key_icon");
    EXPECT_EQ(key->unlock_slot, 4);
    EXPECT_EQ(key->buy_gold, 30);
    EXPECT_EQ(key->buy_jewel, 2);
    EXPECT_EQ(key->equip_type, 3);
    EXPECT_EQ(key->need_level, 1);
    const Item* empty = items.GetItem(11);  // a section without records
    EXPECT_EQ(empty->name, "");
    EXPECT_EQ(empty->splash.value, 1);
    EXPECT_EQ(items.GetItem(7)->poison.value, -5);
    EXPECT_EQ(items.GetItem(7)->poison.prob, 10);
    EXPECT_EQ(items.GetItem(7)->poison.time, 2);
}

// The initial list keeps its duplicates, but InitShop checks the shop before adding: 12 is already
// there, the first 3 goes in and the second is skipped.
TEST_F(ItemTable, InitialShopSkipsInvalidIdsAndInitShopSkipsListedOnes) {
    EXPECT_EQ(CItemData::Instance().GetInitShop(), (std::vector<uint16_t>{3, 3, 12}));
    CShopItems& shop = CGStorageData::Instance().shopItems;
    shop.AddItem(12);
    CItemData::Instance().InitShop();
    EXPECT_EQ(shop.ToItems(), (std::vector<uint16_t>{12, 3}));
    EXPECT_FALSE(CGStorageData::Instance().IsDirty());
}

TEST_F(ItemTable, MissingTableIsEmpty) {
    const CItemData missing("/nonexistent/item.txt");
    EXPECT_EQ(missing.MaxId(), 0);
    EXPECT_EQ(missing.GetItem(1), nullptr);
    EXPECT_TRUE(missing.GetInitShop().empty());
}

TEST(EntryLoad, FromToPairsAndExactFly) {
    // First and Next walk the section's records, so the three loads below must stay in this order.
    // Any text but the exact "true" reads as false.
    CIni table = CIni::FromText("e {\nfrom=3|4,to=10|2,fly=true\nfrom=1|2,fly=True\nfly=1\n}\n");
    CSection* s = table.GetSection("e");
    Entry a, b, c;
    a.Load(s->First());
    b.Load(s->Next());
    c.Load(s->Next());
    EXPECT_EQ(a.fromX, 3);
    EXPECT_EQ(a.fromY, 4);
    EXPECT_EQ(a.toX, 10);
    EXPECT_EQ(a.toY, 2);
    EXPECT_TRUE(a.fly);
    EXPECT_FALSE(b.fly);
    EXPECT_FALSE(c.fly);
    Entry kept;
    kept.fromX = 9;
    // A null record leaves the entry as it was.
    kept.Load(nullptr);
    EXPECT_EQ(kept.fromX, 9);
}

}  // namespace
