/*
 * Drives the drag buttons with hand-made touches and checks their price label, ghost, range circle
 * and drops. Began, Moved and Ended pass a touch to the button, which asks Target through the
 * Accept binding whenever the hovered cell changes and reports a valid lift through the Drop
 * binding. Target records both, so the tests can count questions as well as drops. Whether a
 * button can be paid for is refreshed in its tick, so a change of money needs a tick before it
 * shows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battlescene/CDragButton.h"
#include "battlescene/CPropertyLayer.h"
#include "core/CFrameMgr.h"
#include "engine/AtlasLabel.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/TouchDriver.h"
#include "state/CGData.h"
#include "support/RouterTest.h"
#include "util/BindMember.h"

namespace {

// The layer's side of a drag: which cells accept the drop, the cells asked and the drops made.
struct Target {
    // Records each question before answering it, so the size of `asked` tells whether a move
    // caused a new test.
    bool Accepts(const Globaldef::Point& cell) {
        asked.push_back(cell);
        return !(cell.x == refused.x && cell.y == refused.y);
    }
    void OnDrop(int type, const Globaldef::Point& cell) { drops.push_back({type, cell}); }

    struct Drop {
        int type;
        Globaldef::Point cell;
    };
    // No drag here reaches (-5, -5), so every cell is accepted until a test names another one.
    Globaldef::Point refused{-5, -5};
    std::vector<Globaldef::Point> asked;
    std::vector<Drop> drops;
};

// A spell-like info: a fixed range, payable while `payable`.
struct Spell {
    float GetRange() const { return 1.5f; }
    // The index is also the frame shown: 0 while payable, 1 when not.
    int GetShowIndex() const { return *payable ? 0 : 1; }
    std::string GetShowInfo() const { return "12.5"; }
    // A pointer, so a test can change the answer after the info was handed to the button. The flag
    // has to outlive the button.
    const bool* payable;
};

using Drop = fund::BindMember1<Target, void (Target::*)(int, const Globaldef::Point&), int>;
using Accept = fund::BindMemberRet0<Target, bool (Target::*)(const Globaldef::Point&), bool>;
using SoliderButton = CDragButton<Drop, Globaldef::SoliderInfo, Accept>;
using SpellButton = CDragButton<Drop, Spell, Accept>;

bool Same(const Globaldef::Point& a, const Globaldef::Point& b) { return a.x == b.x && a.y == b.y; }

// On the router's fixture: the range circle asks the router for the running scene, and the router
// built first in this program reads the game's tables from the assets.
class DragButtonTest : public RouterTest {
protected:
    void SetUp() override {
        RouterTest::SetUp();
        CGData::Instance().Reset();
        TouchHelper::SetOffset({0, 0});
        // Added before any button is built, since buttons look their frames up by name. "t_gun"
        // gets character frames as well, while "t_spell" has just its two states, which the ghost
        // test at the end relies on.
        for (const char* frame : {"t_gun1.png", "t_gun2.png", "t_gun_l_1.png", "t_gun_d_1.png", "t_spell1.png",
                                  "t_spell2.png"})
            AddFrame(frame);
        eng::Director::shared().runWithScene(scene.get());
        Step();
        // With a price of 50 and 100 in money, a soldier is payable unless a test lowers the
        // money.
        info.price = 50;
        info.range = 2.5f;
        CGData::Instance().SetMoney(100);
    }
    void TearDown() override {
        CGData::Instance().Reset();
        TouchHelper::SetOffset({0, 0});
        RouterTest::TearDown();
    }
    // The caller owns the button. The 3 bound into Drop comes back as the type of each drop.
    SoliderButton* Soldier() {
        auto* button = new SoliderButton(scene.get(), "t_gun", 2, 3, Drop(&target, &Target::OnDrop, 3), info,
                                         Accept(&target, &Target::Accepts), false);
        // Cell (3, 0) covers x 120 to 160 and y 0 to 40 when the map is not scrolled, so the
        // touches at (130, 20) begin on the button.
        button->SetMapPos({3, 0});
        return button;
    }
    // Touch phases at design points, as the bar forwards them.
    static bool Began(CItem& item, float x, float y) {
        // Touches carry view coordinates, so the design point is converted first.
        eng::Touch touch(0, eng::TouchDriver::toView({x, y}));
        eng::Event event;
        return item.touchBegan(&touch, &event);
    }
    static void Moved(CItem& item, float x, float y) {
        eng::Touch touch(0, eng::TouchDriver::toView({x, y}));
        eng::Event event;
        item.touchMoved(&touch, &event);
    }
    static void Ended(CItem& item, float x, float y) {
        eng::Touch touch(0, eng::TouchDriver::toView({x, y}));
        eng::Event event;
        item.touchEnded(&touch, &event);
    }

    eng::Ref<eng::Scene> scene = eng::Scene::create();
    Globaldef::SoliderInfo info;
    // Lives in the fixture and so outlasts the buttons local to each test, whose bindings point at
    // it.
    Target target;
};

TEST_F(DragButtonTest, ShowsItsPriceUnderItAndItsStateByTheMoney) {
    std::unique_ptr<SoliderButton> button(Soldier());
    eng::AtlasLabel* price = button->GetPriceLabel();
    EXPECT_EQ(price->string(), "50");
    EXPECT_EQ(price->parent(), scene.get());
    EXPECT_EQ(price->zOrder(), 4);
    // An anchor height of 1.4 puts the top of the text 0.4 of its height below the label's
    // position, which is the centre of the button.
    EXPECT_EQ(price->anchorPoint(), eng::Point(0.5f, 1.4f));
    EXPECT_EQ(price->position(), eng::Point(140, 20));
    EXPECT_EQ(button->GetGhost()->zOrder(), 3);
    EXPECT_FALSE(button->GetGhost()->isVisible());
    EXPECT_EQ(button->GetGhost()->displayFrame(), CFrameMgr::Instance().GetCharFrames("t_gun")->down->get(0));

    // One short of the price. SetMoney alone does not change the button; the tick does.
    CGData::Instance().SetMoney(49);
    button->tick(0);
    EXPECT_EQ(button->GetIndex(), 1);
    EXPECT_EQ(button->GetSprite()->displayFrame(), CFrameMgr::Instance().GetFrames("t_gun")->get(1));
    // Not payable: the touch is refused, no circle and no ghost.
    EXPECT_FALSE(Began(*button, 130, 20));
    EXPECT_EQ(button->GetCircle(), nullptr);
    EXPECT_FALSE(button->GetGhost()->isVisible());
    EXPECT_TRUE(target.asked.empty());
    // Exactly the price is enough.
    CGData::Instance().SetMoney(50);
    button->tick(0);
    EXPECT_EQ(button->GetIndex(), 0);
    EXPECT_EQ(price->string(), "50") << "the price is never refreshed";
}

TEST_F(DragButtonTest, GhostAndCircleFollowTheCellOneRowAboveTheFinger) {
    std::unique_ptr<SoliderButton> button(Soldier());
    // Scrolls the map up by 30, so the finger's row is (y - 30) / 40 rounded down. For y = 20 that
    // is -0.25, hence row -1; rounding towards zero would give row 0 and shift the drag by one.
    TouchHelper::SetOffset({0, 30});
    target.refused = {3, 2};
    // The finger at (130, 20) lies on map cell (3, -1): the drag works on (3, 0).
    ASSERT_TRUE(Began(*button, 130, 20));
    ASSERT_NE(button->GetCircle(), nullptr);
    CPropertyLayer* circle = button->GetCircle()->GetLayer();
    EXPECT_TRUE(Same(button->GetDropCell(), {3, 0}));
    EXPECT_TRUE(Same(circle->GetCell(), {3, 0}));
    EXPECT_EQ(circle->GetRange(), 2.5f);
    EXPECT_EQ(circle->GetColour(), eng::Color4(0, 64, 192, 128));
    EXPECT_TRUE(button->GetGhost()->isVisible());
    // The ghost sits at the cell's centre plus the offset: y = 0 * 40 + 20 + 30 = 50.
    EXPECT_EQ(button->GetGhost()->position(), eng::Point(140, 50));

    Moved(*button, 139, 29);  // the same cell: no new test
    EXPECT_EQ(target.asked.size(), 1u);
    // (71 - 30) / 40 is just above 1, so the finger is in row 1 and the drag in row 2.
    Moved(*button, 139, 71);  // map cell (3, 1), so (3, 2), which refuses
    EXPECT_TRUE(Same(button->GetDropCell(), {3, 2}));
    EXPECT_EQ(button->GetGhost()->position(), eng::Point(140, 130));
    EXPECT_EQ(circle->GetColour(), eng::Color4(192, 64, 0, 128));
    EXPECT_EQ(button->GetCircleColour(), eng::Color3(192, 64, 0));
    // x = 181 lies in column 4, so the drag moves on to (4, 2), which accepts and brings the first
    // colour back.
    Moved(*button, 181, 71);
    EXPECT_EQ(circle->GetColour(), eng::Color4(0, 64, 192, 128));
    // One question for each of (3, 0), (3, 2) and (4, 2).
    EXPECT_EQ(target.asked.size(), 3u);

    Ended(*button, 181, 71);
    EXPECT_EQ(button->GetCircle(), nullptr);
    EXPECT_FALSE(button->GetGhost()->isVisible());
    ASSERT_EQ(target.drops.size(), 1u);
    EXPECT_EQ(target.drops[0].type, 3);
    EXPECT_TRUE(Same(target.drops[0].cell, {4, 2}));
}

TEST_F(DragButtonTest, DropsOnTheLastHoveredCellOnlyWhenLiftedInsideTheScreen) {
    std::unique_ptr<SoliderButton> button(Soldier());
    // On the 480 by 320 screen, a lift 1 point from an edge counts as outside and one 2 points
    // away as inside.
    struct {
        float x, y;
        bool dropped;
    } lifts[] = {{1, 100, false}, {479, 100, false}, {200, 1, false}, {200, 319, false},
                 {2, 2, true},     {478, 318, true},  {200, 20, true}};  // over the bottom row: still the hovered cell
    for (const auto& lift : lifts) {
        target.drops.clear();
        ASSERT_TRUE(Began(*button, 130, 20));
        Moved(*button, 250, 150);  // hovers (6, 4)
        // The lift does not choose a new cell: (2, 2) lies over another part of the map, yet the
        // drop still goes to (6, 4).
        Ended(*button, lift.x, lift.y);
        EXPECT_EQ(target.drops.size(), lift.dropped ? 1u : 0u) << lift.x << "," << lift.y;
        if (lift.dropped) {
            EXPECT_TRUE(Same(target.drops[0].cell, {6, 4})) << lift.x << "," << lift.y;
        }
    }
    // A hovered cell that refuses drops nothing; a cancelled drag drops nothing.
    target.refused = {6, 4};
    target.drops.clear();
    ASSERT_TRUE(Began(*button, 130, 20));
    Moved(*button, 250, 150);
    Ended(*button, 250, 150);
    ASSERT_TRUE(Began(*button, 130, 20));
    eng::Touch touch(0, eng::TouchDriver::toView({300, 150}));
    eng::Event event;
    // The drag began over (3, 1), which accepts, so it is the cancel and not a refusal that keeps
    // the list empty.
    button->touchCancelled(&touch, &event);
    EXPECT_EQ(button->GetCircle(), nullptr);
    EXPECT_TRUE(target.drops.empty());
}

TEST_F(DragButtonTest, OnlyTheSoldiersCircleTakesTheHighlandBonus) {
    MapData map;
    map.width = 12;
    map.height = 8;
    // 12 * 8 = 96 cells, all 0 but the one set next.
    map.cells.assign(96, 0);
    map.cells[map.GetPos({5, 3})] = 3;  // a highland cell
    CGData::Instance().SetMapData(map);
    Item bonus;
    bonus.highland_range.value = 1;
    CGData::Instance().SetItem(bonus);

    // Declared before the spell button, which reads it through a pointer, so it is destroyed after
    // it.
    bool payable = true;
    SpellButton spell(scene.get(), "t_spell", 2, 7, Drop(&target, &Target::OnDrop, 7), Spell{&payable},
                      Accept(&target, &Target::Accepts), true);
    std::unique_ptr<SoliderButton> soldier(Soldier());
    // The two buttons are different template types and share only the CItem base. Both drags are
    // left open at once.
    for (CItem* button : {static_cast<CItem*>(&spell), static_cast<CItem*>(soldier.get())}) {
        ASSERT_TRUE(Began(*button, 210, 90));  // (5, 3), one row above the finger's (5, 2)
    }
    EXPECT_EQ(spell.GetCircle()->GetLayer()->GetRange(), 1.5f);
    // 2.5 of its own plus the bonus of 1. The spell on the same cell keeps its 1.5.
    EXPECT_EQ(soldier->GetCircle()->GetLayer()->GetRange(), 3.5f);
    // Moves to (6, 3), an ordinary cell: the bonus depends on the hovered cell and is lost on
    // leaving the highland.
    Moved(*soldier, 250, 90);
    EXPECT_EQ(soldier->GetCircle()->GetLayer()->GetRange(), 2.5f);
    EXPECT_EQ(spell.GetPriceLabel()->string(), "12.5");
    // A button without character frames shows its own first frame as the ghost.
    EXPECT_EQ(spell.GetGhost()->displayFrame(), CFrameMgr::Instance().GetFrames("t_spell")->get(0));
    payable = false;
    spell.tick(0);
    // Closes the spell's drag first, so the refusal that follows comes from the unpaid state and
    // not from a drag still running.
    Ended(spell, 250, 150);
    EXPECT_FALSE(Began(spell, 130, 20));
    EXPECT_EQ(soldier->GetCircle() != nullptr, true) << "each button follows its own drag";
}

}  // namespace
