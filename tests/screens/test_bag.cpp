// The item bag: pages, icons, the cell under a point and the wallet.
#include <gtest/gtest.h>

#include <vector>

#include "ItemScreenTest.h"
#include "engine/Scene.h"
#include "engine/TextLabel.h"
#include "screens/CBag.h"
#include "screens/CMoneyInfo.h"
#include "screens/ItemScreen.h"
#include "ui/CMenuItemFrame.h"

namespace {

// Each test starts with an empty bag on a running scene of its own. Most then fill it with Update
// and read back its icons, buttons and cell indexes.
class Bag : public ItemScreenTest {
protected:
    void SetUp() override {
        ItemScreenTest::SetUp();
        scene = eng::Scene::create();
        eng::Director::shared().runWithScene(scene);
        Step();
        bag = AddItemBag(scene, {275, 142});
        ASSERT_NE(bag, nullptr);
    }
    // The bag's lower-left corner on the screen.
    eng::Point Corner() const { return bag->convertToWorldSpace({0, 0}); }
    // An id of 0 stands for an empty cell, so Items(100, 0) is a list of full length that shows
    // nothing.
    static std::vector<uint16_t> Items(size_t n, uint16_t id = 1) { return std::vector<uint16_t>(n, id); }
    // A cell can lack an icon or have a hidden one; both count as not shown.
    bool IconShown(int cell) const { return bag->GetIcon(cell) && bag->GetIcon(cell)->isVisible(); }
    int ShownIcons() const {
        int n = 0;
        for (int cell = 0; cell < CBag::kPageCells; ++cell) n += IconShown(cell);
        return n;
    }
    void Next() { TapNode(bag->GetNextButton()); }

    eng::Scene* scene = nullptr;
    CBag* bag = nullptr;
};

TEST_F(Bag, ANewBagShowsNothingWithBothButtonsOffAndTheJewels) {
    Save().money = {70, 12};
    // The fixture's bag was built before the money was set, so a second one is made to see what a
    // new wallet starts with.
    CBag* other = AddItemBag(scene, {275, 142});
    EXPECT_EQ(ShownIcons(), 0);
    EXPECT_FALSE(other->GetPreButton()->isEnabled());
    EXPECT_FALSE(other->GetNextButton()->isEnabled());
    EXPECT_EQ(other->GetWallet()->GetLabel()->string(), "12");
    Save().money.jewel = 30;
    CGData::Instance().ToggleMoneyBag();
    EXPECT_EQ(other->GetWallet()->GetLabel()->string(), "30");
    EXPECT_EQ(other->GetWallet()->GetMoney().gold, 70) << "gold is kept, never shown";
}

// Cells are 53 wide and 54 high, 7 across and 4 down, so the grid spans x 5 to 376 and y 34 to
// 250. The right and top edges are outside. x = 58 is 5 + 53, the left edge of column 1, and so
// belongs to cell 1.
TEST_F(Bag, TheCellUnderAPointIncludesTheLeftAndBottomEdgesOnly) {
    bag->Update(Items(100));
    const eng::Point o = Corner();
    const struct {
        float x, y;
        int index;
    } cases[] = {
        {5, 34, 21},       {375.5f, 249.5f, 6}, {376, 100, -1}, {100, 250, -1},
        {4.9f, 100, -1},   {100, 33.9f, -1},    {31, 223, 0},   {58, 223, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(bag->GetBagPos({o.x + c.x, o.y + c.y}), c.index) << c.x << "," << c.y;
    Next();
    Next();
    // A page holds 28 cells, so page 2 starts at 2 * 28 = 56.
    EXPECT_EQ(bag->GetBagPos(CellPoint(bag, 0)), 56);
    EXPECT_EQ(bag->GetBagPos(CellPoint(bag, 27)), 83);
    Next();
    EXPECT_EQ(bag->GetBagPos(CellPoint(bag, 15)), 99);
    // 3 * 28 + 27 = 111 while the list ends at 99, so a caller must check the index against its
    // own list before using it.
    EXPECT_EQ(bag->GetBagPos(CellPoint(bag, 27)), 111) << "the last page answers past the list's end";
}

// Three pages hold 84 entries, so 100 entries need a fourth, and index 99 falls on cell 99 - 84 =
// 15.
TEST_F(Bag, TheSavedBagHasFourPages) {
    std::vector<uint16_t> items = Items(100, 0);
    items[0] = 1;
    items[99] = 2;
    bag->Update(items);
    for (int page = 0; page < 4; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(bag->GetPage(), page);
        EXPECT_EQ(bag->GetPreButton()->isEnabled(), page > 0);
        EXPECT_EQ(bag->GetNextButton()->isEnabled(), page < 3);
        if (page < 3) Next();
    }
    EXPECT_EQ(ShownIcons(), 1);
    EXPECT_TRUE(IconShown(15)) << "index 99 is the 16th cell of page 3";
    TapNode(bag->GetPreButton());
    EXPECT_EQ(bag->GetPage(), 2);
    // Three steps forward and one back.
    EXPECT_EQ(Effects("click.wav"), 4);
}

TEST_F(Bag, ACatalogueHasTheCellsItNeeds) {
    bag->Update(Items(28));
    EXPECT_EQ(ShownIcons(), 28);
    EXPECT_EQ(bag->GetIcon(8)->position(), eng::Point(31 + 53, 223 - 54)) << "row 1, column 1";
    EXPECT_FALSE(bag->GetNextButton()->isEnabled());
    // One entry more than a page holds. After the step the 27 other cells must hide the icons they
    // had on page 0.
    bag->Update(Items(29));
    ASSERT_TRUE(bag->GetNextButton()->isEnabled());
    Next();
    EXPECT_EQ(ShownIcons(), 1);
    EXPECT_TRUE(IconShown(0));
    EXPECT_FALSE(bag->GetNextButton()->isEnabled());
}

TEST_F(Bag, AnEmptiedCellHidesItsIconAndReusesItLater) {
    bag->Update({1, 2});
    // The pointer is kept to prove that the same sprite is hidden and later shown with another
    // picture, not replaced.
    eng::Sprite* icon = bag->GetIcon(1);
    ASSERT_NE(icon, nullptr);
    bag->Update({1, 0});
    EXPECT_EQ(bag->GetIcon(1), icon);
    EXPECT_FALSE(icon->isVisible());
    bag->Update({1, 3});
    EXPECT_EQ(bag->GetIcon(1), icon);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_EQ(icon->displayFrame(), CFrameMgr::Instance().GetFrame(CItemData::Instance().GetItem(3)->filename));
}

// The unknown id leaves a gap: the item after it stays in cell 2 and does not move up.
TEST_F(Bag, AnIdTheItemTableDoesNotNameShowsAsAnEmptyCell) {
    bag->Update({1, static_cast<uint16_t>(CItemData::Instance().MaxId() + 1), 2});
    EXPECT_TRUE(IconShown(0));
    EXPECT_FALSE(IconShown(1));
    EXPECT_TRUE(IconShown(2));
}

}  // namespace
