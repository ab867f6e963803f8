/*
 * Checks how a wave numbers, spawns, selects and retires its enemies, on small maps drawn as text.
 * A fixture test draws its map, puts entrances and lives into the CGData singleton, builds a wave
 * from group templates and then alternates engine steps with wave ticks. Enemies leave by
 * arriving, which costs a life, or by dying or lacking a route, which costs none. The group tests
 * without the fixture only look at slot arithmetic and need no engine. One test runs a literal
 * reference wave beside the real one and compares them after each frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BattleFixture.h"
#include "ReferenceWave.h"
#include "battlemodel/CWave.h"
#include "rules/ScriptedRandom.h"
#include "state/CGDataCallBack.h"

namespace {

// With the default interval of 0.1 s and no delay the first enemy is due at 0.1 s, which is why
// runs of 11 or 12 frames of 0.01 s are enough to have one on the map. The slot 9 is a
// deliberately wrong value: a test that reads 0 back knows that AddGroup overwrote it.
GroupInfo Group(int count, float interval = 0.1f, int fly = 0, int hp = 100) {
    GroupInfo g;
    g.count = count;
    g.interval = interval;
    g.name = "walker";
    g.info.hp = hp;
    g.info.speed = 1.0f;
    g.info.fly = fly;
    g.firstSlot = 9;  // templates carry no slot; the wave sets it
    return g;
}

// Records the life values announced, in order. It is joined by address while living on the test's
// stack, so the test must call Leave before it goes out of scope.
struct Lives : CGDataCallBack {
    std::vector<int> heard;
    void OnLifeChanged(int v) override { heard.push_back(v); }
};

class Waves : public BattleFixture {
protected:
    // Frames as the battle layer runs them: the engine's step, then the wave's tick.
    static void Run(CWave& wave, int frames, float dt = 0.01f) {
        for (int i = 0; i < frames; ++i) {
            Step(1, dt);
            wave.tick(dt);
        }
    }
    // The wave receives plain pointers to the fixture's layer and map, so a test draws its map
    // before calling this, and both have to outlive the wave.
    std::unique_ptr<CWave> Make(std::vector<GroupInfo> groups, float delay = 0) {
        std::unique_ptr<CWave> w(new CWave(layer.get(), map.get(), delay));
        for (GroupInfo& g : groups) w->AddGroup(g);
        return w;
    }
};

TEST(CWaveGroups, GroupsGetConsecutiveSlots) {
    // Nothing is ticked in this test, so no enemy is ever created and a null layer and map will
    // do.
    CWave wave(nullptr, nullptr, 3.0f);
    EXPECT_TRUE(wave.IsEnd());  // no enemies: ended from the start
    wave.AddGroup(Group(2));
    wave.AddGroup(Group(0));
    wave.AddGroup(Group(-4));
    wave.AddGroup(Group(3));
    ASSERT_EQ(wave.GetGroupInfos().size(), 4u);
    // A group's first slot is the sum of the counts before it. Counts 2, 0, -4 and 3 give first
    // slots 0, 2, 2 and 2 and a total of 5, because the negative count is stored as 0 and does not
    // pull later slots back.
    EXPECT_EQ(wave.GetGroupInfos()[0].firstSlot, 0);
    EXPECT_EQ(wave.GetGroupInfos()[1].firstSlot, 2);
    EXPECT_EQ(wave.GetGroupInfos()[2].count, 0);
    EXPECT_EQ(wave.GetGroupInfos()[3].firstSlot, 2);
    EXPECT_EQ(wave.GetTotal(), 5);
    EXPECT_FALSE(wave.IsEnd());
    EXPECT_EQ(wave.GetArriveCount(), 0);
    // Slot 0 is valid but its enemy has not spawned, while -1 and 5 lie outside slots 0 to 4; all
    // three give an empty result.
    EXPECT_FALSE(wave.GetEnemy(0));
    EXPECT_FALSE(wave.GetEnemy(-1));
    EXPECT_FALSE(wave.GetEnemy(5));
}

TEST_F(Waves, EnemiesThatWalkOutTakeALifeEach) {
    Map({"..."});
    CGData::Instance().GetEntries() = {Way(0, 0, 2, 0)};
    CGData::Instance().SetLife(1);
    Lives lives;
    // Joining after SetLife keeps the starting value 1 out of the list, so only the two arrivals
    // are heard.
    CGData::Instance().Join(&lives);
    auto wave = Make({Group(2)});
    Run(*wave, 22);  // due at 0.1 and 0.2 s
    CWave::EnemyList enemies;
    EXPECT_EQ(wave->GetEnemies(enemies), 2);
    Run(*wave, 120);  // each walks two cells in a second
    EXPECT_TRUE(wave->IsEnd());
    EXPECT_EQ(wave->GetArriveCount(), 2);
    EXPECT_EQ(lives.heard, (std::vector<int>{0, 0}));  // already 0: stays 0, announced again
    EXPECT_EQ(wave->GetEnemies(enemies), 0);
    CGData::Instance().Leave(&lives);
}

TEST_F(Waves, KilledEnemiesLeaveWithoutCost) {
    Map({"....."});
    CGData::Instance().GetEntries() = {Way(0, 0, 4, 0)};
    CGData::Instance().SetLife(5);
    auto wave = Make({Group(1)});
    Run(*wave, 12);
    CWave::EnemyList enemies;
    ASSERT_EQ(wave->GetEnemies(enemies), 1);
    Item bomb;
    // 500 physical damage against the group's 100 hit points, so a single hit kills.
    bomb.physical = Unit(500, 0);
    ScriptedRandom draws{99};
    enemies[0]->Hurt(bomb);
    EXPECT_EQ(wave->GetEnemies(enemies), 1);  // still in its slot with 0 hit points
    EXPECT_TRUE(wave->GetEnemyInRange({0, 0}, 5.0f, true, 10).empty());
    enemies.clear();
    // Hurt does not empty the slot; a later tick of the wave does. That is why the enemy was still
    // counted above although range queries already passed it over.
    Run(*wave, 2);
    EXPECT_TRUE(wave->IsEnd());
    EXPECT_EQ(CGData::Instance().GetLife(), 5);
    EXPECT_EQ(wave->GetArriveCount(), 0);
}

TEST_F(Waves, AnEnemyWithoutARouteLeavesAtOnceWithoutCost) {
    // The blocked middle cell cuts the entrance off from the exit. The enemy is due at 0.1 s and
    // must be gone by 0.12 s, or a wave with an unreachable exit could never end.
    Map({".#."});
    CGData::Instance().GetEntries() = {Way(0, 0, 2, 0)};
    CGData::Instance().SetLife(3);
    auto wave = Make({Group(1)});
    Run(*wave, 12);
    EXPECT_TRUE(wave->IsEnd());
    EXPECT_EQ(CGData::Instance().GetLife(), 3);
    EXPECT_EQ(wave->GetArriveCount(), 0);
}

TEST_F(Waves, RangeQueriesMeasureFromTheCellCentre) {
    Map({"........"});
    CGData::Instance().GetEntries() = {Way(2, 0, 7, 0)};
    auto wave = Make({Group(1)});
    Run(*wave, 11);
    CWave::EnemyList enemies;
    ASSERT_EQ(wave->GetEnemies(enemies), 1);
    enemies[0]->GetSprite()->stopAllActions();
    enemies[0]->GetSprite()->setPosition(100, 20);  // 80 points right of cell (0, 0)'s centre
    // The range is in cells of 40 points and its border counts as inside: 2 cells reach exactly 80
    // points, while 79 / 40 = 1.975 cells stop one point short. A limit of 0 takes nobody.
    EXPECT_EQ(wave->GetEnemyInRange({0, 0}, 2.0f, false, 5).size(), 1u);
    EXPECT_TRUE(wave->GetEnemyInRange({0, 0}, 79.0f / 40, false, 5).empty());
    EXPECT_TRUE(wave->GetEnemyInRange({0, 0}, 2.0f, false, 0).empty());
}

TEST_F(Waves, SoldierQueriesTakeTheFirstInSlotOrderUpToTheSplash) {
    Map({"........", "........"});
    CGData::Instance().GetEntries() = {Way(0, 0, 7, 0), Way(0, 1, 7, 1)};
    GroupInfo ground = Group(3), flyer = Group(1, 0.1f, 1);
    ground.entry = 1;
    flyer.entry = 2;
    auto wave = Make({ground, flyer});
    Run(*wave, 50);
    CWave::EnemyList all;
    ASSERT_EQ(wave->GetEnemies(all), 4);
    Globaldef::SoliderInfo level;
    level.physical = 10;
    level.range = 8;
    // The splash caps how many enemies are taken and its fraction is dropped, so 2.7 takes two.
    level.bonus.splash = Unit(2.7f, 0);
    auto taken = wave->GetEnemyInRange({0, 0}, level);
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0].get(), all[0].get());
    EXPECT_EQ(taken[1].get(), all[1].get());
    level.bonus.splash = Unit(10, 0);
    EXPECT_EQ(wave->GetEnemyInRange({0, 0}, level).size(), 3u);  // never the flyer
    level.bonus.poison = Poison(5, 1, 1);
    EXPECT_EQ(wave->GetEnemyInRange({0, 0}, level).size(), 4u);  // a burning shot takes every kind
    level.physical = 0;
    level.fire = 10;
    level.bonus.poison = Poison();
    // Fire without physical damage or poison reaches only the flyer, the counterpart of the
    // physical shot above that took just the three walkers.
    EXPECT_EQ(wave->GetEnemyInRange({0, 0}, level).size(), 1u);
    // In the plain query the flag decides whether flyers are included, and the limit of 100 is
    // never reached.
    EXPECT_EQ(wave->GetEnemyInRange({0, 0}, 8.0f, false, 100).size(), 3u);
    EXPECT_EQ(wave->GetEnemyInRange({0, 0}, 8.0f, true, 100).size(), 4u);
}

TEST_F(Waves, RenewRoadReplansEveryEnemyAndAngryOnesAreListed) {
    Map({"...", "...", "...", "..."});
    CGData::Instance().GetEntries() = {Way(0, 0, 2, 0)};
    CGData::Instance().SetWave(1);
    auto wave = Make({Group(1)});
    Run(*wave, 11);
    CWave::EnemyList angry;
    EXPECT_EQ(wave->GetAngryEnemies(angry), 0);
    // Closes column 1 except at y = 3, so a route to (2, 0) still exists but only as a long
    // detour. The enemy turns angry through the new plan, not by the soldiers being placed.
    for (int y = 0; y < 3; ++y) map->AddSolider(1, y);
    wave->RenewRoad();
    EXPECT_EQ(wave->GetAngryEnemies(angry), 1);
}

TEST_F(Waves, ManyEnemiesOverAWholeWaveUnderTheSanitizers) {
    Map({"..........", ".########.", ".........."});
    CGData::Instance().GetEntries() = {Way(0, 0, 9, 2), Way(9, 0, 0, 2), Way(0, 2, 9, 0, true)};
    CGData::Instance().SetLife(100);
    auto wave = Make({Group(10, 0.05f), Group(5, 0.05f, 1), Group(5, 0.05f, 2)}, 0.5f);
    ScriptedRandom draws{};
    AddFrame("arrow1.png");
    Globaldef::SoliderInfo level;
    level.physical = 30;
    level.fire = 30;
    level.range = 3;
    level.effect = "arrow";
    level.effect_type = Globaldef::EFFECT_ARROW;
    level.bonus.splash = Unit(3, 0);
    eng::Ref<eng::Sprite> gun = eng::Sprite::create();
    layer->addChild(gun.get());
    gun->setPosition(200, 60);
    // The bound of 1200 frames, 12 s, makes a wave that never ends fail the check below instead of
    // hanging the test.
    for (int f = 0; f < 1200 && !wave->IsEnd(); ++f) {
        Run(*wave, 1);
        if (f % 20 == 0)
            for (auto& e : wave->GetEnemyInRange({5, 1}, level)) e->Hurt(gun.get(), level, 1.0f);
        if (f == 300) {
            // After 3 s the row y = 0 is cut between its two ends, so enemies already under way
            // need new routes.
            map->AddSolider(4, 0);
            wave->RenewRoad();
        }
    }
    EXPECT_TRUE(wave->IsEnd());
    EXPECT_EQ(CGStorageData::Instance().statistics.spawned, 20);
    // Each of the 10 + 5 + 5 enemies must be counted exactly once, as killed or as arrived.
    EXPECT_EQ(CGStorageData::Instance().statistics.killed + wave->GetArriveCount(), 20);
}

}  // namespace

// The wave spawns and retires exactly as the literal steps do, frame by frame.
TEST_F(Waves, FollowsTheLiteralWaveFrameByFrame) {
    Map({".....", ".###.", "....."});
    CGData::Instance().GetEntries() = {Way(0, 0, 4, 2), Way(4, 0, 0, 2, true), Way(0, 2, 4, 0)};
    CGData::Instance().SetLife(50);
    // An empty group comes first and the other intervals differ, so moving from group to group is
    // compared too. Nobody shoots, so all 0 + 4 + 3 + 2 = 9 enemies arrive.
    const std::vector<GroupInfo> groups{Group(0, 0.3f), Group(4, 0.2f), Group(3, 0.05f, 1), Group(2, 0.5f, 2)};
    CWave wave(layer.get(), map.get(), 1.0f);
    reference::Wave literal(layer.get(), map.get(), 1.0f);
    for (const GroupInfo& g : groups) {
        wave.AddGroup(g);
        literal.AddGroup(g);
    }
    CWave::EnemyList live;
    for (int f = 0; f < 800; ++f) {
        Step(1, 0.01f);
        wave.tick(0.01f);
        literal.tick(0.01f);
        // Both waves share one engine step per frame; stopping at the first difference names the
        // frame where they part.
        ASSERT_EQ(wave.GetEnemies(live), literal.Live()) << f;
        ASSERT_EQ(wave.IsEnd(), literal.IsEnd()) << f;
    }
    EXPECT_TRUE(wave.IsEnd());
    EXPECT_EQ(wave.GetArriveCount(), literal.GetArriveCount());
    EXPECT_EQ(wave.GetArriveCount(), 9);
}

// The two counts add up to 4,000,000,000, more than an int holds, so the total stops at 2147483647
// while the second group's first slot still fits. Slot 5 is in range yet empty: enemies get no
// storage before they spawn.
TEST(CWaveGroups, HugeCountsNeitherOverflowNorAllocateUpFront) {
    CWave wave(nullptr, nullptr, 3.0f);
    wave.AddGroup(Group(2000000000));
    wave.AddGroup(Group(2000000000));
    EXPECT_EQ(wave.GetTotal(), 2147483647);
    EXPECT_EQ(wave.GetGroupInfos()[1].firstSlot, 2000000000);
    EXPECT_FALSE(wave.GetEnemy(5));
}
