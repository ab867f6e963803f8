/*
 * Exercises the pop-up that surrounds a map cell with clickable items and a range circle. The
 * CProperty handle puts its layer on the scene, gives added items neighbouring slots and takes the
 * layer off when it is deleted; a tap closes the layer earlier while the handle lives on.
 * FoundGrid numbers the cells around the centre, and GridOffsets turns a slot back into a cell.
 * The touch tests check which item is clicked and whether the touch goes on below, while the
 * circle is read from the recorded draw calls after a frame has been stepped.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "SoldierFixture.h"
#include "battlescene/CProperty.h"
#include "battlescene/CPropertyItem.h"
#include "battlescene/CPropertyLayer.h"
#include "core/TouchHelper.h"
#include "engine/DrawRecord.h"
#include "engine/TouchDispatcher.h"
#include "support/TouchBelow.h"

namespace {

// Counts the clicks of an item.
struct Clicks {
    int count = 0;
    void Hit() { ++count; }
};
using Callback = fund::BindMember0<Clicks, void (Clicks::*)()>;
using PopupItem = CPropertyItem<Callback>;

const eng::Color4 kBlue{0, 64, 192, 128};

class Popup : public SoldierTest {
protected:
    void TearDown() override {
        // The touch offset is global state. Without this reset, the scroll set by one test would
        // shift the cells in the next.
        TouchHelper::SetOffset({0, 0});
        SoldierTest::TearDown();
    }
    // A pop-up of range 2 on the cell with the items, "sell" first.
    std::unique_ptr<CProperty> Open(Globaldef::Point cell, int items = 2, float range = 2) {
        std::unique_ptr<CProperty> popup(new CProperty(cell, range, kBlue));
        for (int i = 0; i < items; ++i) {
            // The item needs the pop-up's batch node, so the pop-up comes first. Each callback
            // points into clicks, which has room for three items.
            auto* item = new PopupItem(popup->GetSpriteBatchNode(), i == 0 ? "sell" : "levelup", 2, Callback(&clicks[i], &Clicks::Hit));
            EXPECT_TRUE(popup->AddItem(fund::stshared_ptr<CItem>(item)));
        }
        return popup;
    }
    static std::vector<int> Slots(const CProperty& popup) {
        std::vector<int> slots;
        for (const auto& placed : popup.GetLayer()->GetItems()) slots.push_back(placed.slot);
        return slots;
    }
    static bool IsOpen(const CProperty& popup) { return popup.GetLayer()->parent() != nullptr; }

    Clicks clicks[3];
};

TEST(FoundGrid, NumbersTheSquareSpiralClockwiseFromTheLeft) {
    // Each row is dx, dy, ring limit and expected slot, with dy growing upwards. Ring r starts at
    // (-r, 1 - r) with slot (2r - 1) squared and ends at (-r, -r): ring 2 runs from 9 at (-2, -1)
    // to 24 at (-2, -2). A cell beyond the limit gives -1, and so does a negative limit.
    const std::vector<std::tuple<int, int, int, int>> cases = {
        {0, 0, 0, 0},    {1, 0, 0, -1},   {0, 0, 3, 0},     {-1, 0, 1, 1},   {-1, 1, 1, 2},   {0, 1, 1, 3},
        {1, 1, 1, 4},    {1, 0, 1, 5},    {1, -1, 1, 6},    {0, -1, 1, 7},   {-1, -1, 1, 8},  {-2, -1, 2, 9},
        {-2, 0, 2, 10},  {-2, 1, 2, 11},  {-2, 2, 2, 12},   {-1, 2, 2, 13},  {0, 2, 2, 14},   {1, 2, 2, 15},
        {2, 2, 2, 16},   {2, 1, 2, 17},   {2, 0, 2, 18},    {2, -1, 2, 19},  {2, -2, 2, 20},  {1, -2, 2, 21},
        {0, -2, 2, 22},  {-1, -2, 2, 23}, {-2, -2, 2, 24},  {-3, -2, 3, 25}, {3, 3, 3, 36},   {-3, -3, 3, 48},
        {2, 0, 1, -1},   {0, 4, 3, -1},   {1, 1, -2, -1},
    };
    for (const auto& [dx, dy, rings, slot] : cases)
        EXPECT_EQ(CPropertyLayer::FoundGrid(dx, dy, rings), slot) << dx << "," << dy << " in " << rings;
}

TEST(GridOffsets, EachSlotIsDrawnOnTheCellThatFoundGridNumbersIt) {
    for (int slot = 0; slot < 9; ++slot) {
        const Globaldef::Point o = GridOffsets[slot];
        // GridOffsets counts y downwards while FoundGrid counts it upwards, hence the sign change.
        EXPECT_EQ(CPropertyLayer::FoundGrid(o.x, -o.y, 1), slot);
    }
}

TEST_F(Popup, TwoItemsTakeTheSidesAndMoveAwayFromTheScreensEdges) {
    struct Case {
        Globaldef::Point cell;
        std::vector<int> slots;
    };
    // Away from the edges the first item goes left (1) and the second right (5). At the right edge
    // the second goes below (7), or above (3) in the bottom row. At the left edge the pair is
    // above and right, and in the top row right and below.
    const std::vector<Case> cases = {
        {{5, 4}, {1, 5}},  {{0, 4}, {3, 5}},  {{11, 4}, {1, 7}}, {{5, 0}, {1, 5}}, {{5, 7}, {1, 5}},
        {{0, 0}, {3, 5}},  {{0, 7}, {5, 7}},  {{11, 0}, {1, 3}}, {{11, 7}, {1, 7}},
    };
    for (const Case& c : cases) {
        auto popup = Open(c.cell);
        EXPECT_EQ(Slots(*popup), c.slots) << c.cell.x << "," << c.cell.y;
    }
}

TEST_F(Popup, TheEdgeRulesFollowTheScrolledScreen) {
    // Scrolled by 40 points, map column 1 takes screen column 0, so its slots match those of cell
    // (0, 4) and its centre moves from x 60 to 20.
    TouchHelper::SetOffset({-40, 0});
    auto popup = Open({1, 4});  // on the screen's first column
    EXPECT_EQ(Slots(*popup), (std::vector<int>{3, 5}));
    EXPECT_EQ(popup->GetLayer()->position(), eng::Point(20, 180));
}

TEST_F(Popup, ItemsSitOnTheirNeighbourCellsWithTheirValuesUnderThem) {
    auto popup = Open({5, 4});
    const auto& items = popup->GetLayer()->GetItems();
    auto* sell = static_cast<PopupItem*>(items[0].item.get());
    auto* levelUp = static_cast<PopupItem*>(items[1].item.get());
    EXPECT_EQ(sell->GetSprite()->position(), eng::Point(-40, 0));
    EXPECT_EQ(levelUp->GetSprite()->position(), eng::Point(40, 0));
    sell->SetValue("25i");
    ASSERT_NE(sell->GetValueLabel(), nullptr);
    EXPECT_EQ(sell->GetValueLabel()->string(), "25i");
    EXPECT_EQ(sell->GetValueLabel()->position(), eng::Point(-40 - 10, -40));
    // The label is a child of the layer, so moving the pop-up carries it along and leaves its
    // local position alone.
    EXPECT_EQ(sell->GetValueLabel()->parent(), popup->GetLayer());
    popup->SetPos({6, 4});  // the value keeps its place under the item
    EXPECT_EQ(sell->GetValueLabel()->position(), eng::Point(-40 - 10, -40));
    EXPECT_EQ(popup->GetLayer()->position(), eng::Point(260, 180));
}

TEST_F(Popup, AFourthItemIsRefusedAndOneWithoutAFreeNeighbourKeepsSlotZero) {
    auto popup = Open({0, 0}, 3);
    // Left and below are off the map here, and the free diagonal cell is not used, so the third
    // item stays on slot 0.
    EXPECT_EQ(Slots(*popup), (std::vector<int>{3, 5, 0}));
    EXPECT_EQ(popup->GetLayer()->GetItems()[2].item->GetSprite()->position(), eng::Point(20, 20));
    EXPECT_FALSE(popup->AddItem(fund::stshared_ptr<CItem>(new PopupItem(popup->GetSpriteBatchNode(), "sell", 1, Callback(&clicks[0], &Clicks::Hit)))));
    EXPECT_EQ(popup->GetLayer()->GetItems().size(), 3u);
}

TEST_F(Popup, TheCircleIsDrawnWithTheStateSwitchedAroundIt) {
    auto popup = Open({5, 4});
    Step(1);
    std::vector<eng::DrawCall> calls;
    // Other nodes may draw in the same frame, so the layer's own calls are picked out: three
    // switches off, colour, circle, three switches on.
    for (const auto& call : eng::DrawRecord::shared().calls())
        if (call.node == popup->GetLayer()) calls.push_back(call);
    ASSERT_EQ(calls.size(), 8u);
    const eng::DrawOp switches[] = {eng::DrawOp::Texture2D, eng::DrawOp::ColorArray, eng::DrawOp::TexCoordArray};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(calls[i].op, switches[i]);
        EXPECT_FALSE(calls[i].on);
        EXPECT_EQ(calls[5 + i].op, switches[i]);
        EXPECT_TRUE(calls[5 + i].on);
    }
    EXPECT_EQ(calls[3].op, eng::DrawOp::Color);
    EXPECT_EQ(calls[3].color, kBlue);
    const eng::DrawCall& circle = calls[4];
    EXPECT_EQ(circle.op, eng::DrawOp::Circle);
    EXPECT_EQ(circle.centre, eng::Point(0, 0));
    EXPECT_EQ(circle.worldCentre, eng::Point(220, 180));
    EXPECT_FLOAT_EQ(circle.radius, static_cast<float>((2.0 + 0.3) * 40));
    EXPECT_FLOAT_EQ(circle.angle, 3.14f);
    EXPECT_EQ(circle.segments, 400);
    EXPECT_FALSE(circle.lineToCentre);
}

// The range is widened in double precision: at 2.4 a float 0.3 would draw 108.000008.
TEST_F(Popup, TheCirclesRadiusIsTheRangeAndThreeTenthsInDoublePrecision) {
    const struct {
        float range, radius;
    } cases[] = {{2.4f, 108.0f}, {2.0f, 92.0f}, {0.5f, 32.0f}, {0.0f, 12.0f}};
    auto popup = Open({5, 4}, 0);
    for (const auto& c : cases) {
        popup->SetRange(c.range);
        Step(1);
        const auto circles = eng::DrawRecord::shared().circles();
        ASSERT_EQ(circles.size(), 1u);
        // Compared exactly, because EXPECT_FLOAT_EQ allows four steps of rounding and would accept
        // 108.000008 for 108.
        EXPECT_EQ(circles[0].radius, c.radius) << c.range;
    }
}

TEST_F(Popup, RecolouringKeepsTheAlphaAndResizingRedrawsTheCircle) {
    auto popup = Open({5, 4}, 0);
    popup->setColor({192, 64, 0});
    popup->SetRange(0.5f);
    Step(1);
    const auto circles = eng::DrawRecord::shared().circles();
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_FLOAT_EQ(circles[0].radius, static_cast<float>((0.5 + 0.3) * 40));
    EXPECT_EQ(popup->GetLayer()->GetColour(), eng::Color4(192, 64, 0, 128));
}

TEST_F(Popup, ATapInsideTheSquareIsTakenAndClosesWithoutAClick) {
    TouchBelow below;
    auto popup = Open({5, 4});
    touches.tap(At({7, 4}));  // two cells right: inside, on no item
    EXPECT_EQ(below.seen, 0);
    EXPECT_FALSE(IsOpen(*popup));
    EXPECT_TRUE(popup->GetLayer()->GetItems().empty());
    EXPECT_EQ(clicks[0].count + clicks[1].count, 0);
}

TEST_F(Popup, ATouchOutsideTheSquareClosesAtOnceAndGoesOnBelow) {
    TouchBelow below;
    auto popup = Open({5, 4});
    // Three cells away is outside range 2. The layer goes on the press itself, so the release
    // finds nothing to click.
    touches.began(0, At({8, 4}));
    EXPECT_FALSE(IsOpen(*popup));
    EXPECT_EQ(below.seen, 1);
    touches.ended(0, At({8, 4}));
    EXPECT_EQ(clicks[0].count + clicks[1].count, 0);
}

TEST_F(Popup, ATapOnAnItemClicksItOnlyInItsFirstState) {
    auto popup = Open({5, 4});
    // Index 0 is the state that accepts a click; with index 1 the tap just closes the pop-up.
    popup->GetLayer()->GetItems()[1].item->SetIndex(1);
    touches.tap(At({6, 4}));  // "levelup", not affordable
    EXPECT_EQ(clicks[1].count, 0);
    EXPECT_FALSE(IsOpen(*popup));
    auto again = Open({5, 4});
    // The cell under the finger on release decides the click, not the one first pressed.
    touches.began(0, At({5, 4}));
    touches.ended(0, At({4, 4}));  // the finger lifts on "sell"
    EXPECT_EQ(clicks[0].count, 1);
    EXPECT_FALSE(IsOpen(*again));
}

TEST_F(Popup, AShortRangeStillLeavesTheNeighbourCellsClickable) {
    TouchBelow below;
    // Range 0.5 would not reach a neighbour, so the touch square keeps at least one cell on each
    // side: (6, 5) is in, (7, 4) is out.
    auto popup = Open({5, 4}, 2, 0.5f);
    EXPECT_TRUE(popup->GetLayer()->IsTouchIn({6, 5}));
    EXPECT_FALSE(popup->GetLayer()->IsTouchIn({7, 4}));
    touches.tap(At({4, 4}));
    EXPECT_EQ(clicks[0].count, 1);
    EXPECT_EQ(below.seen, 0);
}

TEST_F(Popup, DeletingTheHandleTakesTheLayerOffTheScene) {
    auto popup = Open({5, 4});
    // This extra reference keeps the layer alive after the handle is gone, so its state can still
    // be read.
    eng::Ref<CPropertyLayer> layerOf(popup->GetLayer());
    EXPECT_EQ(layerOf->parent(), scene);
    EXPECT_EQ(layerOf->zOrder(), 2);
    EXPECT_TRUE(eng::TouchDispatcher::shared().hasDelegate(layerOf.get()));
    popup.reset();
    EXPECT_EQ(layerOf->parent(), nullptr);
    EXPECT_FALSE(eng::TouchDispatcher::shared().hasDelegate(layerOf.get()));
    EXPECT_TRUE(layerOf->GetItems().empty());
}

}  // namespace
