/*
 * Hurts enemies on a single straight road and checks damage, rewards, drops and status effects.
 * Shots without a projectile land inside Hurt, while projectiles and burns take effect only as Run
 * steps the engine and ticks the enemy. Random rolls come from a script in a fixed order, the
 * critical roll first, so adding or moving a roll in the enemy code shifts the values that follow.
 * Outcomes are read from the enemy, from the CGData and CGStorageData singletons and from a
 * listener that records notices.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "BattleFixture.h"
#include "core/CFrameMgr.h"
#include "datafile/CIni.h"
#include "rules/CItemData.h"
#include "rules/ScriptedRandom.h"
#include "state/CGDataCallBack.h"

namespace {

// Keeps the reported values in call order, so a test can check both how many notices came and what
// they said.
struct Notices : CGDataCallBack {
    std::vector<int> scores, lives;
    std::vector<float> money;
    void OnScoreChanged(int v) override { scores.push_back(v); }
    void OnMoneyChanged(float v) override { money.push_back(v); }
    void OnLifeChanged(int v) override { lives.push_back(v); }
};

class Damage : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        Map({"........"});
        CGData::Instance().Join(&notices);
        CIni items = CIni::FromText("item1{\nname=sword\n}\n");
        CItemData::Instance().Load(items);
        AddFrame("arrow1.png");
    }
    // CGData outlives the fixture, so the listener has to leave before the member is destroyed.
    // Leaving first also keeps the base class's reset out of the records, and loading an empty
    // table keeps the sword from later tests.
    void TearDown() override {
        CGData::Instance().Leave(&notices);
        CIni none = CIni::FromText("");
        CItemData::Instance().Load(none);
        BattleFixture::TearDown();
    }
    // With the default effect and type the shot has no projectile and hits at once.
    static Globaldef::SoliderInfo Gun(int physical, const char* effect = "", int type = 0) {
        Globaldef::SoliderInfo level;
        level.physical = physical;
        level.effect = effect;
        level.effect_type = type;
        return level;
    }
    // Frames as a wave runs them: the engine's step, then the enemy's tick.
    static void Run(CEnemy& e, int frames, float dt = 0.01f) {
        for (int i = 0; i < frames; ++i) {
            Step(1, dt);
            e.tick(dt);
        }
    }
    std::unique_ptr<CEnemy> Target(const Globaldef::EnemyInfo& info) { return Enemy(Way(0, 0, 7, 0), info); }

    Notices notices;
    eng::Ref<eng::Sprite> gun = eng::Sprite::create();
    const CStatistics2& stats = CGStorageData::Instance().statistics;
};

// Damage is physical × rate: 25 × 0.6 = 15 leaves 85, then 25 × 0.36 = 9 leaves 76.
TEST_F(Damage, DirectShotsScaleByRate) {
    auto e = Target(Walker(100));
    ScriptedRandom draws{50, 50};
    e->Hurt(gun.get(), Gun(25), 0.6f);
    EXPECT_EQ(e->GetHp(), 85);
    e->Hurt(gun.get(), Gun(25), 0.36f);
    EXPECT_EQ(e->GetHp(), 76);
    EXPECT_TRUE(e->GetEffects().empty());
    EXPECT_EQ(stats.criticalHits, 0);
}

TEST_F(Damage, CriticalKillShowsTheMarkAndPays) {
    AddFrame("critical1.png");
    Globaldef::EnemyInfo info = Walker(250);
    // The plain 200 damage would leave 50 of the 250 hit points, so this kill needs the critical
    // hit.
    info.money = 10;
    auto e = Target(info);
    Globaldef::SoliderInfo level = Gun(200);
    level.critical = 100;
    level.bonus.money = Unit(5, 20);
    ScriptedRandom draws{0};
    e->Hurt(gun.get(), level, 1.0f);
    EXPECT_EQ(e->GetHp(), 0);
    ASSERT_EQ(e->GetEffects().size(), 1u);
    EXPECT_EQ(stats.criticalHits, 1);
    EXPECT_EQ(stats.killed, 1);
    // A kill scores one point per full 100 hit points, so 250 gives 2.
    EXPECT_EQ(notices.scores, (std::vector<int>{2}));
    EXPECT_EQ(notices.money, (std::vector<float>{18}));  // (10 + 5) × 120 / 100
    EXPECT_EQ(e->GetKillItem().money.value, 5);
}

// 99 hit points score 0 and the first enemy carries no money, so neither listener call is made.
// The second kill would bring 65525 + 20 = 65545, which is cut to 65535.
TEST_F(Damage, SmallEnemiesAndPoorKillsSendNoNotice) {
    CGData::Instance().SetMoney(65525);
    notices.money.clear();
    Globaldef::EnemyInfo info = Walker(99);
    auto e = Target(info);
    ScriptedRandom draws{99};
    e->Hurt(gun.get(), Gun(100), 1.0f);
    EXPECT_EQ(e->GetHp(), 0);
    EXPECT_TRUE(notices.scores.empty());
    EXPECT_TRUE(notices.money.empty());
    info.money = 20;
    auto rich = Target(info);
    ScriptedRandom more{99};
    rich->Hurt(gun.get(), Gun(100), 1.0f);
    EXPECT_EQ(CGData::Instance().GetMoney(), 65535);
}

// The kills of the largest enemies an endless wave makes keep the score at the int range's end.
TEST_F(Damage, TheScoreOfKillsStopsAtTheLargestInt) {
    // INT_MAX / 100 is over 21 million points, far more than the 5 left, so a plain int addition
    // would overflow. A kill at the limit still sends its notice.
    CGData::Instance().SetScore(INT_MAX - 5);
    for (int k = 0; k < 2; ++k) {
        auto e = Target(Walker(INT_MAX));
        ScriptedRandom draws{99};
        e->Hurt(gun.get(), Gun(INT_MAX), 1.0f);
        ASSERT_EQ(e->GetHp(), 0);
        EXPECT_EQ(CGData::Instance().GetScore(), INT_MAX) << k;
    }
    EXPECT_EQ(notices.scores, (std::vector<int>{INT_MAX - 5, INT_MAX, INT_MAX}));
}

TEST_F(Damage, AProjectileKillPaysOnArrivalAndLaterOnesNothing) {
    Globaldef::EnemyInfo info = Walker(20);
    info.money = 7;
    auto e = Target(info);
    ScriptedRandom draws{99, 99, 99};
    e->Hurt(gun.get(), Gun(25, "arrow", Globaldef::EFFECT_ARROW), 1.0f);
    e->Hurt(gun.get(), Gun(25, "arrow", Globaldef::EFFECT_ARROW), 1.0f);
    EXPECT_EQ(e->GetHp(), 20);  // nothing lands before the arrows arrive
    EXPECT_EQ(e->GetEffects().size(), 2u);
    Run(*e, 30);
    EXPECT_EQ(e->GetHp(), 0);
    EXPECT_EQ(CGData::Instance().GetMoney(), 7);
    EXPECT_EQ(stats.killed, 1);
    EXPECT_EQ(draws.drawn(), 1);  // the second arrow's shot was dropped without a roll
    EXPECT_FALSE(e->IsRun());     // killed, every effect over
}

// The unlisted kind 9 deals damage like the others, which makes six hits of 10; the blast adds a
// seventh effect but no damage.
TEST_F(Damage, ShotsByProjectileKind) {
    auto e = Target(Walker(1000));
    AddFrame("blast1.png");
    ScriptedRandom draws{99, 99, 99, 99, 99};
    const int kinds[] = {Globaldef::EFFECT_BEZIER, Globaldef::EFFECT_ARROW, Globaldef::EFFECT_MISSILE,
                         Globaldef::EFFECT_LIGHT, Globaldef::EFFECT_DIRECT, 9};
    for (int kind : kinds) e->Hurt(gun.get(), Gun(10, "arrow", kind), 1.0f);
    e->Hurt(gun.get(), Gun(10, "blast", Globaldef::EFFECT_BLOW), 1.0f);  // shows, deals nothing
    EXPECT_EQ(e->GetEffects().size(), 7u);
    Run(*e, 120);
    EXPECT_EQ(e->GetHp(), 1000 - 6 * 10);
}

TEST_F(Damage, DropsGoToTheBattleAndTheSave) {
    AddFrame("jewel1.png");
    AddFrame("sword1.png");
    // One below the limit, so a drop of 3 jewels raises the count only to 200.
    CGData::Instance().AddJewel(199);
    Globaldef::EnemyInfo info = Walker(50);
    info.jewel = {3, 10000};
    info.items = {{1, 10000}};
    auto e = Target(info);
    ScriptedRandom draws{99, 0, 0};
    e->Hurt(gun.get(), Gun(100), 1.0f);
    EXPECT_EQ(CGData::Instance().GetJewel(), 200);
    // Item numbers start at 1, so item 1 is counted in slot 0.
    EXPECT_EQ(CGStorageData::Instance().items[0], 1);
    EXPECT_EQ(e->GetEffects().size(), 2u);  // the sword's and the jewel's icons
    EXPECT_EQ(draws.drawn(), 3);            // critical, jewel, item
}

TEST_F(Damage, ADropThatNamesNoItemIsNotStored) {
    Globaldef::EnemyInfo info = Walker(50);
    info.items = {{2, 10000}};  // the table has only item 1
    auto e = Target(info);
    ScriptedRandom draws{99, 0};
    e->Hurt(gun.get(), Gun(100), 1.0f);
    EXPECT_EQ(CGStorageData::Instance().items[0], 0);
    EXPECT_TRUE(e->GetEffects().empty());
}

TEST_F(Damage, BurnDealsItsValueEachWholeSecondAndItsKillPaysNoBonus) {
    AddFrame("burn_effect1.png");
    Globaldef::EnemyInfo info = Walker(30);
    info.money = 10;
    auto e = Target(info);
    Item flame;
    flame.poison = Poison(100, 3.5f, 7);
    flame.money = Unit(100, 100);
    ScriptedRandom draws{0, 0};
    e->Hurt(flame);
    EXPECT_EQ(stats.burned, 1);
    EXPECT_EQ(e->GetHp(), 30);
    std::vector<int> hp;
    // The extra 0.05 s puts the samples just after each whole second, clear of rounding in the
    // summed frame times. Burns at 1, 2 and 3 s give 23, 16 and 9; the 3.5 s are over before a
    // fourth.
    Run(*e, 5);
    for (int s = 0; s < 4; ++s) {  // at 1.05, 2.05, 3.05 and 4.05 s
        Run(*e, 100);
        hp.push_back(e->GetHp());
    }
    EXPECT_EQ(hp, (std::vector<int>{23, 16, 9, 9}));
    info.hp = 10;
    auto weak = Target(info);
    ScriptedRandom again{0, 0};
    weak->Hurt(flame);
    Run(*weak, 220);
    EXPECT_EQ(weak->GetHp(), 0);
    // With the flame's bonus the kill would have paid (10 + 100) × 200 / 100 = 220.
    EXPECT_EQ(CGData::Instance().GetMoney(), 10);  // the drop money, without the flame's bonus
}

TEST_F(Damage, ABlownEnemyPaysNothingAndStandsStill) {
    AddFrame("blow1.png");
    AddFrame("blow2.png");
    Globaldef::EnemyInfo info = Walker(40);
    info.money = 50;
    auto e = Target(info);
    Run(*e, 20);
    e->Blow({100, 20});
    EXPECT_EQ(e->GetHp(), 0);
    EXPECT_EQ(SoundsPlayed("blow.wav"), 1);
    const eng::Point at = e->GetUIPos();
    // A change of game speed must not set the stopped walk going again.
    CSpeedMgr::Instance().SetAcc(2.0f);
    CSpeedMgr::Instance().SetAcc(1.0f);
    // Each picture of the blast lasts ten steps. Two pictures make 20, so 10 steps in it is still
    // playing and after 30 it is over.
    const int blast = 10 * static_cast<int>(CFrameMgr::Instance().GetFrames("blow")->count());  // frames of 0.01 s
    Run(*e, blast / 2);
    EXPECT_EQ(e->GetUIPos(), at);
    EXPECT_TRUE(e->IsRun());  // its blast is still playing
    Run(*e, blast);
    EXPECT_FALSE(e->IsRun());
    EXPECT_EQ(CGData::Instance().GetMoney(), 0);
    EXPECT_EQ(stats.killed, 0);
    EXPECT_TRUE(notices.scores.empty());
}

// The arrow that kills the enemy has ended when its drop icon is added: the icon must not take the
// arrow's slot (and so delete it) while the arrow is still reporting.
TEST_F(Damage, AKillingProjectileSurvivesItsOwnReport) {
    AddFrame("jewel1.png");
    Globaldef::EnemyInfo info = Walker(10);
    info.jewel = {1, 10000};
    auto e = Target(info);
    ScriptedRandom draws{99, 0};
    e->Hurt(gun.get(), Gun(25, "arrow", Globaldef::EFFECT_ARROW), 1.0f);
    Run(*e, 25);
    EXPECT_EQ(e->GetHp(), 0);
    EXPECT_EQ(CGData::Instance().GetJewel(), 1);
    ASSERT_EQ(e->GetEffects().size(), 2u);
    // The ended arrow keeps slot 0 and the jewel's icon is added behind it.
    EXPECT_TRUE(e->GetEffects()[0]->IsEnd());
    Run(*e, 100);
    EXPECT_FALSE(e->IsRun());
}

TEST_F(Damage, StatusRollsFromAShotsBonus) {
    Globaldef::EnemyInfo info = Walker(1000);
    info.light = 100;
    info.water = 25;
    auto e = Target(info);
    Globaldef::SoliderInfo level = Gun(1);
    level.bonus.dazzle = Dazzle(10, 5.0f);
    level.bonus.monster_speed = Poison(20, 5.0f, -40);
    // Resistance scales the chance: slow 20 × (100 - 25) / 100 = 15, freeze 10 × (100 - 100) / 100
    // = 0. A roll succeeds only below the chance, so 15 misses, 14 hits, and even a roll of 0
    // cannot freeze.
    ScriptedRandom draws{99, 15, 0};  // critical; slow misses at 15 (chance 15); freeze chance is 0
    e->Hurt(gun.get(), level, 1.0f);
    EXPECT_FALSE(e->GetSlow().IsActive());
    EXPECT_FALSE(e->GetFreeze().IsActive());
    ScriptedRandom next{99, 14, 0};
    e->Hurt(gun.get(), level, 1.0f);
    EXPECT_TRUE(e->GetSlow().IsActive());
    // A change of -40 percent leaves 0.6 of speed 1.
    EXPECT_FLOAT_EQ(e->GetSpeed(), 0.6f);
    // The freeze is rolled even at chance 0, so it still uses up a scripted value.
    EXPECT_EQ(next.drawn(), 3);
}

}  // namespace
