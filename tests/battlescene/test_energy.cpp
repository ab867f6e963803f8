/*
 * Runs energy pools on small table texts and checks their start figures, their gain per second,
 * the cap, and what they publish to CGData. Start reads the base figures and the learned skills
 * and publishes the start energy; a timer then adds the gain until Pause or Stop. The skill table,
 * saved levels and game speed live in singletons, so a test sets them before the pool or spell
 * that reads them. The last test works on the shared pool, because spells are paid from that one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BattleTest.h"
#include "battlescene/CEnergyPool.h"
#include "battlescene/CMagic.h"
#include "core/CSpeedMgr.h"
#include "datafile/CIni.h"
#include "rules/CSkillData.h"
#include "rules/SkillType.h"

namespace {

// Records the energy notices.
struct EnergyWatch : CGDataCallBack {
    // Joined for as long as the object lives, so a watch created late in a test sees just the
    // notices after that point.
    EnergyWatch() { CGData::Instance().Join(this); }
    ~EnergyWatch() override { CGData::Instance().Leave(this); }
    void OnEnergyChanged(float energy) override { values.push_back(energy); }
    std::vector<float> values;
};

class Energy : public BattleTest {
protected:
    void TearDown() override {
        // The pool is stopped before the base fixture goes down, and the game's own skill table is
        // loaded again because Learn replaces it in a singleton.
        if (pool) pool->Stop();
        CIni skills("skill.txt");
        CSkillData::Instance().Load(skills);
        BattleTest::TearDown();
    }
    // A pool on a table text, started.
    CEnergyPool& Start(const std::string& table) {
        // Stopping first takes the old pool's timer away. A reference from an earlier Start is no
        // longer valid after the next line.
        if (pool) pool->Stop();
        pool = std::make_unique<CEnergyPool>(CIni::FromText(table));
        pool->Start();
        return *pool;
    }
    // The skill table's energy, gather and spell skills replaced, each with one level, learned.
    static void Learn(const std::string& sections) {
        CIni table = CIni::FromText(sections);
        CSkillData::Instance().Load(table);
        // A skill without a level 1 in the loaded table keeps its saved value.
        for (int type = 0; type < Globaldef::kSkillCount; ++type)
            if (CSkillData::Instance().GetSkill(type).GetLevel(1)) CGStorageData::Instance().gameData.skill[type] = 1;
    }

    std::unique_ptr<CEnergyPool> pool;
};

TEST_F(Energy, BaseFiguresAreDefaultsOnlyWithoutARecord) {
    const struct {
        const char* table;
        int max;
        float start, gain;
    } cases[] = {
        {"", 300, 100, 1},
        {"other {\nmax=5\n}\n", 300, 100, 1},
        {"energy {\n}\n", 300, 100, 1},
        {"energy {\nmax=200,init=60,drain=2\n}\n", 200, 60, 2},
        {"energy {\nmax=200\n}\n", 200, 0, 0},  // a missing key reads 0
        {"energy {\nmax=7,init=8,drain=9\nmax=1,init=2,drain=3\n}\n", 7, 8, 9},
    };
    for (const auto& c : cases) {
        // It listens before Start. From the second case on, Start also stops the previous pool, so
        // a single value shows too that Stop published nothing.
        EnergyWatch watch;
        CEnergyPool& p = Start(c.table);
        EXPECT_EQ(p.GetMaxEnergy(), c.max) << c.table;
        EXPECT_EQ(p.GetEnergy(), c.start) << c.table;
        EXPECT_EQ(p.GetGain(), c.gain) << c.table;
        EXPECT_EQ(watch.values, (std::vector<float>{c.start})) << "Start publishes the start energy";
    }
}

TEST_F(Energy, GainOnceASecondTimesTheGameSpeedUpToTheCap) {
    CEnergyPool& p = Start("");
    // Three quarters of a second bring nothing; the next quarter completes the second and brings
    // 1.
    Step(1, 0.75f);
    EXPECT_EQ(p.GetEnergy(), 100);
    Step(1, 0.25f);
    EXPECT_EQ(p.GetEnergy(), 101);
    // At speed 2 the next full second brings 2 instead of 1, from 101 to 103.
    CSpeedMgr::Instance().SetAcc(2.0f);
    Step(2, 0.5f);
    EXPECT_EQ(p.GetEnergy(), 103);
    p.Add(196.5f);
    EXPECT_EQ(p.GetEnergy(), 299.5f);
    CSpeedMgr::Instance().SetAcc(1.0f);
    // A full gain would reach 300.5, so the last one is cut to 300.
    Step(2, 0.5f);
    EXPECT_EQ(p.GetEnergy(), 300) << "the gain stops at the cap exactly";
    EnergyWatch watch;
    Step(4, 0.5f);
    EXPECT_EQ(p.GetEnergy(), 300);
    EXPECT_TRUE(watch.values.empty()) << "nothing is published at the cap";
}

TEST_F(Energy, PausedSecondsAreLostAndSpendingStopsAtZero) {
    CEnergyPool& p = Start("energy {\nmax=300,init=30,drain=1\n}\n");
    p.Pause();
    // Three seconds pass while paused and bring nothing, neither now nor after the resume.
    Step(6, 0.5f);
    p.Resume();
    EXPECT_EQ(p.GetEnergy(), 30);
    Step(2, 0.5f);
    EXPECT_EQ(p.GetEnergy(), 31) << "resuming adds no missed second";
    EnergyWatch watch;
    // 31 - 50 would be -19; the pool goes to 0 and publishes that once.
    p.Use(50);
    EXPECT_EQ(p.GetEnergy(), 0);
    EXPECT_EQ(watch.values, (std::vector<float>{0}));
    p.Stop();
    EXPECT_EQ(CGData::Instance().GetEnergy(), 0);
    p.Add(5);  // stopped: the cap still holds, and the timer is gone
    Step(4, 0.5f);
    EXPECT_EQ(p.GetEnergy(), 5);
}

TEST_F(Energy, StopTellsNobodyAndTheNextStartPublishesTheStartEnergy) {
    CEnergyPool& p = Start("");
    // Raises the published value to 120, so that it differs from both the start energy and the 0
    // after Stop.
    p.Add(20);
    p.Stop();
    EXPECT_EQ(p.GetEnergy(), 0);
    EXPECT_TRUE(p.IsPaused());
    EXPECT_EQ(CGData::Instance().GetEnergy(), 120) << "CGData keeps the last published value";
    Step(4, 0.5f);
    EXPECT_EQ(p.GetEnergy(), 0) << "no timer is left";
    p.Start();
    EXPECT_EQ(CGData::Instance().GetEnergy(), 100);
    // One second brings 1; a second timer left from before the restart would make it 102.
    Step(2, 0.5f);
    EXPECT_EQ(p.GetEnergy(), 101) << "one timer, not two";
}

TEST_F(Energy, TheEnergyAndGatherSkillsRaiseTheCapAndTheGain) {
    // The fixed amount is added to the base figure first, then the percentage is taken of the sum.
    Learn("energy_skill {\nmaxenergy=50,maxenergy_pc=10\n}\ngather_skill {\ngatherenergy=0.5,gatherenergy_pc=20\n}\n");
    CEnergyPool& p = Start("");
    EXPECT_EQ(p.GetMaxEnergy(), 385);  // (int)(350 * 110 / 100)
    EXPECT_FLOAT_EQ(p.GetGain(), 1.8f);  // 1.5 * 120 / 100
    CGStorageData::Instance().gameData.skill[Globaldef::SKILL_ENERGY] = CGameData::kUnlocked;
    EXPECT_EQ(CEnergyPool::GetItem(Globaldef::SKILL_ENERGY), nullptr) << "unlocked but not learned";
    CGStorageData::Instance().gameData.skill[Globaldef::SKILL_GATHER] = 2;
    EXPECT_EQ(CEnergyPool::GetItem(Globaldef::SKILL_GATHER), nullptr) << "a level the skill does not have";
    // Neither skill counts now, so a new pool is back at the base cap. The call replaces the pool,
    // and p is not used after it.
    EXPECT_EQ(Start("").GetMaxEnergy(), 300);
}

TEST_F(Energy, AStartAboveTheCapDoesNotGrow) {
    CEnergyPool& p = Start("energy {\nmax=50,init=80,drain=1\n}\n");
    // The start figure is not cut to the cap of 50.
    EXPECT_EQ(p.GetEnergy(), 80);
    Step(4, 0.5f);
    EXPECT_EQ(p.GetEnergy(), 80);
    // This leaves 40, below the cap, so the next second brings its 1 again.
    p.Use(40);
    Step(2, 0.5f);
    EXPECT_EQ(p.GetEnergy(), 41);
}

TEST_F(Energy, ASpellKeepsItsPicturesWhenLockedAndShowsItsCost) {
    CIni table = CIni::FromText(
        "flame_skill {\ntexture=flame_fx,icon=flame_icon,pos=1|-1\nhire_price=12.5,range=1.5,physical=10\n}\n"
        "bomb_skill {\ntexture=bomb_fx,icon=bomb_icon,pos=0|0\nhire_price=30,range=2\n}\n");
    // Loaded directly, as Learn would also learn the skills and the flame has to be unlocked only.
    CSkillData::Instance().Load(table);
    CGStorageData::Instance().gameData.skill[Globaldef::SKILL_FLAME] = CGameData::kUnlocked;
    const CMagic locked(Globaldef::SKILL_FLAME);
    EXPECT_FALSE(locked.IsEnabled());
    EXPECT_EQ(locked.GetIconName(), "flame_icon");
    EXPECT_EQ(locked.GetTextureName(), "flame_fx");
    // The record's pos of 1|-1 is added to the cell: (4 + 1, 4 - 1).
    EXPECT_EQ(locked.AdjustPos({4, 4}).x, 5);
    EXPECT_EQ(locked.AdjustPos({4, 4}).y, 3);
    // Names and offset are there without a level, but cost and range stay 0 until one is learned.
    EXPECT_EQ(locked.GetCost(), 0);
    EXPECT_EQ(locked.GetRange(), 0);

    CGStorageData::Instance().gameData.skill[Globaldef::SKILL_FLAME] = 1;
    CGStorageData::Instance().gameData.skill[Globaldef::SKILL_BOMB] = 1;
    const CMagic flame(Globaldef::SKILL_FLAME), bomb(Globaldef::SKILL_BOMB);
    EXPECT_TRUE(flame.IsEnabled());
    EXPECT_EQ(flame.GetShowInfo(), "12.5");
    EXPECT_EQ(bomb.GetShowInfo(), "30");
    EXPECT_EQ(flame.GetRange(), 1.5f);
    // A spell pays from this instance, not from the fixture's pool, so the test has to start and
    // stop it itself.
    CEnergyPool& shared = CEnergyPool::Instance();
    shared.Start();  // energy.txt: 60
    shared.Use(30);
    EXPECT_EQ(bomb.GetShowIndex(), 0) << "exactly the cost is enough";
    // 29.5 is just below the bomb's 30 but still covers the flame's 12.5, which leaves 17.
    shared.Use(0.5f);
    EXPECT_EQ(bomb.GetShowIndex(), 1);
    EXPECT_FALSE(bomb.Pay());
    EXPECT_EQ(shared.GetEnergy(), 29.5f) << "a spell the pool cannot pay takes nothing";
    EXPECT_TRUE(flame.Pay());
    EXPECT_EQ(shared.GetEnergy(), 17);
    shared.Stop();
}

}  // namespace
