/*
 * Drives a battle by touch and checks what the layer makes of it: deploying soldiers, scrolling
 * the map, opening a soldier's pop-up, pressing the control bar and dragging from the bars. Where
 * a touch begins decides its state, which its moves and its lift then follow: 4 scrolls the map, 3
 * is a soldier's cell and 0 is no touch. Both fixtures enter battle 2, and tests that touch the
 * map first tap the wave preview away. BattleBars writes the unlocks into the save before
 * entering, because they decide which buttons the battle gets.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "BattleTest.h"
#include "battlemodel/CMapLayer.h"
#include "battlescene/CDragButton.h"
#include "battlescene/CMagic.h"
#include "battlescene/CPropertyLayer.h"
#include "battlescene/CSolider.h"
#include "engine/AtlasLabel.h"
#include "engine/FrameShot.h"
#include "engine/Image.h"
#include "engine/TextLabel.h"
#include "engine/TileMap.h"
#include "engine/TouchDriver.h"
#include "player/Finger.h"
#include "rules/CSoliderData.h"
#include "rules/EnabledKinds.h"
#include "support/NodeBoxes.h"
#include "ui/CInfoDialog.h"

namespace {

// Battle 2 (12 x 8, top row first): "#" land, "." road, letters the entrances (a, c) and exit (b).
//   y7 #######R###R
//   y6 a...#T######
//   y5 ###.##....##
//   y4 #R#.##.##.#T
//   y3 ###....*#.##
//   y2 #####F###.##
//   y1 c..........b
//   y0 T###########
class BattleInput : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        ASSERT_NE(Enter(2), nullptr);
        layer = Layer();
        ASSERT_NE(layer, nullptr);
    }
    // Taps the wave preview away and runs the frames until the battle removes it.
    void ClosePreview() {
        touches.tap({240, 160});
        // The preview takes some frames to go, and the limit of 120 turns one that stays into a
        // failure instead of an endless loop. The assertion below leaves only this helper, not the
        // test that called it.
        for (int i = 0; i < 120 && layer->GetWavePreview(); ++i) Step();
        ASSERT_EQ(layer->GetWavePreview(), nullptr);
    }
    // The first text label under a node, depth first, or null.
    static eng::TextLabel* FindLabel(eng::Node* node) {
        // A child is tested before its descendants, and its whole subtree before the next sibling.
        for (eng::Node* child : node->children()) {
            if (auto* label = dynamic_cast<eng::TextLabel*>(child)) return label;
            if (eng::TextLabel* found = FindLabel(child)) return found;
        }
        return nullptr;
    }
    static bool Same(const Globaldef::Point& a, const Globaldef::Point& b) { return a.x == b.x && a.y == b.y; }

    // Points at the battle that SetUp entered; a test that enters another one must fetch Layer()
    // again.
    BattleScene* layer = nullptr;
    eng::TouchDriver touches;
};

TEST_F(BattleInput, DeploysOnFreeCellsOnlyAndChargesTheFirstLevelsPrice) {
    const int money = CGData::Instance().GetMoney();
    ASSERT_GE(money, 100);
    // Cells are 40 points square and counted from the bottom left, so (1, 2) has its centre at
    // (60, 100).
    ASSERT_TRUE(layer->CanPlaceSolider({1, 2}));
    layer->OnAddSolider(0, {1, 2});
    ASSERT_EQ(layer->GetSoliders().size(), 1u);
    EXPECT_TRUE(Same(layer->GetSoliders()[0]->GetMapPos(), {1, 2}));
    EXPECT_TRUE(layer->GetSolider({1, 2}));
    EXPECT_EQ(CGData::Instance().GetMoney(), money - 50);
    EXPECT_FALSE(layer->GetMapLayer()->GetGrid().IsRoad(1, 2));

    struct {
        Globaldef::Point cell;
        const char* why;
    } refused[] = {{{1, 2}, "a soldier stands there"}, {{5, 2}, "a building"},     {{7, 7}, "a rock"},
                   {{-1, 2}, "left of the map"},       {{12, 3}, "right of the map"}, {{4, 8}, "above the map"},
                   {{10, 1}, "the last cell before the exit"},                      {{3, 5}, "entrance a's only road"}};
    for (const auto& r : refused) {
        EXPECT_FALSE(layer->CanPlaceSolider(r.cell)) << r.why;
        // The call is made although CanPlaceSolider has said no, because OnAddSolider must refuse
        // by itself. The unchanged money after the loop shows that no refusal was charged.
        layer->OnAddSolider(1, r.cell);
        EXPECT_EQ(layer->GetSoliders().size(), 1u) << r.why;
    }
    EXPECT_EQ(CGData::Instance().GetMoney(), money - 50);
}

TEST_F(BattleInput, AShortPurseOrAnEndedBattleDeploysNothing) {
    // 79 is one short of the tank's price. The gun bought afterwards on the same cell, 79 - 50 =
    // 29, shows that the price was the obstacle and not the cell.
    CGData::Instance().SetMoney(79);  // a tank costs 80
    layer->OnAddSolider(1, {2, 2});
    EXPECT_TRUE(layer->GetSoliders().empty());
    EXPECT_EQ(CGData::Instance().GetMoney(), 79) << "nothing is charged";
    layer->OnAddSolider(0, {2, 2});
    EXPECT_EQ(layer->GetSoliders().size(), 1u);
    EXPECT_EQ(CGData::Instance().GetMoney(), 29);

    layer->OnEnd();
    EXPECT_FALSE(layer->CanPlaceSolider({3, 2}));
    layer->OnAddSolider(0, {3, 2});
    EXPECT_EQ(layer->GetSoliders().size(), 1u);
}

TEST_F(BattleInput, NothingIsPlacedBeforeTheFirstWave) {
    // This battle replaces the one SetUp entered, so the test takes the new layer and leaves the
    // fixture's pointer alone.
    ASSERT_NE(Enter(1, 0), nullptr);  // battle 1 at Normal: the help box comes first
    BattleScene* first = Layer();
    ASSERT_NE(first->GetHelpBox(), nullptr);
    ASSERT_EQ(first->GetWave(), nullptr);
    EXPECT_FALSE(first->CanPlaceSolider({1, 2}));
    first->OnAddSolider(0, {1, 2});
    EXPECT_TRUE(first->GetSoliders().empty());
}

TEST_F(BattleInput, DraggingOnTheMapScrollsItVerticallyWithinItsBounds) {
    ClosePreview();
    eng::TileMap* map = layer->GetMapNode();
    touches.began(0, {240, 200});
    EXPECT_EQ(layer->GetTouchState(), 4);
    // Each move adds its own step to the scroll, which is then held between -40 and 40; x is
    // ignored. Up to 300 the sum passes the top and stays at 40, down to 100 gives 40 - 200, held
    // at -40, and back up to 150 gives -40 + 50 = 10, not the -50 measured from the start.
    struct {
        eng::Point finger, offset;
    } moves[] = {{{250, 230}, {0, 30}}, {{100, 300}, {0, 40}}, {{100, 100}, {0, -40}}, {{300, 150}, {0, 10}}};
    for (const auto& m : moves) {
        touches.moved(0, m.finger);
        EXPECT_EQ(TouchHelper::GetOffset(), m.offset) << m.finger.x << "," << m.finger.y;
        EXPECT_EQ(map->position(), m.offset);
    }
    touches.ended(0, {300, 150});
    EXPECT_EQ(layer->GetTouchState(), 0);
    EXPECT_EQ(TouchHelper::GetOffset(), eng::Point(0, 10)) << "the scroll stays";

    // On the scrolled map the touch's cell takes the offset into account.
    layer->OnAddSolider(0, {1, 2});
    // The map sits 10 higher now, so the soldier's centre is at y 110 on the screen.
    touches.began(0, {60, 100 + 10});
    EXPECT_EQ(layer->GetTouchState(), 3);
    touches.cancelled(0, {60, 110});
    EXPECT_EQ(layer->GetTouchState(), 0);
}

// Whether the soldier's pop-up is up on the scene.
bool PopupOpen(const BattleScene::SoliderPtr& soldier) {
    // Having a property object is not enough: the pop-up counts as open only while its layer hangs
    // under a parent.
    return soldier && soldier->GetProperty() && soldier->GetProperty()->GetLayer()->parent();
}

TEST_F(BattleInput, ATapOnASoldierOpensItsPopupWhenTheFingerMovedLessThanACell) {
    ClosePreview();
    layer->OnAddSolider(0, {1, 2});
    const BattleScene::SoliderPtr soldier = layer->GetSolider({1, 2});
    ASSERT_TRUE(soldier);
    struct {
        std::vector<eng::Point> moves;  // from the soldier's centre (60, 100)
        // The limit is 40 points on each axis, exclusive: 39.9 on both still opens, while 40 on
        // one axis alone does not.
        bool opens;
    } cases[] = {{{}, true},           {{{39, 39}}, true},          {{{39.9f, -39.9f}}, true},
                 {{{40, 0}}, false},   {{{0, -40}}, false},         {{{-40, 39}}, false},
                 {{{150, 0}, {-30, 20}}, true}};  // far away and back counts: only the last move
    for (const auto& c : cases) {
        touches.began(0, {60, 100});
        ASSERT_EQ(layer->GetTouchState(), 3);
        eng::Point last{60, 100};
        for (eng::Point m : c.moves) touches.moved(0, last = {60 + m.x, 100 + m.y});
        touches.ended(0, last);
        EXPECT_EQ(PopupOpen(soldier), c.opens) << c.moves.size() << " moves";
        touches.tap({460, 300});  // outside the pop-up: it closes and the touch reaches the map
        EXPECT_FALSE(PopupOpen(soldier));
        // The node's position and the stored offset are two values that must agree. Both go back
        // to 0 so that (60, 100) is the soldier's centre again in the next case.
        layer->GetMapNode()->setPosition({0, 0});
        TouchHelper::SetOffset({0, 0});
    }
}

TEST_F(BattleInput, ASoldSoldierOrATouchBegunBesideOneOpensNothing) {
    ClosePreview();
    layer->OnAddSolider(0, {1, 2});
    BattleScene::SoliderPtr sold = layer->GetSolider({1, 2});
    sold->OnSellClick();
    // The sold soldier is swept away before the touch is matched to a soldier, so this tap finds
    // an empty cell although the soldier was still listed when it was sold.
    touches.tap({60, 100});
    EXPECT_FALSE(PopupOpen(sold)) << "the sweep takes it away first";
    EXPECT_TRUE(layer->GetSoliders().empty());
    EXPECT_TRUE(layer->CanPlaceSolider({1, 2})) << "its cell is free again";

    // What lies under the finger is settled when the touch begins, here an empty cell, so a
    // soldier placed there before the lift does not count as tapped.
    touches.began(0, {100, 100});  // (2, 2), empty
    layer->OnAddSolider(0, {2, 2});
    touches.ended(0, {100, 100});
    EXPECT_FALSE(PopupOpen(layer->GetSolider({2, 2})));
}

TEST_F(BattleInput, ASecondFingerIsNotTakenWhileATouchIsInProgress) {
    ClosePreview();
    touches.began(0, {240, 200});
    // The layer follows the finger that began first. The second one's moves must not scroll, and
    // its lift must not end the first touch.
    touches.began(1, {300, 200});
    touches.moved(1, {300, 300});
    EXPECT_EQ(TouchHelper::GetOffset(), eng::Point(0, 0));
    touches.ended(1, {300, 300});
    EXPECT_EQ(layer->GetTouchState(), 4);
    touches.ended(0, {240, 200});
    EXPECT_EQ(layer->GetTouchState(), 0);
}

TEST_F(BattleInput, TheControlBarsButtonsPauseSpeedUpAndAskBeforeLeaving) {
    ClosePreview();
    CCtrlBar& bar = layer->GetCtrlBar();
    ASSERT_GE(bar.GetCount(), 3);
    // The buttons stand in 40-point cells from the left: exit at x 20, run at 60 and speed at 100.
    touches.tap({60, 20});  // run: paused
    EXPECT_TRUE(eng::Director::shared().isPaused());
    EXPECT_FALSE(CSceneMgr::Instance().GetRunFlag());
    EXPECT_EQ(bar.GetItem(1)->GetIndex(), 1);
    touches.began(0, {60, 20});  // over the map and lifted on the speed button: nothing
    touches.moved(0, {240, 200});
    EXPECT_EQ(TouchHelper::GetOffset(), eng::Point(0, 0)) << "a touch begun on a button never scrolls";
    // Lifting on another button than the one pressed triggers neither: the battle stays paused,
    // and the tap on speed below still takes it to double.
    touches.ended(0, {100, 20});
    EXPECT_TRUE(eng::Director::shared().isPaused());
    touches.tap({60, 20});
    EXPECT_FALSE(eng::Director::shared().isPaused());
    touches.tap({100, 20});  // speed: double
    EXPECT_EQ(CSpeedMgr::Instance().GetAcc(), 2.0f);
    EXPECT_EQ(layer->GetTouchState(), 0);

    // The exit box over a paused battle: the battle resumes behind it; "cancel" leaves it running.
    touches.tap({60, 20});
    touches.tap({20, 20});
    EXPECT_FALSE(eng::Director::shared().isPaused());
    EXPECT_EQ(bar.GetItem(1)->GetIndex(), 0);
    BattleScene::ExitBox* box = layer->GetExitBox();
    ASSERT_NE(box, nullptr);
    // The handler is called directly, with 2 for "cancel", and not through the box's own button,
    // so the box is still up to swallow the next tap.
    layer->OnExitDialogClick(box, 2);
    EXPECT_FALSE(layer->IsEnded());
    touches.tap({20, 20});  // the box swallows every touch but its buttons'
    EXPECT_EQ(layer->GetExitBox(), box);
}

TEST_F(BattleInput, ConfirmingTheExitWhilePausedStillEndsTheBattle) {
    ClosePreview();
    touches.tap({20, 20});
    BattleScene::ExitBox* box = layer->GetExitBox();
    ASSERT_NE(box, nullptr);
    eng::TextLabel* text = FindLabel(layer);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->string(), "Are you really want to\n quit?");
    EXPECT_EQ(text->position(), eng::Point(150, 120));
    touches.tap({20, 20});  // a second press: the box swallows it
    EXPECT_EQ(layer->GetExitBox(), box);
    // Opening the box resumes a paused battle, so the pause is set by hand behind it. Ending the
    // battle must lift it again, or the director would stay paused for what follows.
    eng::Director::shared().pause();
    layer->OnExitDialogClick(box, 1);
    EXPECT_TRUE(layer->IsCancelled());
    EXPECT_TRUE(layer->IsEnded());
    EXPECT_FALSE(eng::Director::shared().isPaused());
}

}  // namespace

namespace {

using DropCall = fund::BindMember1<BattleScene, void (BattleScene::*)(int, const Globaldef::Point&), int>;
using DropTest = fund::BindMemberRet0<BattleScene, bool (BattleScene::*)(const Globaldef::Point&), bool>;
using SoliderButton = CDragButton<DropCall, Globaldef::SoliderInfo, DropTest>;
using MagicButton = CDragButton<DropCall, CMagic, DropTest>;

// Battle 2 with only some soldier kinds enabled and some spells learned in the open save.
class BattleBars : public BattleTest {
protected:
    BattleScene* Start(std::initializer_list<int> kinds, std::initializer_list<int> spells = {}) {
        // The unlocks must be in the save before Enter, since the battle reads them for its bars.
        // The four kinds are cleared first, while spells are only added to those the save already
        // has.
        CGameData& unlocks = CGStorageData::Instance().gameData;
        for (int kind = 0; kind < 4; ++kind) unlocks.solider[kind] = 0;
        for (int kind : kinds) unlocks.solider[kind] = 1;
        for (int spell : spells) unlocks.skill[spell] = 1;
        if (!Enter(2)) return nullptr;
        BattleScene* layer = Layer();
        touches.tap({240, 160});  // the wave preview goes
        for (int i = 0; i < 120 && layer->GetWavePreview(); ++i) Step();
        return layer;
    }
    static int KindAt(BattleScene* layer, int index) {
        // The cast succeeds only for this exact template type, so SoliderButton must name the same
        // arguments as the battle's own buttons. A state button such as run or speed gives -1.
        auto* button = dynamic_cast<SoliderButton*>(layer->GetCtrlBar().GetItem(index));
        return button ? button->GetType() : -1;
    }
    // A drag from a bar button to a finger point, lifted there.
    void Drag(eng::Point from, eng::Point to) {
        touches.began(0, from);
        touches.moved(0, to);
        touches.ended(0, to);
    }
    eng::TouchDriver touches;
};

TEST_F(BattleBars, EnabledKindsFollowTheStateButtonsWithoutGaps) {
    BattleScene* layer = Start({0, 2});
    ASSERT_NE(layer, nullptr);
    CCtrlBar& bar = layer->GetCtrlBar();
    // Three state buttons come first, then one for each enabled kind: kind 2 takes place 4 and not
    // 5, because kind 1 is off.
    ASSERT_EQ(bar.GetCount(), 5);
    EXPECT_EQ(KindAt(layer, 3), 0);
    EXPECT_EQ(KindAt(layer, 4), 2);
    EXPECT_EQ(bar.GetItem(4)->GetMapPos().x, 4);
    EXPECT_EQ(static_cast<SoliderButton*>(bar.GetItem(4))->GetPriceLabel()->string(),
              std::to_string(CSoliderData::Instance().GetSoliderInfo(2).front().price));
    // With no spell learned, x 460 belongs to the map, and so does x 220, the cell just after the
    // fifth button.
    EXPECT_EQ(layer->GetSkillBar().GetCount(), 0);
    // Right of the last button, and on the empty spell bar: the map's.
    for (eng::Point p : {eng::Point{220, 20}, eng::Point{460, 20}}) {
        touches.began(0, p);
        EXPECT_EQ(layer->GetTouchState(), 4) << p.x;
        touches.ended(0, p);
    }
}

TEST_F(BattleBars, DraggingAKindOntoTheMapDeploysItOnTheCellAboveTheFinger) {
    BattleScene* layer = Start({0, 1, 2, 3});
    ASSERT_NE(layer, nullptr);
    const int money = CGData::Instance().GetMoney();
    Drag({140, 20}, {60, 60});  // gun: the finger on (1, 1), the soldier on (1, 2)
    Drag({180, 20}, {300, 60});  // tank on (7, 2)
    ASSERT_EQ(layer->GetSoliders().size(), 2u);
    EXPECT_EQ(layer->GetSolider({1, 2})->GetType(), Globaldef::SOLIDER_GUN);
    EXPECT_EQ(layer->GetSolider({7, 2})->GetType(), Globaldef::SOLIDER_TANK);
    EXPECT_EQ(CGData::Instance().GetMoney(), money - 50 - 80);
    EXPECT_EQ(layer->GetTouchState(), 0);

    // Over the building at (5, 2) the circle turns orange-red and the drop places nothing.
    auto* tank = static_cast<SoliderButton*>(layer->GetCtrlBar().GetItem(4));
    touches.began(0, {180, 20});
    // x 220 lies in column 5, so the soldier would stand on the building; x 260 further down is
    // column 6, which is free. The colour has to follow each move, back and forth, and not just
    // the first.
    touches.moved(0, {220, 60});
    ASSERT_NE(tank->GetCircle(), nullptr);
    EXPECT_EQ(tank->GetCircle()->GetLayer()->GetColour(), eng::Color4(192, 64, 0, 128));
    // The circle hangs on the scene and not on the layer or its bar, so the lift has to take it
    // away separately.
    EXPECT_EQ(tank->GetCircle()->GetLayer()->parent(), Scene());
    touches.moved(0, {260, 60});
    EXPECT_EQ(tank->GetCircle()->GetLayer()->GetColour(), eng::Color4(0, 64, 192, 128));
    touches.moved(0, {220, 60});
    touches.ended(0, {220, 60});
    EXPECT_EQ(tank->GetCircle(), nullptr);
    EXPECT_EQ(layer->GetSoliders().size(), 2u);
}

// The player kit's finger finds a kind's button by its place among the enabled kinds and drags it
// onto the cell it names.
TEST_F(BattleBars, AKitFingerDeploysEachEnabledKindOnTheCellItNames) {
    BattleScene* layer = Start({1, 3});
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(EnabledKinds::IndexOf(Globaldef::SOLIDER_GUN), -1);
    EXPECT_EQ(EnabledKinds::List(), (std::vector<int>{1, 3}));
    // Enough for both soldiers, so a failed drop points at the finger and not at the purse.
    CGData::Instance().SetMoney(1000);
    player::Finger finger;
    const struct {
        int kind;
        Globaldef::Point cell;
    } drops[] = {{Globaldef::SOLIDER_ML, {1, 2}}, {Globaldef::SOLIDER_TANK, {7, 2}}};
    for (const auto& drop : drops) {
        // The place counts enabled kinds only: with kinds 1 and 3 enabled, kind 3 is at place 1,
        // and its button is kFirstKindButton + 1, not + 3.
        const int index = BattleScene::kFirstKindButton + EnabledKinds::IndexOf(drop.kind);
        ASSERT_EQ(KindAt(layer, index), drop.kind);
        finger.DragOnto(*layer->GetCtrlBar().GetItem(index), drop.cell);
        ASSERT_TRUE(layer->GetSolider(drop.cell)) << drop.kind;
        EXPECT_EQ(layer->GetSolider(drop.cell)->GetType(), drop.kind);
    }
    EXPECT_EQ(layer->GetSoliders().size(), 2u);
}

TEST_F(BattleBars, AButtonThePurseCannotPayLeavesTheTouchToTheMap) {
    BattleScene* layer = Start({0});
    ASSERT_NE(layer, nullptr);
    // One below the gun's price of 50. The button shows state 1 at once, without a frame in
    // between.
    CGData::Instance().SetMoney(49);
    EXPECT_EQ(layer->GetCtrlBar().GetItem(3)->GetIndex(), 1) << "the money notice ticks the bar";
    touches.began(0, {140, 20});
    EXPECT_EQ(layer->GetTouchState(), 4);
    // The touch went to the map when it began, so moving it up by 40 scrolls instead of dragging a
    // gun.
    touches.moved(0, {140, 60});
    EXPECT_EQ(TouchHelper::GetOffset(), eng::Point(0, 40));
    touches.ended(0, {140, 60});
    EXPECT_TRUE(layer->GetSoliders().empty());
}

TEST_F(BattleBars, MoneySpentWhileTheDragIsUpDeploysNothing) {
    BattleScene* layer = Start({0});
    ASSERT_NE(layer, nullptr);
    touches.began(0, {140, 20});
    touches.moved(0, {60, 60});
    touches.began(1, {300, 200});  // a second finger: not the layer's
    touches.moved(1, {300, 300});
    EXPECT_EQ(TouchHelper::GetOffset(), eng::Point(0, 0));
    touches.ended(1, {300, 300});
    // The purse is checked again at the lift: the gun's 50 was there when the drag began, but only
    // 30 is left when it ends, so nothing is placed and nothing is charged.
    CGData::Instance().SetMoney(30);  // as an upgrade paid with the other finger would
    touches.ended(0, {60, 60});
    EXPECT_TRUE(layer->GetSoliders().empty());
    EXPECT_EQ(CGData::Instance().GetMoney(), 30);
}

// The lowest world y at which the node alone draws anything, or the screen's height when it draws nothing.
float LowestInk(const eng::Node& node) {
    eng::FrameShot shot;
    const eng::Image image = shot.render(node, 480, 320);
    // Image rows count from the top and world y from the bottom: of 320 rows, row 319 is y 0. The
    // scan starts at the last row, so the first pixel that differs from the background gives the
    // lowest y. Opaque black is the background, so ink of that colour is not seen.
    for (int y = image.height() - 1; y >= 0; --y)
        for (int x = 0; x < image.width(); ++x)
            if (!(image.at(x, y) == eng::Color4{0, 0, 0, 255})) return static_cast<float>(image.height() - 1 - y);
    return static_cast<float>(image.height());
}

// Every soldier and spell button, payable or not, draws its picture above the box of its price.
TEST_F(BattleBars, PricesHangBelowTheirButtonsPictures) {
    BattleScene* layer = Start({0, 1, 2, 3}, {6, 7, 8});
    ASSERT_NE(layer, nullptr);
    int checked = 0;
    for (CCtrlBar* bar : {&layer->GetCtrlBar(), &layer->GetSkillBar()})
        for (int i = 0; i < bar->GetCount(); ++i) {
            CItem* item = bar->GetItem(i);
            const eng::AtlasLabel* price = nullptr;
            if (auto* soldier = dynamic_cast<SoliderButton*>(item)) price = soldier->GetPriceLabel();
            if (auto* spell = dynamic_cast<MagicButton*>(item)) price = spell->GetPriceLabel();
            // The state buttons match neither cast and have no price to compare.
            if (!price) continue;
            const eng::Rect box = WorldBox(*price);
            // Index 0 is the picture of a payable button and 1 that of one the purse cannot pay;
            // both must stay clear of the price.
            for (int state : {0, 1}) {
                item->SetIndex(state);
                EXPECT_GE(LowestInk(*item->GetSprite()), box.origin.y + box.size.height)
                    << "bar button " << i << ", state " << state;
            }
            // A price that draws nothing would give the screen's height and fail here.
            EXPECT_LT(LowestInk(*price), box.origin.y + box.size.height) << "the price is drawn";
            ++checked;
        }
    // Four kinds and three spells. Without this count, casts that all failed would leave the loop
    // with nothing compared and the test would still pass.
    EXPECT_EQ(checked, 7);
}

TEST_F(BattleBars, LearnedSpellsFillTheSpellBarInTypeOrder) {
    // The spells are named out of order on purpose: each is just a flag in the save, so the bar
    // cannot depend on the order in which they were set.
    BattleScene* layer = Start({0}, {8, 6});
    ASSERT_NE(layer, nullptr);
    CCtrlBar& spells = layer->GetSkillBar();
    ASSERT_EQ(spells.GetCount(), 2);
    auto* flame = dynamic_cast<MagicButton*>(spells.GetItem(0));
    auto* bomb = dynamic_cast<MagicButton*>(spells.GetItem(1));
    ASSERT_NE(flame, nullptr);
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(flame->GetType(), 6);
    EXPECT_EQ(bomb->GetType(), 8);
    EXPECT_EQ(bomb->GetMapPos().x, 10);
    EXPECT_EQ(flame->GetPriceLabel()->string(), CMagic(6).GetShowInfo());
}

}  // namespace

namespace {

TEST_F(BattleBars, ABattleLeftThroughTheRouterGoesWithItsButtons) {
    BattleScene* layer = Start({0, 1, 2, 3}, {6});
    ASSERT_NE(layer, nullptr);
    touches.tap({60, 20});  // paused: the run flag is down until the layer is destroyed
    ASSERT_FALSE(CSceneMgr::Instance().GetRunFlag());
    CSceneMgr::Instance().ShowMainMenu();
    // The director is still paused from the tap, so it is resumed before the frame that changes
    // the scene.
    eng::Director::shared().resume();
    Step();
    // The flag rises when the layer is destroyed, so it shows that nothing keeps the layer alive,
    // such as the calls bound to it in its buttons.
    EXPECT_TRUE(CSceneMgr::Instance().GetRunFlag()) << "the buttons no longer hold the battle scene";
}

}  // namespace

namespace {

TEST_F(BattleBars, ABattleLeftDuringADragTakesTheRangeCircleWithIt) {
    BattleScene* layer = Start({0});
    ASSERT_NE(layer, nullptr);
    touches.began(0, {140, 20});
    touches.moved(0, {60, 60});
    // The button belongs to the battle, so this pointer is read only until the scene goes.
    auto* gun = static_cast<SoliderButton*>(layer->GetCtrlBar().GetItem(3));
    ASSERT_NE(gun->GetCircle(), nullptr);
    ASSERT_EQ(gun->GetCircle()->GetLayer()->parent(), Scene());
    CSceneMgr::Instance().ShowMainMenu();
    Step();
    // The drag was still in progress when the battle went. If its button were still registered for
    // the touch, the move and the lift below would reach a destroyed object.
    EXPECT_EQ(Scene(), nullptr);
    touches.moved(0, {100, 60});  // the finger goes on and lifts: nobody follows it any more
    touches.ended(0, {100, 60});
}

}  // namespace
