// The drag bag scene through a small derived screen whose slots are the bag's entries.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "ItemScreenTest.h"
#include "attr/Item.h"
#include "engine/BatchNode.h"
#include "engine/ColorLayer.h"
#include "engine/KeyDispatcher.h"
#include "engine/Sprite.h"
#include "engine/TextLabel.h"
#include "screens/CDragScene.h"
#include "ui/CItemInfoBoard.h"
#include "ui/CMenuItemFrame.h"

namespace {

// Slot kind 1 is a bag entry; a drop swaps the two entries.
class EntryScene : public CDragScene {
public:
    // The base class handles touches, paging and the dragged icon, and asks these overrides what
    // lies under a point and what a drop does.
    explicit EntryScene(CSceneCallBack* owner) : CDragScene(owner) {}
    DragSlot GetDragSlot(const eng::Point& p, Item& item) override {
        // -1 off the grid, so it must be checked before it is used as an index.
        const int entry = GetBagPos(p);
        const uint16_t id = entry < 0 ? 0 : CGStorageData::Instance().items[entry];
        const Item* found = id == 0 ? nullptr : CItemData::Instance().GetItem(id);
        // An empty entry or unknown id gives the default slot, and no drag starts.
        if (!found) return {};
        item = *found;
        return {1, entry};
    }
    DragSlot GetDropSlot(const eng::Point& p) override {
        // Unlike a drag, a drop may land on an empty entry; the swap then simply moves the item.
        const int entry = GetBagPos(p);
        return entry < 0 ? DragSlot{} : DragSlot{1, entry};
    }
    void MoveItem(const DragSlot& from, const DragSlot& to) override {
        moves.emplace_back(from.index, to.index);
        SwitchItem(from.index, to.index);
    }
    std::vector<std::pair<int, int>> moves;
};

// Keeps the codes without acting on them, so the scene stays open after it has asked to close.
struct Owner : CSceneCallBack {
    void OnSceneEnd(eng::Scene*, int code, intptr_t) override { codes.push_back(code); }
    std::vector<int> codes;
};

class DragScene : public ItemScreenTest {
protected:
    void SetUp() override {
        ItemScreenTest::SetUp();
        // With 20 entries to a page, entries 0 and 1 are on page 0 and entry 25 is cell 5 of page
        // 1.
        Save().items[0] = 1;
        Save().items[1] = 2;
        Save().items[25] = 3;
        Save().money = {12, 34};
    }
    EntryScene* Open() {
        scene = eng::Ref<EntryScene>::adopt(new EntryScene(&owner));
        eng::Director::shared().runWithScene(scene.get());
        Step();
        return scene.get();
    }
    static bool Shown(const eng::Node* node) { return node && node->isVisible(); }
    // Each call makes a new driver, so it is the touch id 0 that joins began, moved and ended into
    // one gesture.
    static eng::TouchDriver Finger() { return eng::TouchDriver(); }

