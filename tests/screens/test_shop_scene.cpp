// The shop screen: the catalogue, the offer of its dialog, buying and the store over it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ItemScreenTest.h"
#include "screens/CBag.h"
#include "screens/CInappScene.h"
#include "screens/CItemInfoDialog.h"
#include "screens/CMoneyInfo.h"
#include "screens/CShopScene.h"
#include "engine/TextLabel.h"
#include "ui/CMenuItemFrame.h"

namespace {

// Item 1 costs 15 jewels, item 2 is free, item 3 costs 10 gold and 5 jewels.
const char* const kItems =
    "item1 {\nname=Scope,filename=item_sights,physical=2,buy_jewel=15\n}\n"
    "item2 {\nname=Gift,filename=item_charm,critical=1\n}\n"
    "item3 {\nname=Medal,filename=item_medal,critical=3,buy_gold=10,buy_jewel=5\n}\n";

class ShopScreen : public ItemScreenTest {
protected:
    void SetUp() override {
        ItemScreenTest::SetUp();
        // Replaces the item table after the base setup and before a scene opens, so prices and ids
        // in the tests refer to the three items above.
        UseItems(kItems);
    }
    // Entries are filled from 0 on; those past the end of the list are left as they were.
    CShopScene* Open(std::vector<uint16_t> list) {
        for (size_t i = 0; i < list.size(); ++i) Save().shopItems[static_cast<int>(i)] = list[i];
        return Show<CShopScene>(SCENE_SHOP);
    }
    // Taps a catalogue cell of the first page and returns the first button's name, "" for no dialog.
    static std::string Offer(CShopScene* scene, int cell) {
        // A dialog left from an earlier call is hidden first, so it is neither in the way of the
        // tap nor mistaken for its result.
        if (scene->GetDialog()) scene->GetDialog()->OnHide();
        TapCell(scene->GetBag(), cell);
        CItemInfoDialog* dialog = scene->GetDialog();
        // The scene keeps a closed dialog, so a pointer alone does not mean that the tap opened
        // one.
        if (!dialog || !dialog->IsShown()) return "";
        return dialog->GetButton1Name();
    }
    std::vector<std::string> Events() const { return Sent("@analytics_event@"); }
};

// "buy" needs both prices covered, and an exact amount is enough. Falling short in either one
// gives "getmore": 9 gold against a price of 10 fails even with 100 jewels.
TEST_F(ShopScreen, TheOfferFollowsBothPrices) {
    const struct {
        const char* name;
        int gold, jewels, cell;
        const char* offer;
    } cases[] = {
        {"jewels exactly the price", 0, 15, 0, "buy"},
        {"one jewel short", 0, 14, 0, "getmore"},
        {"a free item", 0, 0, 1, "buy"},
        {"enough jewels, not enough gold", 9, 100, 2, "getmore"},
        {"both prices covered", 10, 5, 2, "buy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Gold comes first, then jewels, in the order of the table's columns.
        Save().money = {c.gold, c.jewels};
        CShopScene* scene = Open({1, 2, 3});
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(Offer(scene, c.cell), c.offer);
    }
}

TEST_F(ShopScreen, BuyingPaysBothPricesFillsTheFirstEmptyCellsAndReportsTheJewels) {
    Save().money = {25, 25};
    // The first bag cell is taken, so the two purchases must land in cells 1 and 2.
    Save().items[0] = 2;
    CShopScene* scene = Open({1, 3});
    ASSERT_NE(scene, nullptr);
    for (int cell : {0, 1}) {
        ASSERT_EQ(Offer(scene, cell), "buy");
        TapNode(scene->GetDialog()->GetButton1());
        EXPECT_FALSE(scene->GetDialog()->IsShown());
    }
    // The reported price is the jewel part alone: the medal says 5 although it also costs 10 gold.
    EXPECT_EQ(Events(), (std::vector<std::string>{"shop,sell,Name=Scope|Price=15", "shop,sell,Name=Medal|Price=5"}));
    // Gold drops by the medal's 10 to 15. Jewels drop by 15 and then 5, from 25 to 5.
    EXPECT_EQ(Save().money.gold, 15);
    EXPECT_EQ(Save().money.jewel, 5);
    EXPECT_EQ(Save().items[1], 1);
    EXPECT_EQ(Save().items[2], 3);
    EXPECT_EQ(Save().statistics.itemsBought, 2);
    // The wallet label follows the purchases while the screen stays open.
    EXPECT_EQ(scene->GetBag()->GetWallet()->GetLabel()->string(), "5");
    // Read from the slot file, so the purchases must have been written without leaving the shop.
    const CGStorageData written = Written();
    EXPECT_EQ(written.items[2], 3);
    EXPECT_EQ(written.money.jewel, 5);
    EXPECT_EQ(written.shopItems.ToItems(), (std::vector<uint16_t>{1, 3})) << "buying leaves the catalogue";
}

TEST_F(ShopScreen, AFullBagRefusesAPurchaseWithoutPayingOrReporting) {
    Save().money.jewel = 100;
    // Fills cells 0 to 98 and leaves one free, so the first purchase fits and the second has
    // nowhere to go.
    for (int i = 0; i < 99; ++i) Save().items[i] = 2;
    CShopScene* scene = Open({1});
    ASSERT_NE(scene, nullptr);
    scene->Buy(0);
    EXPECT_EQ(Save().items[99], 1);
    EXPECT_EQ(Save().money.jewel, 85);
    // Refused before anything is paid: jewels stay at 100 - 15 = 85, and neither the purchase
    // count nor the reports grow.
    scene->Buy(0);
    EXPECT_EQ(Save().money.jewel, 85);
    EXPECT_EQ(Save().statistics.itemsBought, 1);
    EXPECT_EQ(Events().size(), 1u);
}

TEST_F(ShopScreen, EmptyEntriesAndUnknownIdsOpenNothing) {
    CShopScene* scene = Open({});
    ASSERT_NE(scene, nullptr);
    // An empty catalogue has no page to turn to in either direction.
    EXPECT_FALSE(scene->GetBag()->GetPreButton()->isEnabled());
    EXPECT_FALSE(scene->GetBag()->GetNextButton()->isEnabled());
    EXPECT_EQ(Offer(scene, 0), "");
    // The table names items 1 to 3, so 9 is unknown. It keeps its catalogue cell but gets no icon
    // and no dialog.
    scene = Open({9, 1});
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(Offer(scene, 0), "") << "an id the item table does not name";
    EXPECT_EQ(scene->GetBag()->GetIcon(0), nullptr);
    // Called directly, past the dialog: the purchase itself must refuse the unknown id too. A
    // price of zero for a missing item would otherwise let it through.
    scene->Buy(0);
    EXPECT_EQ(Save().items[0], 0);
    EXPECT_TRUE(Events().empty());
}

TEST_F(ShopScreen, GetMorePushesTheStoreAndTheCatalogueWalletFollowsAPurchase) {
    CShopScene* scene = Open({1});
    ASSERT_NE(scene, nullptr);
    // No jewels have been set for the save, so the price of 15 is out of reach.
    ASSERT_EQ(Offer(scene, 0), "getmore");
    TapNode(scene->GetDialog()->GetButton1());
    Step();
    // The store is pushed over the shop instead of replacing it, so the shop scene stays alive and
    // its pointer is still used below.
    EXPECT_NE(dynamic_cast<CInappScene*>(CSceneMgr::Instance().GetCurScene()), nullptr);
    EXPECT_EQ(Pages(), (std::vector<std::string>{"shop", "inapp"}));
    Save().money.AddJewel(20);
    // Follows the change of the amount; the wallet of the covered shop then reads 20 without the
    // shop being opened again.
    CGData::Instance().ToggleMoneyBag();
    EXPECT_EQ(scene->GetBag()->GetWallet()->GetLabel()->string(), "20");
}

}  // namespace
