// The inventory screen: an item's dialog and dropping it for good.
#include <gtest/gtest.h>

#include "ItemScreenTest.h"
#include "engine/TextLabel.h"
#include "screens/CBag.h"
#include "screens/CInventoryScene.h"
#include "screens/CItemInfoDialog.h"
#include "ui/CMenuItemFrame.h"

namespace {

class InventoryScreen : public ItemScreenTest {
protected:
    CInventoryScene* Open() { return Show<CInventoryScene>(SCENE_INVENTORY); }
};

TEST_F(InventoryScreen, DropEmptiesTheCellCountsItAndWritesTheSlot) {
    Save().money.jewel = 7;
    // A page has 28 cells, so the third cell of page 2 is 2 * 28 + 2 = 58. Cell 57 beside it holds
    // another item that has to survive the drop.
    Save().items[57] = 2;
    Save().items[58] = 1;
    CInventoryScene* scene = Open();
    ASSERT_NE(scene, nullptr);
    CBag* bag = scene->GetBag();
    TapNode(bag->GetNextButton());
    TapNode(bag->GetNextButton());
    TapCell(bag, 2);  // page 2, third cell of the top row
    CItemInfoDialog* dialog = scene->GetDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetButton1Name(), "drop");
    EXPECT_EQ(dialog->GetPriceLabel()->string(), std::to_string(CItemData::Instance().GetItem(1)->buy_jewel))
        << "the price shows although dropping pays nothing back";
    // The first button acts at once: the save, the icon and the slot file are all checked without
    // another frame or leaving the screen.
    TapNode(dialog->GetButton1());
    EXPECT_EQ(Save().items[58], 0);
    EXPECT_EQ(Save().items[57], 2);
    EXPECT_EQ(bag->GetPage(), 2);
    EXPECT_FALSE(bag->GetIcon(2)->isVisible());
    // A dropped item counts as sold although no money changes hands.
    EXPECT_EQ(Save().statistics.itemsSold, 1);
    EXPECT_EQ(Save().money.jewel, 7) << "no refund";
    // Read back from the slot file, so the drop must have been written and not just made in
    // memory.
    const CGStorageData written = Written();
    EXPECT_EQ(written.items[58], 0);
    EXPECT_EQ(written.statistics.itemsSold, 1);
}

TEST_F(InventoryScreen, CancelEmptyCellsAndCellsPastTheBagDoNothing) {
    Save().items[0] = 1;
    CInventoryScene* scene = Open();
    ASSERT_NE(scene, nullptr);
    CBag* bag = scene->GetBag();
    TapCell(bag, 0);
    ASSERT_NE(scene->GetDialog(), nullptr);
    TapNode(scene->GetDialog()->GetButton2());
    EXPECT_EQ(Save().items[0], 1);
    // The dialog object stays after it closes, so from here on IsShown() tells whether a tap
    // opened it; a null check would no longer do.
    EXPECT_FALSE(scene->GetDialog()->IsShown());
    TapCell(bag, 1);
    EXPECT_FALSE(scene->GetDialog()->IsShown()) << "an empty cell";
    for (int i = 0; i < 3; ++i) TapNode(bag->GetNextButton());
    // Three pages of 28 cells plus cell 20 give 3 * 28 + 20 = 104, while valid bag positions end
    // at 99. The last page is thus only partly backed by the bag.
    ASSERT_EQ(bag->GetBagPos(CellPoint(bag, 20)), 104);
    Save().items[4] = 1;  // what an unchecked index 104 would read past the bag
    TapCell(bag, 20);
    EXPECT_FALSE(scene->GetDialog()->IsShown()) << "a cell past the 100 cells";
    EXPECT_EQ(Save().statistics.itemsSold, 0);
}

}  // namespace