    Owner owner;
    eng::Ref<EntryScene> scene;
};

TEST_F(DragScene, FivePagesOfTwentyWithThePageButtons) {
    EntryScene* s = Open();
    ASSERT_NE(s->GetBatch(), nullptr);
    EXPECT_EQ(s->GetBatch()->mismatchCount(), 0u) << "the pictures are on the char.png batch";
    EXPECT_EQ(s->GetIcon(0)->parent(), s->GetBatch());
    EXPECT_EQ(s->GetIcon(0)->position(), eng::Point(273, 193));
    EXPECT_EQ(s->GetIcon(1)->position(), eng::Point(313, 193));
    EXPECT_EQ(s->GetIcon(2), nullptr) << "an empty entry shows no icon";
    EXPECT_EQ(s->GetGoldLabel()->string(), "12");
    EXPECT_EQ(s->GetJewelLabel()->string(), "34");
    EXPECT_FALSE(s->GetPreButton()->isEnabled());
    // 100 entries in pages of 20 make page 4 the last one.
    for (int i = 0; i < 4; ++i) TapNode(s->GetNextButton());
    EXPECT_EQ(s->GetPage(), 4);
    EXPECT_FALSE(s->GetNextButton()->isEnabled());
    EXPECT_FALSE(Shown(s->GetIcon(0))) << "hidden, not destroyed";
    TapNode(s->GetPreButton());
    EXPECT_TRUE(s->GetNextButton()->isEnabled());
    TapNode(s->GetPreButton());
    EXPECT_EQ(s->GetPage(), 2);
    // Page 2 starts at 40. Cells are 40 apart, so (433, 73) is column 4 of row 3, which is 40 + 3
    // * 5 + 4 = 59.
    EXPECT_EQ(s->GetBagPos({273, 193}), 40);
    EXPECT_EQ(s->GetBagPos({433, 73}), 59);
    // 20 right of the last column's centre is already outside, and so is 20 above the top row's
    // centre.
    EXPECT_EQ(s->GetBagPos({453, 100}), -1);
    EXPECT_EQ(s->GetBagPos({300, 213}), -1);
    TapNode(s->GetPreButton());
    EXPECT_TRUE(Shown(s->GetIcon(5))) << "entry 25 on page 1";
}

TEST_F(DragScene, ADragSwapsTwoEntriesWithItsTooltipAwayFromTheFinger) {
    EntryScene* s = Open();
    Finger().began(0, {273, 193});
    ASSERT_TRUE(Shown(s->GetDragIcon()));
    // The icon floats 40 above the finger, where the finger does not cover it.
    EXPECT_EQ(s->GetDragIcon()->position(), eng::Point(273, 233));
    ASSERT_NE(s->GetBoard(), nullptr);
    // Measured at the centre so that the check does not depend on the size of the board, which
    // follows its text.
    const auto centre = [](const CItemInfoBoard* board) {
        const eng::ColorLayer* panel = board->GetPanel();
        return eng::Point(panel->position().x + board->GetWidth() / 2, panel->position().y + board->GetHeight() / 2);
    };
    EXPECT_EQ(centre(s->GetBoard()), eng::Point(120, 160)) << "the finger is on the right half";
    Finger().moved(0, {200, 113});
    EXPECT_EQ(s->GetDragIcon()->position(), eng::Point(200, 153));
    EXPECT_EQ(centre(s->GetBoard()), eng::Point(360, 160));
    // The drop goes by the icon, not the finger: a finger at y 113 puts the icon at y 153, which
    // is row 1, column 2, entry 7.
    Finger().moved(0, {353, 113});  // the icon over entry 7
    Finger().ended(0, {353, 113});
    EXPECT_EQ(s->GetBoard(), nullptr);
    EXPECT_FALSE(Shown(s->GetDragIcon()));
    EXPECT_EQ(s->moves, (std::vector<std::pair<int, int>>{{0, 7}}));
    EXPECT_EQ(Save().items[0], 0);
    EXPECT_EQ(Save().items[7], 1);
    EXPECT_FALSE(Shown(s->GetIcon(0)));
    EXPECT_TRUE(Shown(s->GetIcon(7)));
}

// The icon's offset matters here too. A release at (280, 160) has the icon at (280, 200), still
// inside entry 0. In the last row the icon would end on entry 0, so a drag wrongly started from
// empty entry 2 would show up as a move.
TEST_F(DragScene, ReleasesThatDropNothing) {
    EntryScene* s = Open();
    const struct {
        const char* name;
        eng::Point from, to;
    } cases[] = {
        {"no movement", {273, 193}, {273, 193}},
        {"back onto its own entry", {273, 193}, {280, 160}},
        {"off the grid", {273, 193}, {100, 100}},
        {"from an empty entry", {353, 193}, {273, 153}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Finger().began(0, c.from);
        if (c.to != c.from) Finger().moved(0, c.to);
        Finger().ended(0, c.to);
        EXPECT_TRUE(s->moves.empty());
        EXPECT_EQ(s->GetBoard(), nullptr);
    }
    Finger().began(0, {273, 193});
    // A cancelled touch must clear the icon and the board just as a release does, but move
    // nothing.
    Finger().cancelled(0, {273, 193});
    EXPECT_EQ(s->GetBoard(), nullptr);
    EXPECT_FALSE(Shown(s->GetDragIcon()));
    EXPECT_EQ(Save().items[0], 1);
}

TEST_F(DragScene, CloseBackKeyAndMoneyNotices) {
    EntryScene* s = Open();
    Save().money.jewel = 40;
    CGData::Instance().ToggleMoneyBag();
    EXPECT_EQ(s->GetJewelLabel()->string(), "40");
    // The back key and the close button each ask for the map, so two codes are expected.
    EXPECT_TRUE(eng::KeyDispatcher::shared().keyDown(eng::KeyBack));
    Tap(20, 295);
    EXPECT_EQ(owner.codes, (std::vector<int>{SCENE_MAP, SCENE_MAP}));
}

}  // namespace
