/*
 * Checks a soldier against the map, its enemies, the money store and its pop-up, with tick called
 * by hand for chosen times. A test first edits the level table, then deploys, because the soldier
 * copies the table on creation and later edits pass it by. Enemies are placed on cells and start
 * with 1000 hit points, so the loss shows which shots landed. Level changes go through
 * OnPropertyClick, which charges the price of the new level, and clearing the soldiers list
 * destroys the soldiers along with their nodes.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "SoldierFixture.h"
#include "battlescene/CProperty.h"
#include "battlescene/CPropertyItem.h"
#include "battlescene/CPropertyLayer.h"
#include "battlescene/CSoliderProperty.h"
#include "core/CFrameMgr.h"
#include "core/CSpeedMgr.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "state/CGDataCallBack.h"

namespace {

// Records the money notices sent while it exists. Joining in the constructor and leaving in the
// destructor keeps a dead watcher out of CGData's list. Money set before it is created isn't
// heard.
struct MoneyWatch : CGDataCallBack {
    MoneyWatch() { CGData::Instance().Join(this); }
    ~MoneyWatch() override { CGData::Instance().Leave(this); }
    void OnMoneyChanged(float money) override { heard.push_back(money); }
    std::vector<float> heard;
};

using PopupItem = CPropertyItem<CSolider::ItemCallBack>;

class Soldier : public SoldierTest {
protected:
    // Frame k of a character's direction, and star frame k, as the frame manager keeps them.
    static eng::SpriteFrame* Char(const std::string& base, char direction, int k = 0) {
        CFrameMgr::CharFrames* frames = CFrameMgr::Instance().GetCharFrames(base);
        switch (direction) {
            case 'l': return frames->left->get(k);
            case 'r': return frames->right->get(k);
            case 'u': return frames->up->get(k);
            // Letters other than l, r and u give the frames facing down.
            default: return frames->down->get(k);
        }
    }
    static eng::SpriteFrame* Star(int k) { return CFrameMgr::Instance().GetFrames("star_s")->get(k); }
    static std::vector<int> Hp(const CWave::EnemyList& enemies) {
        std::vector<int> hp;
        for (const auto& e : enemies) hp.push_back(e->GetHp());
        return hp;
    }
    // The pop-up's items: their frame names' first state and value texts.
    static std::vector<std::string> Values(const CSolider& soldier) {
        std::vector<std::string> values;
        for (const auto& placed : soldier.GetProperty()->GetLayer()->GetItems())
            values.push_back(static_cast<PopupItem*>(placed.item.get())->GetValueLabel()->string());
        return values;
    }
};

TEST_F(Soldier, ItStandsOnItsCellWithItsStarAndACopyOfTheKindsLevels) {
    CSolider& s = Deploy({3, 2});
    EXPECT_EQ(s.GetSprite()->parent(), mapNode);
    EXPECT_EQ(s.GetSprite()->zOrder(), 2);
    // Cell (3, 2) has its centre at 3 * 40 + 20 = 140 and 2 * 40 + 20 = 100; the star sits 15
    // points right and 15 below, one step higher in z order.
    EXPECT_EQ(s.GetSprite()->position(), eng::Point(140, 100));
    EXPECT_TRUE(s.GetSprite()->isFrameDisplayed(Char("unit_a", 'd')));
    EXPECT_EQ(s.GetStarSprite()->zOrder(), 3);
    EXPECT_EQ(s.GetStarSprite()->position(), eng::Point(155, 85));
    EXPECT_TRUE(s.GetStarSprite()->isFrameDisplayed(Star(0)));
    EXPECT_EQ(s.GetLevel(), 1);
    EXPECT_EQ(s.GetMapPos().x, 3);
    EXPECT_EQ(s.GetLevels().size(), 9u);
    Table(Globaldef::SOLIDER_GUN)[0].range = 7;  // a later change of the table does not reach it
    EXPECT_EQ(s.GetSoliderInfo().range, 2);
}

TEST_F(Soldier, OnHighlandEveryLevelGainsTheSkillsBonus) {
    // The first string is the top row, y 7, so (0, 7) is highland and (5, 7) is not.
    Map({"LL..........", "............", "............", "............",
         "............", "............", "............", "............"});
    Item bonus;
    bonus.highland_range.value = 1;
    bonus.highland_damage.value = 5;
    CGData::Instance().SetItem(bonus);  // the soldier tables are rebuilt: ours goes in after
    Table(Globaldef::SOLIDER_GUN) = Gun();
    CSolider& high = Deploy({0, 7});
    CSolider& low = Deploy({5, 7});
    // Range goes from 2 to 3 and damage gains 5 on each of the nine levels, for example 10 to 15
    // on the first and 90 to 95 on the last.
    for (int l = 0; l < 9; ++l) {
        EXPECT_FLOAT_EQ(high.GetLevels()[l].range, 3);
        EXPECT_EQ(high.GetLevels()[l].physical, 10 * (l + 1) + 5);
        EXPECT_FLOAT_EQ(low.GetLevels()[l].range, 2);
    }
}

TEST_F(Soldier, AShortTableIsFilledUpWithEmptyLevels) {
    Table(Globaldef::SOLIDER_TANK).resize(2);
    CSolider& s = Deploy({3, 2}, Globaldef::SOLIDER_TANK);
    EXPECT_EQ(s.GetLevels().size(), 9u);
    s.OnPropertyClick(nullptr, 9);
    EXPECT_EQ(s.GetLevel(), 9);
}

TEST_F(Soldier, AnimatedKindsLoopTheirFramesAndNeverTurn) {
    Table(Globaldef::SOLIDER_GUN)[0].animate = true;
    CSolider& s = Deploy({5, 4});
    EXPECT_EQ(s.GetSprite()->runningActionCount(), 1u);
    // The enemy stands above and loses hit points, yet the picture still faces down.
    Enemies({{5, 5}});
    s.tick(1.0f);
    EXPECT_TRUE(s.GetSprite()->isFrameDisplayed(Char("unit_a", 'd')));
    EXPECT_LT(Live()[0]->GetHp(), 1000);
}

TEST(SoldierTurn, TheFirstTargetsQuarterGivesTheDirection) {
    // The codes are 0 left, 1 up, 2 right and 3 down. A diagonal goes to its clockwise side:
    // up-right counts as right and down-right as down. With no distance at all the soldier faces
    // down.
    const std::vector<std::tuple<int, int, int>> cases = {
        {0, 1, 1}, {0, -1, 3}, {0, 0, 3}, {1, 1, 2},  {-1, -1, 0}, {1, 0, 2},
        {-1, 0, 0}, {-1, 1, 1}, {1, -1, 3}, {3, 1, 2}, {-1, 3, 1},  {-2, -1, 0},
    };
    for (const auto& [dx, dy, direction] : cases) EXPECT_EQ(CSolider::TurnTo(dx, dy), direction) << dx << "," << dy;
}

TEST_F(Soldier, ItTurnsToItsTargetAndPlaysThatDirectionOnce) {
    CSolider& s = Deploy({5, 4});
    Enemies({{5, 5}});
    s.tick(1.0f);
    EXPECT_TRUE(s.GetSprite()->isFrameDisplayed(Char("unit_a", 'u')));
    Step(30);  // 0.1 s a frame: the two frames have played and the last stays
    EXPECT_TRUE(s.GetSprite()->isFrameDisplayed(Char("unit_a", 'u', 1)));
}

TEST_F(Soldier, ItFiresOncePerPeriodCarryingTheRemainder) {
    CSolider& s = Deploy({5, 4});
    Enemies({{6, 4}});
    const auto enemy = Live()[0];
    for (int i = 0; i < 3; ++i) s.tick(0.3f);
    EXPECT_EQ(enemy->GetHp(), 1000);
    s.tick(0.3f);  // 1.2 s gathered: one shot, 0.2 s kept
    EXPECT_EQ(enemy->GetHp(), 990);
    EXPECT_NEAR(s.GetFireClock(), 0.2f, 1e-5);
    // The 0.2 s kept plus 0.7 s is still short of a period; the last 0.1 s completes it.
    s.tick(0.7f);
    EXPECT_EQ(enemy->GetHp(), 990);
    s.tick(0.1f);
    EXPECT_EQ(enemy->GetHp(), 980);
}

TEST_F(Soldier, AfterAQuietSpellItFiresInTheFirstFrameATargetIsInRange) {
    CSolider& s = Deploy({5, 4});
    Enemies({{9, 4}});
    const auto enemy = Live()[0];
    // Five seconds pass with the enemy four cells away, outside range 2. The clock stops at one
    // full period, so the soldier is ready to fire but has not saved up five shots.
    for (int i = 0; i < 10; ++i) s.tick(0.5f);
    EXPECT_FLOAT_EQ(s.GetFireClock(), 1.0f);
    Place(*enemy, {7, 4});
    s.tick(0.01f);
    EXPECT_EQ(enemy->GetHp(), 990);
}

TEST_F(Soldier, DoubleSpeedHalvesThePeriodAtOnce) {
    CSolider& s = Deploy({5, 4});
    Enemies({{6, 4}});
    s.tick(0.4f);
    // The period drops from 1 s to 0.5 s, and the 0.4 s already gathered counts towards it.
    CSpeedMgr::Instance().SetAcc(2.0f);
    s.tick(0.1f);
    EXPECT_EQ(Live()[0]->GetHp(), 990);
}

TEST_F(Soldier, ALevelWithoutSpeedNeverFiresAndGathersNothing) {
    Levels gun = Gun();
    // Zero and negative speed both mean no shots, and the clock must stay at 0: time gathered here
    // would otherwise be spent once level 3 brings a real speed.
    gun[0].speed = 0;
    gun[1].speed = -1;
    Table(Globaldef::SOLIDER_GUN) = gun;
    CSolider& s = Deploy({5, 4});
    Enemies({{6, 4}});
    for (int i = 0; i < 100; ++i) s.tick(1.0f);
    EXPECT_EQ(Live()[0]->GetHp(), 1000);
    EXPECT_EQ(s.GetFireClock(), 0);
    s.OnPropertyClick(nullptr, 2);
    s.tick(1.0f);
    EXPECT_EQ(Live()[0]->GetHp(), 1000);
    s.OnPropertyClick(nullptr, 3);  // a real speed: one shot a period, not one a frame
    for (int i = 0; i < 10; ++i) s.tick(0.1f);
    EXPECT_EQ(Live()[0]->GetHp(), 1000 - 30);
}

TEST_F(Soldier, SplashHitsTargetsInSlotOrderAtFallingRates) {
    Levels gun = Gun();
    gun[0].physical = 100;
    gun[0].bonus.splash.value = 3;
    Table(Globaldef::SOLIDER_GUN) = gun;
    CSolider& s = Deploy({5, 4});
    Enemies({{7, 4}, {5, 5}, {6, 4}, {4, 4}});  // the first slot is the farthest
    s.tick(1.0f);
    // Each further target takes 0.6 of the previous damage: 100, 60, 36. Three are hit and the
    // fourth is spared, although it is nearer than the first.
    EXPECT_EQ(Hp(Live()), (std::vector<int>{900, 940, 964, 1000}));
    EXPECT_TRUE(s.GetSprite()->isFrameDisplayed(Char("unit_a", 'r')));  // towards the first
}

TEST_F(Soldier, EachKindPlaysItsShotSound) {
    const std::vector<std::pair<Globaldef::SOLIDER_TYPE, const char*>> kinds = {
        {Globaldef::SOLIDER_GUN, "machinegun.wav"},
        {Globaldef::SOLIDER_TANK, "tank.wav"},
        {Globaldef::SOLIDER_ML, "missile.wav"},
        {Globaldef::SOLIDER_TOWER, nullptr},
    };
    for (const auto& [kind, sound] : kinds) Table(kind) = Gun();
    Enemies({{6, 4}});
    for (const auto& [kind, sound] : kinds) {
        eng::Audio::shared().reset();
        CSolider& s = Deploy({5, 4}, kind);
        s.tick(1.0f);
        int effects = 0;
        for (const auto& c : eng::Audio::shared().calls()) effects += c.op == "playEffect";
        EXPECT_EQ(effects, sound ? 1 : 0) << kind;
        if (sound) {
            EXPECT_EQ(Played(sound), 1);
        }
        // This frees the cell and keeps the last kind from firing along with the next one.
        soldiers.clear();
    }
}

TEST_F(Soldier, AnEnemyOnItsCellBlowsItUpUnlessItIsSold) {
    CSolider& s = Deploy({5, 4});
    Enemies({{6, 4}, {5, 4}});
    CWave::EnemyList enemies = Live();
    // The second enemy shares the cell: it dies with the soldier, and the first is untouched.
    // Being blown up counts as sold, so a second check does nothing.
    EXPECT_TRUE(s.BlowCheck(enemies));
    EXPECT_TRUE(s.HasSell());
    EXPECT_FALSE(s.GetSprite()->isVisible());
    EXPECT_FALSE(s.GetStarSprite()->isVisible());
    EXPECT_EQ(Hp(enemies), (std::vector<int>{1000, 0}));
    EXPECT_FALSE(s.BlowCheck(enemies));
    CSolider& other = Deploy({6, 2});
    EXPECT_FALSE(other.BlowCheck(enemies));
    // Once sold, the soldier ignores an enemy entering its cell, and the enemy keeps its hit
    // points.
    other.OnSellClick();
    Place(*enemies[0], {6, 2});
    EXPECT_FALSE(other.BlowCheck(enemies));
    EXPECT_EQ(enemies[0]->GetHp(), 1000);
}

TEST_F(Soldier, SellingRefundsTheSalePriceOnceAndStopsIt) {
    CGData::Instance().SetMoney(100);
    MoneyWatch watch;
    CSolider& s = Deploy({5, 4});
    Enemies({{6, 4}});
    s.OnSellClick();
    // The second click finds the soldier sold and pays nothing, so 100 + 5 is heard a single time.
    s.OnSellClick();
    EXPECT_EQ(CGData::Instance().GetMoney(), 105);
    EXPECT_EQ(watch.heard, (std::vector<float>{105}));
    EXPECT_FALSE(s.GetSprite()->isVisible());
    s.tick(5.0f);
    EXPECT_EQ(Live()[0]->GetHp(), 1000);
}

TEST_F(Soldier, SellingForNothingSendsNoNotice) {
    Table(Globaldef::SOLIDER_GUN)[0].sell_price = 0;
    MoneyWatch watch;
    Deploy({5, 4}).OnSellClick();
    EXPECT_TRUE(watch.heard.empty());
}

TEST_F(Soldier, ABlownUpSoldierIsNotRefundedThroughItsOpenPopup) {
    CGData::Instance().SetMoney(100);
    CSolider& s = Deploy({5, 4});
    s.ShowProperty();
    Enemies({{5, 4}});
    CWave::EnemyList enemies = Live();
    s.BlowCheck(enemies);
    // A tap where the sell item was shown must not pay out, since the blast has already marked the
    // soldier as sold.
    touches.tap(At({4, 4}));  // "sell"
    EXPECT_EQ(CGData::Instance().GetMoney(), 100);
}

TEST_F(Soldier, ThePopupOffersTheSalePriceAndTheNextLevelsPrice) {
    CGData::Instance().SetMoney(15);
    CSolider& s = Deploy({5, 4});
    s.ShowProperty();
    ASSERT_NE(s.GetProperty(), nullptr);
    CPropertyLayer* layer = s.GetProperty()->GetLayer();
    EXPECT_EQ(layer->parent(), scene);
    EXPECT_FLOAT_EQ(layer->GetRange(), 2);
    EXPECT_EQ(layer->GetColour(), eng::Color4(0, 64, 192, 128));
    EXPECT_EQ(Values(s), (std::vector<std::string>{"5i", "20i"}));
    const auto& items = layer->GetItems();
    // Selling has one picture state; levelling up has two, and its index follows the money as it
    // changes: exactly 20 is enough, 19 is not.
    EXPECT_EQ(items[0].item->GetCount(), 1);
    EXPECT_EQ(items[1].item->GetCount(), 2);
    EXPECT_EQ(items[1].item->GetIndex(), 1);  // 15 is short of 20
    CGData::Instance().SetMoney(20);
    EXPECT_EQ(items[1].item->GetIndex(), 0);
    CGData::Instance().SetMoney(19);
    EXPECT_EQ(items[1].item->GetIndex(), 1);
}

TEST_F(Soldier, AtLevelThreeThePopupShowsTheFirstBranchsPrice) {
    CSolider& s = Deploy({5, 4});
    s.OnPropertyClick(nullptr, 3);
    s.ShowProperty();
    EXPECT_EQ(Values(s), (std::vector<std::string>{"15i", "100i"}));
}

// The dialog charges the chosen branch's price (level 4: 100, level 7: 40), so the item opens it
// when either can be paid, while it shows the first branch's price.
TEST_F(Soldier, AtLevelThreeTheLevelUpItemOpensWhenEitherBranchCanBePaid) {
    CSolider& s = Deploy({5, 4});
    s.OnPropertyClick(nullptr, 3);
    const struct {
        int money, index;
    } cases[] = {{39, 1}, {40, 0}, {99, 0}, {100, 0}, {0, 1}};
    for (const auto& c : cases) {
        CGData::Instance().SetMoney(c.money);
        s.ShowProperty();
        EXPECT_EQ(s.GetProperty()->GetLayer()->GetItems()[1].item->GetIndex(), c.index) << c.money << " when shown";
        // The money moves away and back so that the same amount is tested through the change
        // notice as well as at opening. For 0 the detour is 40, since setting 0 twice would be no
        // change.
        CGData::Instance().SetMoney(c.money == 0 ? 40 : 0);
        CGData::Instance().SetMoney(c.money);
        EXPECT_EQ(s.GetProperty()->GetLayer()->GetItems()[1].item->GetIndex(), c.index) << c.money << " on a change";
    }
    CGData::Instance().SetMoney(50);
    s.ShowProperty();
    EXPECT_EQ(Values(s), (std::vector<std::string>{"15i", "100i"}));
    touches.tap(At({6, 4}));  // "levelup"
    ASSERT_NE(s.GetUpgradeDialog(), nullptr);
    // The soldier's owner has 50: too little for the 100 shown, enough for the second branch at
    // 40, which leaves 10.
    s.GetUpgradeDialog()->OnButton2(nullptr);
    s.GetUpgradeDialog()->OnButtonUpgrade(nullptr);
    EXPECT_EQ(s.GetLevel(), 7);
    EXPECT_EQ(CGData::Instance().GetMoney(), 10);
}

TEST_F(Soldier, OnAFinalLevelThePopupShowsMaxAndOpensTheDialog) {
    CGData::Instance().SetMoney(1000);
    for (int final : {6, 9}) {
        CSolider& s = Deploy({5, 4});
        // This first pop-up is made at level 1, where a level-up has a price. The one shown after
        // the change to a final level replaces it, and a later money change must not refresh the
        // old item.
        s.ShowProperty();
        s.OnPropertyClick(nullptr, final);
        s.ShowProperty();
        EXPECT_EQ(Values(s), (std::vector<std::string>{std::to_string(5 * final) + "i", "max"}));
        CGData::Instance().SetMoney(2000);  // the level-up item of the first pop-up is not refreshed
        touches.tap(At({6, 4}));
        ASSERT_NE(s.GetUpgradeDialog(), nullptr);
        EXPECT_EQ(s.GetUpgradeDialog()->GetLevel(), final);
        EXPECT_FALSE(s.GetUpgradeDialog()->GetUpgradeButton()->isVisible());
        soldiers.clear();
    }
}

TEST_F(Soldier, WithoutARunningSceneThereIsNoPopup) {
    CSolider& s = Deploy({5, 4});
    eng::Director::shared().reset();
    s.ShowProperty();
    EXPECT_EQ(s.GetProperty(), nullptr);
}

TEST_F(Soldier, UpgradingChangesFramesStarAndMoney) {
    CGData::Instance().SetMoney(500);
    MoneyWatch watch;
    CSolider& s = Deploy({5, 4});
    // The jump from 1 to 3 costs just level 3's price of 30, and level 7 then costs 40. The star
    // frame restarts with the branch: frame 2 at level 3, frame 0 at level 7.
    s.OnPropertyClick(nullptr, 3);
    EXPECT_TRUE(s.GetSprite()->isFrameDisplayed(Char("unit_c", 'd')));
    EXPECT_TRUE(s.GetStarSprite()->isFrameDisplayed(Star(2)));
    s.OnPropertyClick(nullptr, 7);
    EXPECT_TRUE(s.GetSprite()->isFrameDisplayed(Char("unit_g", 'd')));
    EXPECT_TRUE(s.GetStarSprite()->isFrameDisplayed(Star(0)));
    EXPECT_EQ(CGData::Instance().GetMoney(), 500 - 30 - 40);
    EXPECT_EQ(watch.heard, (std::vector<float>{470, 430}));
    s.OnPropertyClick(nullptr, 20);  // not a level: nothing
    EXPECT_EQ(s.GetLevel(), 7);
}

TEST_F(Soldier, AnUpgradeWithoutItsFacingOrStarFrameShowsNoPicture) {
    Table(Globaldef::SOLIDER_GUN)[1].filename = "unit_none";  // level 2 has no character frames
    CSolider& s = Deploy({5, 4});
    // The star list keeps only its first frame while the soldier goes up to level 2.
    eng::FrameList* stars = CFrameMgr::Instance().GetFrames("star_s");
    // The copy keeps the frames alive while the shared list is emptied, and refills it below
    // before the soldier goes on to level 3.
    const eng::Ref<eng::FrameList> all(stars->copy());
    ASSERT_GE(all->count(), 3u);
    stars->clear();
    stars->append(all->get(0));
    s.OnPropertyClick(nullptr, 2);
    stars->clear();
    for (std::size_t k = 0; k < all->count(); ++k) stars->append(all->get(k));
    // Without a frame the old picture goes too, so the soldier does not show the art of a level it
    // has left.
    EXPECT_EQ(s.GetSprite()->displayFrame(), nullptr);
    EXPECT_EQ(s.GetSprite()->texture(), nullptr);
    EXPECT_EQ(s.GetStarSprite()->displayFrame(), nullptr);
    EXPECT_EQ(s.GetStarSprite()->texture(), nullptr);
    s.OnPropertyClick(nullptr, 3);  // frames again
    EXPECT_TRUE(s.GetSprite()->isFrameDisplayed(Char("unit_c", 'd')));
    EXPECT_TRUE(s.GetStarSprite()->isFrameDisplayed(Star(2)));
}

TEST_F(Soldier, ItKeepsItsStarFramesWhenTheirSheetLeavesTheFrameCache) {
    CSolider& s = Deploy({5, 4});
    const eng::Ref<eng::SpriteFrame> third(Star(2));
    ASSERT_TRUE(third);
    // The cache lets its frames go here and the next step drops the autoreleased lists, so the
    // star shown at level 3 must come from references the soldier holds. The reference named third
    // keeps the compared frame alive.
    eng::SpriteFrameCache::shared().removeSheet("char.plist");
    Step();  // the frame's autorelease pool lets go of the lists
    s.OnPropertyClick(nullptr, 3);
    EXPECT_TRUE(s.GetStarSprite()->isFrameDisplayed(third.get()));
}

TEST_F(Soldier, TheLevelUpItemIsLeftAloneOnTheNinthLevel) {
    CSolider& s = Deploy({5, 4});
    s.OnPropertyClick(nullptr, 8);
    s.ShowProperty();
    const auto item = s.GetProperty()->GetLayer()->GetItems()[1].item;
    s.OnPropertyClick(nullptr, 9);
    const int index = item->GetIndex();
    // Going from nothing to plenty would flip the index of an item that was still being refreshed.
    CGData::Instance().SetMoney(0);
    CGData::Instance().SetMoney(60000);
    EXPECT_EQ(item->GetIndex(), index);
}

TEST_F(Soldier, ASoldierDeletedWhileItsBeamRunsLeavesTheBeamToEnd) {
    Levels tower = Gun();
    tower[0].effect = "lightning";
    tower[0].effect_type = Globaldef::EFFECT_LIGHT;
    Table(Globaldef::SOLIDER_TOWER) = tower;
    Enemies({{6, 4}});
    Deploy({5, 4}, Globaldef::SOLIDER_TOWER).tick(1.0f);
    const auto enemy = Live()[0];
    ASSERT_FALSE(enemy->AllEffectIsEnd());  // the beam is under way
    // The beam delivers its damage when it ends, not when it is fired, so the hit must survive the
    // soldier's deletion.
    EXPECT_EQ(enemy->GetHp(), 1000);
    soldiers.clear();
    Step(60);
    EXPECT_EQ(enemy->GetHp(), 990);
}

TEST_F(Soldier, DestructionTakesEverythingOffTheMap) {
    CGData::Instance().SetMoney(1000);
    // Counted before deployment, so the soldier, its star and the dialog's panel show up as exact
    // differences. The pop-up hangs on the scene and isn't in these counts.
    const std::size_t mapChildren = mapNode->childCount(), layerChildren = battle->childCount();
    CSolider& s = Deploy({5, 4});
    s.ShowProperty();
    s.OnUpdateClick();
    eng::Ref<CPropertyLayer> popupLayer(s.GetProperty()->GetLayer());
    EXPECT_EQ(mapNode->childCount(), mapChildren + 2);  // the soldier and its star
    EXPECT_EQ(battle->childCount(), layerChildren + 1);  // the dialog's panel
    soldiers.clear();
    EXPECT_EQ(mapNode->childCount(), mapChildren);
    EXPECT_EQ(battle->childCount(), layerChildren);
    EXPECT_EQ(popupLayer->parent(), nullptr);
    CGData::Instance().SetMoney(5);  // no soldier hears it any more
}

}  // namespace
