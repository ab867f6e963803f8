/*
 * These tests drop the flame spell onto a running battle and check both halves of a cast: OnMagic
 * takes the energy and starts an effect with a pending entry, and the effect's end later clears
 * the entry and does the harm. Battle() comes first in each test, since it learns the spell,
 * enters the battle and sets the energy. Time moves only through Step(), so a test decides whether
 * an effect is still running. The energy pool, game data and audio are shared singletons, which is
 * why the flame sound is compared with an earlier count.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "BattleTest.h"
#include "battlemodel/CEnemy.h"
#include "battlemodel/CWave.h"
#include "battlescene/CEnergyPool.h"
#include "battlescene/CMagic.h"
#include "engine/AtlasLabel.h"
#include "engine/Audio.h"
#include "rules/SkillType.h"

namespace {

class Spells : public BattleTest {
protected:
    // Battle 2 with flame learned, past its first preview, with enemies on the map and the pool at energy.
    BattleScene* Battle(float energy) {
        CGStorageData::Instance().gameData.skill[Globaldef::SKILL_FLAME] = 1;  // cost 40, range 1.5
        Enter(2);
        StepPastPreview();
        // The wait is capped at 600 steps, so a wave that never shows two enemies ends the loop
        // instead of hanging the test.
        for (int i = 0; i < 60 * 10 && Enemies().size() < 2; ++i) Step();
        CEnergyPool& pool = CEnergyPool::Instance();
        // Using up exactly what is there leaves zero, so the pool then holds the requested amount
        // whatever the battle started with.
        pool.Use(pool.GetEnergy());
        pool.Add(energy);
        return Layer();
    }
    static CWave::EnemyList Enemies() {
        CWave::EnemyList enemies;
        if (Layer() && Layer()->GetWave()) Layer()->GetWave()->GetEnemies(enemies);
        return enemies;
    }
    static std::string EnergyShown() { return Layer()->GetInfoBar().GetItems()[3]->GetLabel()->string(); }
    static int Flames() { return static_cast<int>(eng::Audio::shared().timesPlayed("flame.wav")); }
    static size_t Pending() { return Layer()->GetPendingSpells().Size(); }
};

TEST_F(Spells, ADropPaysAtOnceAndTheEffectsEndHurtsTheEnemiesInRange) {
    BattleScene* layer = Battle(100);
    CWave::EnemyList enemies = Enemies();
    ASSERT_FALSE(enemies.empty());
    // Holding the shared pointer keeps the enemy readable after the steps below, even if the wave
    // has dropped it by then.
    const fund::stshared_ptr<CEnemy> target = enemies.front();
    const int hp = target->GetHp();
    const int flames = Flames();
    layer->OnMagic(Globaldef::SKILL_FLAME, target->GetMapPos());
    EXPECT_EQ(CEnergyPool::Instance().GetEnergy(), 60) << "paid when dropped";
    EXPECT_EQ(EnergyShown(), "60/200") << "the read-out shows it at once";
    EXPECT_EQ(Pending(), 1u);
    EXPECT_EQ(Flames(), flames + 1);
    EXPECT_EQ(target->GetHp(), hp) << "nothing is hurt before the effect ends";
    Step(31);
    EXPECT_EQ(Pending(), 0u);
    EXPECT_LT(target->GetHp(), hp);
    // The bound allows for energy gained during the 31 steps; a second payment of 40 would show as
    // a fall towards 20.
    EXPECT_GE(CEnergyPool::Instance().GetEnergy(), 60) << "the cast does not pay again";
}

// Paying at the drop: two drops within one effect's time cannot both spend the same energy.
TEST_F(Spells, ASecondDropWithoutTheEnergyDoesNothing) {
    BattleScene* layer = Battle(70);
    layer->OnMagic(Globaldef::SKILL_FLAME, {3, 3});
    // The first drop leaves 70 - 40 = 30, less than the cost, so this one is refused whole: no
    // payment, no pending entry, no effect.
    layer->OnMagic(Globaldef::SKILL_FLAME, {4, 3});
    EXPECT_EQ(CEnergyPool::Instance().GetEnergy(), 30);
    EXPECT_EQ(Pending(), 1u);
    EXPECT_EQ(layer->GetSpellEffects().size(), 1u);
}

TEST_F(Spells, PendingKeysAreTheSmallestFreeOnes) {
    BattleScene* layer = Battle(200);
    layer->OnMagic(Globaldef::SKILL_FLAME, {3, 3});  // key 0
    Step(15);
    layer->OnMagic(Globaldef::SKILL_FLAME, {4, 3});  // key 1
    // The first effect has now run 15 + 16 = 31 steps and is over, while the second has run only
    // 16.
    Step(16);                                         // the first effect ends: key 0 is free again
    EXPECT_EQ(Pending(), 1u);
    layer->OnMagic(Globaldef::SKILL_FLAME, {5, 3});  // key 0
    EXPECT_EQ(layer->GetSpellEffects().size(), 2u) << "the ended effect's place is reused";
    layer->OnEffectEnd(1);
    EXPECT_EQ(Pending(), 1u) << "key 1 was the second drop";
    layer->OnEffectEnd(0);
    EXPECT_EQ(Pending(), 0u) << "key 0 was the third";
    // Key 7 was never handed out, and ending an unknown key must change nothing.
    layer->OnEffectEnd(7);
    Step(31);  // the effects' own ends find their keys gone
    EXPECT_EQ(Pending(), 0u);
}

TEST_F(Spells, CastingResumesAPausedBattle) {
    BattleScene* layer = Battle(100);
    layer->OnPauseChanged(1);
    ASSERT_TRUE(eng::Director::shared().isPaused());
    ASSERT_EQ(layer->GetCtrlBar().GetItems()[1]->GetIndex(), 1);
    layer->OnMagic(Globaldef::SKILL_FLAME, {3, 3});
    // The pause is kept in four places, the director, the run button, the run flag and the pool,
    // and a cast has to bring them back together.
    EXPECT_FALSE(eng::Director::shared().isPaused());
    EXPECT_EQ(layer->GetCtrlBar().GetItems()[1]->GetIndex(), 0) << "the run button shows it running";
    EXPECT_TRUE(CSceneMgr::Instance().GetRunFlag());
    EXPECT_FALSE(CEnergyPool::Instance().IsPaused());
}

TEST_F(Spells, AnUnlearnedSpellOrAnEndedBattleCastsNothing) {
    BattleScene* layer = Battle(100);
    layer->OnMagic(Globaldef::SKILL_BOMB, {3, 3});  // unlocked at most, never learned
    EXPECT_EQ(Pending(), 0u);
    EXPECT_EQ(CEnergyPool::Instance().GetEnergy(), 100);

    const fund::stshared_ptr<CEnemy> target = Enemies().front();
    const int hp = target->GetHp(), score = CGData::Instance().GetScore();
    layer->OnMagic(Globaldef::SKILL_FLAME, target->GetMapPos());
    layer->OnEnd();
    // The flame was the only pending spell, so its key is 0; calling the end by hand after OnEnd
    // shows that a late effect neither hurts nor scores.
    layer->OnEffectEnd(0);  // an effect that ends after the battle has ended
    EXPECT_EQ(target->GetHp(), hp);
    EXPECT_EQ(CGData::Instance().GetScore(), score);
    layer->OnMagic(Globaldef::SKILL_FLAME, {3, 3});
    EXPECT_EQ(CEnergyPool::Instance().GetEnergy(), 60) << "no drop is paid once the battle is over";
}

}  // namespace
