#include <gtest/gtest.h>

#include "BattleTest.h"
#include "battlemodel/CMapLayer.h"
#include "battlescene/CSolider.h"
#include "engine/TextLabel.h"
#include "engine/TileMap.h"
#include "engine/TouchDriver.h"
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
        for (int i = 0; i < 120 && layer->GetWavePreview(); ++i) Step();
        ASSERT_EQ(layer->GetWavePreview(), nullptr);
    }
    // The first text label under a node, depth first, or null.
    static eng::TextLabel* FindLabel(eng::Node* node) {
        for (eng::Node* child : node->children()) {
            if (auto* label = dynamic_cast<eng::TextLabel*>(child)) return label;
            if (eng::TextLabel* found = FindLabel(child)) return found;
        }
        return nullptr;
    }
    static bool Same(const Globaldef::Point& a, const Globaldef::Point& b) { return a.x == b.x && a.y == b.y; }

    BattleScene* layer = nullptr;
    eng::TouchDriver touches;
};

TEST_F(BattleInput, DeploysOnFreeCellsOnlyAndChargesTheFirstLevelsPrice) {
    const int money = CGData::Instance().GetMoney();
    ASSERT_GE(money, 100);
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
        layer->OnAddSolider(1, r.cell);
        EXPECT_EQ(layer->GetSoliders().size(), 1u) << r.why;
    }
    EXPECT_EQ(CGData::Instance().GetMoney(), money - 50);
}

TEST_F(BattleInput, AShortPurseOrAnEndedBattleDeploysNothing) {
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
    touches.began(0, {60, 100 + 10});
    EXPECT_EQ(layer->GetTouchState(), 3);
    touches.cancelled(0, {60, 110});
    EXPECT_EQ(layer->GetTouchState(), 0);
}

TEST_F(BattleInput, ASecondFingerIsNotTakenWhileATouchIsInProgress) {
    ClosePreview();
    touches.began(0, {240, 200});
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
    touches.tap({60, 20});  // run: paused
    EXPECT_TRUE(eng::Director::shared().isPaused());
    EXPECT_FALSE(CSceneMgr::Instance().GetRunFlag());
    EXPECT_EQ(bar.GetItem(1)->GetIndex(), 1);
    touches.began(0, {60, 20});  // lifted on the speed button: nothing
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
    eng::Director::shared().pause();
    layer->OnExitDialogClick(box, 1);
    EXPECT_TRUE(layer->IsCancelled());
    EXPECT_TRUE(layer->IsEnded());
    EXPECT_FALSE(eng::Director::shared().isPaused());
}

}  // namespace
