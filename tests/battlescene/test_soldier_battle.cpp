/*
 * Plays battle 2 through the touch driver and checks the soldier list, the money and the level
 * along the way. SetUp enters the battle and waits until the wave preview is gone, so that the
 * tests start on the bare map. The full run buys by dragging, opens the pop-up, upgrades in the
 * dialog and sells; the shorter tests place their soldier with OnAddSolider. A sold soldier stays
 * in the list until a sweep, and a closed dialog stays until the soldier's next tick, so pointers
 * to them must not be used past those moments.
 */
#include <gtest/gtest.h>

#include "BattleTest.h"
#include "battlescene/CProperty.h"
#include "battlescene/CPropertyLayer.h"
#include "battlescene/CSolider.h"
#include "battlescene/CSoliderProperty.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TouchDispatcher.h"
#include "engine/TouchDriver.h"
#include "rules/CSoliderData.h"

namespace {

// A soldier's life on battle 2 as the player plays it, with the game's own tables: dragged from
// the control bar onto a land cell, upgraded along the second branch, sold, swept.
class SoldierBattle : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        for (const char* sheet : {"char.plist", "magic.plist", "shop.plist"})
            eng::SpriteFrameCache::shared().addSheet(sheet);
        ASSERT_NE(Enter(2), nullptr);
        layer = Layer();
        touches.tap({240, 160});  // the wave preview goes
        // The preview takes some frames to go; the limit of 120 turns a stuck one into a failed
        // assertion instead of an endless loop.
        for (int i = 0; i < 120 && layer->GetWavePreview(); ++i) Step();
        ASSERT_EQ(layer->GetWavePreview(), nullptr);
    }
    static eng::Point Centre(Globaldef::Point cell) { return {cell.x * 40.0f + 20, cell.y * 40.0f + 20}; }
    // The upgrade dialog's panel point on the screen.
    static eng::Point OnPanel(const CSolider::UpgradeDialog& dialog, eng::Point p) {
        // The panel is centred on (240, 160), so half its size leads to its lower left corner: on
        // a panel 300 wide, x 80 would land at 80 + 240 - 150 = 170.
        const eng::Rect r = dialog.GetPanel()->textureRect();
        return {p.x + 240 - r.size.width / 2, p.y + 160 - r.size.height / 2};
    }
    static int Money() { return CGData::Instance().GetMoney(); }
    // Levels count from 1 and the table from 0, so level 7 is entry 6.
    static int Price(int level) { return CSoliderData::Instance().GetSoliderInfo(0)[level - 1].price; }

    BattleScene* layer = nullptr;
    eng::TouchDriver touches;
};

const Globaldef::Point kCell{1, 2};  // land, free
const eng::Point kGunButton{140, 20};
const eng::Point kUpgrade{80, 28}, kClose{220, 28}, kSecondBranch{200, 75};

TEST_F(SoldierBattle, DeployUpgradeAlongTheSecondBranchAndSell) {
    CGData::Instance().SetMoney(2000);
    touches.began(0, kGunButton);
    touches.moved(0, Centre({kCell.x, kCell.y - 1}));  // the drag works a row above the finger
    touches.ended(0, Centre({kCell.x, kCell.y - 1}));
    ASSERT_EQ(layer->GetSoliders().size(), 1u);
    CSolider* soldier = layer->GetSolider(kCell).get();
    ASSERT_NE(soldier, nullptr);
    EXPECT_EQ(Money(), 2000 - Price(1));

    touches.tap(Centre(kCell));  // the pop-up: "sell" left, "levelup" right
    ASSERT_NE(soldier->GetProperty(), nullptr);
    EXPECT_EQ(soldier->GetProperty()->GetLayer()->parent(), Scene());
    touches.tap(Centre({kCell.x + 1, kCell.y}));
    ASSERT_NE(soldier->GetUpgradeDialog(), nullptr);
    // This reference is valid until the tick after closing, so IsShown is read before that Step.
    CSolider::UpgradeDialog& dialog = *soldier->GetUpgradeDialog();
    EXPECT_EQ(dialog.GetPanel()->parent(), layer);

    int money = Money();
    touches.tap(OnPanel(dialog, kUpgrade));
    touches.tap(OnPanel(dialog, kUpgrade));
    EXPECT_EQ(soldier->GetLevel(), 3);
    EXPECT_EQ(Money(), money - Price(2) - Price(3));
    // At level 3 the choice decides the next level: choice 1 leads to 7 and skips 4 to 6.
    touches.tap(OnPanel(dialog, kSecondBranch));
    EXPECT_EQ(dialog.GetChoice(), 1);
    money = Money();
    touches.tap(OnPanel(dialog, kUpgrade));
    EXPECT_EQ(soldier->GetLevel(), 7);
    EXPECT_EQ(Money(), money - Price(7));
    touches.tap(OnPanel(dialog, kClose));
    EXPECT_FALSE(dialog.IsShown());
    Step();  // the soldier's tick deletes the closed dialog
    EXPECT_EQ(soldier->GetUpgradeDialog(), nullptr);

    touches.tap(Centre(kCell));
    money = Money();
    touches.tap(Centre({kCell.x - 1, kCell.y}));  // "sell"
    EXPECT_TRUE(soldier->HasSell());
    EXPECT_EQ(Money(), money + CSoliderData::Instance().GetSoliderInfo(0)[6].sell_price);
    EXPECT_EQ(layer->GetSoliders().size(), 1u);  // removed by the next sweep
    touches.tap(Centre(kCell));  // the tap sweeps it first: no pop-up opens
    EXPECT_TRUE(layer->GetSoliders().empty());
    EXPECT_TRUE(layer->CanPlaceSolider(kCell));
}

TEST_F(SoldierBattle, ASoldThenSweptSoldierLeavesItsCellOnTheNextFrame) {
    CGData::Instance().SetMoney(2000);
    layer->OnAddSolider(0, kCell);
    ASSERT_EQ(layer->GetSoliders().size(), 1u);
    // Sold without a tap, so the sweep seen here comes from the frame and not from touch handling.
    layer->GetSoliders()[0]->OnSellClick();
    Step();
    EXPECT_TRUE(layer->GetSoliders().empty());
    EXPECT_TRUE(layer->CanPlaceSolider(kCell));
}

}  // namespace

namespace {

TEST_F(SoldierBattle, LeavingTheBattleWithAPopupAndADialogOpenTakesThemAlong) {
    CGData::Instance().SetMoney(2000);
    layer->OnAddSolider(0, kCell);
    CSolider* soldier = layer->GetSolider(kCell).get();
    ASSERT_NE(soldier, nullptr);
    soldier->ShowProperty();
    // The references outlive the scene, so the detached nodes can be checked after the battle has
    // ended.
    eng::Ref<CPropertyLayer> popup(soldier->GetProperty()->GetLayer());
    soldier->OnUpdateClick();
    eng::Ref<eng::Sprite> panel(soldier->GetUpgradeDialog()->GetPanel());
    CSceneMgr::Instance().OnSceneEnd(Scene(), SCENE_MAP, 0);
    Step(2);
    EXPECT_EQ(Scene(), nullptr);
    EXPECT_EQ(popup->parent(), nullptr);
    EXPECT_EQ(panel->parent(), nullptr);
    EXPECT_FALSE(eng::TouchDispatcher::shared().hasDelegate(popup.get()));
}

}  // namespace
