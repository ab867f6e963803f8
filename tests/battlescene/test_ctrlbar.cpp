/*
 * Drives a control bar with touches at design points and checks which item answers. The bar lays
 * its items on consecutive map cells of 40 by 40, finds the item under the touch when it begins,
 * and sends the later phases to that item until the touch ends, is cancelled, or the item is
 * removed. Probe items write what reaches them into one shared log, so order and silence can both
 * be compared. The last test puts state buttons on the bar and records the states they report.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battlescene/CCtrlBar.h"
#include "battlescene/CDButton.h"
#include "core/CFrameMgr.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/TouchDriver.h"
#include "support/EngineTest.h"
#include "util/BindMember.h"

namespace {

// A touch at a design point.
struct At {
    // The driver's conversion turns the design point into the view coordinates a touch is built
    // from, so the tests can think in cells of 40.
    At(float x, float y) : touch(0, eng::TouchDriver::toView({x, y})) {}
    eng::Touch touch;
    eng::Event event;
};

// An item that records the phases it receives and claims touches when told to.
class Probe : public CItem {
public:
    // Two states of the picture name "probe" need probe1.png and probe2.png, which SetUp adds
    // before an item is built.
    Probe(eng::Node* father, std::vector<std::string>* log, const std::string& name, bool claims = true)
        : CItem(father, "probe", 2), m_log(log), m_name(name), m_claims(claims) {}
    bool touchBegan(eng::Touch*, eng::Event*) override {
        m_log->push_back(m_name + " began");
        // The answer decides whether the bar keeps this item as the active one.
        return m_claims;
    }
    void touchMoved(eng::Touch*, eng::Event*) override { m_log->push_back(m_name + " moved"); }
    void touchEnded(eng::Touch*, eng::Event*) override { m_log->push_back(m_name + " ended"); }
    void touchCancelled(eng::Touch*, eng::Event*) override { m_log->push_back(m_name + " cancelled"); }
    void tick(float) override { m_log->push_back(m_name + " tick"); }

private:
    std::vector<std::string>* m_log;
    std::string m_name;
    bool m_claims;
};

class CtrlBarTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AddFrame("probe1.png");
        AddFrame("probe2.png");
    }
    fund::stshared_ptr<CItem> Item(const std::string& name, bool claims = true) {
        return fund::stshared_ptr<CItem>(new Probe(scene.get(), &log, name, claims));
    }
    static eng::Point CentreOf(const CCtrlBar& bar, int i) { return bar.GetItem(i)->GetSprite()->position(); }

    eng::Ref<eng::Scene> scene = eng::Scene::create();
    std::vector<std::string> log;
};

TEST_F(CtrlBarTest, ItemsSitOnConsecutiveCellsAlongTheBar) {
    // The flag picks the direction: true counts the cells along x, false along y.
    CCtrlBar row(1, true), column(1, false);
    row.SetMapPos({9, 0});
    column.SetMapPos({11, 2});
    for (const char* name : {"a", "b", "c"}) {
        row.AddItem(Item(name));
        // AddItem returns the new count, so both bars have to agree after each name.
        EXPECT_EQ(column.AddItem(Item(name)), row.GetCount());
    }
    // Index 2 of a row starting at cell 9 is on cell 11, and its centre is 11 * 40 + 20 = 460.
    EXPECT_EQ(CentreOf(row, 2), eng::Point(11 * 40 + 20, 20));
    EXPECT_EQ(CentreOf(column, 2), eng::Point(11 * 40 + 20, 4 * 40 + 20));
    EXPECT_EQ(row.GetItem(0)->GetSprite()->zOrder(), 1);

    // Removing an item moves the later ones back; a bad index or a stranger changes nothing.
    EXPECT_EQ(row.DelItem(0), 2);
    // With "a" gone, "b" takes over cell 9, whose centre is at 380.
    EXPECT_EQ(CentreOf(row, 0), eng::Point(9 * 40 + 20, 20));
    // Two items are left, so index 2 is just past the end.
    EXPECT_EQ(row.DelItem(2), 2);
    EXPECT_EQ(row.DelItem(-1), 2);
    EXPECT_EQ(row.DelItem(Item("stranger")), 2);
    EXPECT_EQ(row.DelItem(fund::stshared_ptr<CItem>()), 2);

    row.SetMapPos({0, 0});
    EXPECT_EQ(CentreOf(row, 1), eng::Point(60, 20));
    // Moved by hand to (1, 1), so that a new layout would show by putting the item back at (60,
    // 20).
    row.GetItem(1)->setPosition({1, 1});
    row.SetMapPos({0, 0});  // the same cell: nothing moves
    EXPECT_EQ(CentreOf(row, 1), eng::Point(1, 1));

    // The row now covers cells 0 and 1 of row 0, while the column still covers (11, 2) to (11, 4).
    EXPECT_TRUE(row.IsIn({1, 0}));
    EXPECT_FALSE(row.IsIn({2, 0}));
    EXPECT_FALSE(row.IsIn({0, 1}));
    EXPECT_TRUE(column.IsIn({11, 4}));
    EXPECT_FALSE(column.IsIn({10, 2}));
}

TEST_F(CtrlBarTest, TouchGoesToTheItemUnderItsScreenCellUntilItEnds) {
    CCtrlBar bar(1, true);
    bar.AddItem(Item("close"));
    bar.AddItem(Item("refuses", false));
    bar.AddItem(Item("drag"));

    // Right of the last item, on another row, or an item that refuses: not taken, no active item.
    struct {
        float x, y;
        bool taken;
    } cases[] = {{125, 20, false}, {20, 41, false}, {60, 20, false}, {119, 39, true}};
    // The bar starts at cell (0, 0) and covers x from 0 to 119. So 125 falls on cell 3, y 41 on
    // row 1, 60 on the refusing item, and (119, 39) on the last corner of "drag".
    for (const auto& c : cases) {
        At at(c.x, c.y);
        EXPECT_EQ(bar.touchBegan(&at.touch, &at.event), c.taken) << c.x << "," << c.y;
        EXPECT_EQ(bar.IsMyTouchEvent(), c.taken) << c.x << "," << c.y;
    }
    At elsewhere(300, 300);  // the item follows the touch wherever the finger goes
    bar.touchMoved(&elsewhere.touch, &elsewhere.event);
    bar.touchEnded(&elsewhere.touch, &elsewhere.event);
    EXPECT_EQ(bar.GetActive(), nullptr);
    // The touch is over, so these two calls find no active item and add nothing to the log.
    bar.touchMoved(&elsewhere.touch, &elsewhere.event);
    bar.touchCancelled(&elsewhere.touch, &elsewhere.event);
    EXPECT_EQ(log, (std::vector<std::string>{"refuses began", "drag began", "drag moved", "drag ended"}));

    log.clear();
    At first(5, 5);
    ASSERT_TRUE(bar.touchBegan(&first.touch, &first.event));
    bar.touchCancelled(&first.touch, &first.event);
    // A tick needs no touch: it reaches the three items in bar order.
    bar.tick(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"close began", "close cancelled", "close tick", "refuses tick",
                                             "drag tick"}));
}

TEST_F(CtrlBarTest, RemovingTheActiveItemOrClearingForgetsTheTouch) {
    CCtrlBar bar(1, true);
    // The test keeps its own pointer, so the item outlives its removal and can be added again.
    fund::stshared_ptr<CItem> drag = Item("drag");
    bar.AddItem(Item("close"));
    bar.AddItem(drag);
    At at(50, 10);
    ASSERT_TRUE(bar.touchBegan(&at.touch, &at.event));
    bar.DelItem(drag);
    EXPECT_FALSE(bar.IsMyTouchEvent());
    bar.touchEnded(&at.touch, &at.event);
    EXPECT_EQ(log, (std::vector<std::string>{"drag began"}));

    bar.AddItem(drag);
    ASSERT_TRUE(bar.touchBegan(&at.touch, &at.event));
    bar.Clear();
    EXPECT_EQ(bar.GetCount(), 0);
    EXPECT_FALSE(bar.IsMyTouchEvent());
    // A count of 1 means the bar has dropped both its entry in the list and its active item.
    EXPECT_EQ(drag.use_count(), 1);
}

TEST_F(CtrlBarTest, SetItemIndexOnlyReachesExistingItems) {
    CCtrlBar bar(1, true);
    bar.AddItem(Item("a"));
    // This is the one call of the four that takes effect: item 0 exists and has the states 0 and
    // 1.
    bar.SetItemIndex(0, 1);
    bar.SetItemIndex(1, 1);
    bar.SetItemIndex(-1, 1);
    bar.SetItemIndex(0, 5);  // not a state of the item
    EXPECT_EQ(bar.GetItem(0)->GetIndex(), 1);
}

// Records the states a button reports.
struct Clicks {
    void OnClick(int state) { states.push_back(state); }
    std::vector<int> states;
};
using Button = CDButton<fund::BindMember0<Clicks, void (Clicks::*)(int)>>;

TEST_F(CtrlBarTest, StateButtonsReportTheirNextStateWhenLiftedOnTheirCell) {
    AddFrame("t_close1.png");
    AddFrame("t_run1.png");
    AddFrame("t_run2.png");
    Clicks close, run;
    CCtrlBar bar(1, true);
    bar.AddItem(fund::stshared_ptr<CItem>(new Button(scene.get(), "t_close", 1, {&close, &Clicks::OnClick})));
    bar.AddItem(fund::stshared_ptr<CItem>(new Button(scene.get(), "t_run", 2, {&run, &Clicks::OnClick})));
    // A failed assertion leaves just this lambda, and the test goes on with the next press.
    auto press = [&](eng::Point down, eng::Point up) {
        At a(down.x, down.y), b(up.x, up.y);
        ASSERT_TRUE(bar.touchBegan(&a.touch, &a.event));
        bar.touchMoved(&b.touch, &b.event);
        bar.touchEnded(&b.touch, &b.event);
    };
    // Both points lie on cell 0. With a single state the next state is 0 again.
    for (int i = 0; i < 3; ++i) press({20, 20}, {39, 1});
    // Cell 1 spans x from 40 to 79. From state 0 the three lifts report 1, 0 and 1.
    for (int i = 0; i < 3; ++i) press({60, 20}, {45, 30});
    press({60, 20}, {100, 20});  // lifted on the neighbouring cell: nothing
    EXPECT_EQ(close.states, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(run.states, (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(bar.GetItem(1)->GetIndex(), 1);
    // File names count the states from 1 and frame lists from 0, so state 1 shows t_run2.png.
    EXPECT_EQ(bar.GetItem(1)->GetSprite()->displayFrame(), CFrameMgr::Instance().GetFrames("t_run")->get(1));
}

}  // namespace
