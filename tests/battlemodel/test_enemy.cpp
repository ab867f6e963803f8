#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "core/TouchHelper.h"
#include "engine/Sprite.h"
#include "ui/CHp.h"

namespace {

class Enemies : public BattleFixture {
protected:
    static eng::Point Centre(int x, int y) { return TouchHelper::ScreenConvert(Globaldef::Point{x, y}); }
    // Frames of dt as a wave runs them: the engine's step, then the enemy's tick.
    static void Run(CEnemy& e, int frames, float dt = 0.01f) {
        for (int i = 0; i < frames; ++i) {
            Step(1, dt);
            e.tick(dt);
        }
    }
    static void ExpectAt(const CEnemy& e, eng::Point p, float tolerance = 1.0f) {
        EXPECT_NEAR(e.GetUIPos().x, p.x, tolerance);
        EXPECT_NEAR(e.GetUIPos().y, p.y, tolerance);
    }
};

// A corridor of roads of 3, 2 and 4 steps: right, up, right.
const std::vector<std::string> kCorridor = {
    "###.....",
    "###.####",
    "....####",
};

TEST_F(Enemies, WalksEachRoadInHalfASecondACellAtSpeedOne) {
    Map(kCorridor);
    auto e = Enemy(Way(0, 0, 7, 2));
    ASSERT_TRUE(e->HasRoute());
    EXPECT_EQ(e->GetRoute().GetRoads().size(), 3u);
    EXPECT_TRUE(e->IsInMap());
    ExpectAt(*e, Centre(0, 0));
    Step(150, 0.01f);  // 1.5 s: the first road
    ExpectAt(*e, Centre(3, 0), 2);
    Step(100, 0.01f);  // 1 s: the second
    ExpectAt(*e, Centre(3, 2), 2);
    const float rest = StepUntil([&] { return !e->IsInMap(); }, 5.0f);
    EXPECT_NEAR(rest, 2.0f, 0.03f);
    ExpectAt(*e, Centre(7, 2));
    EXPECT_EQ(CGStorageData::Instance().statistics.spawned, 1);
}

TEST_F(Enemies, TwiceTheGameSpeedHalvesTheWalkAndChangesMidRoad) {
    Map(kCorridor);
    CSpeedMgr::Instance().SetAcc(2.0f);
    auto fast = Enemy(Way(0, 0, 7, 2));
    EXPECT_NEAR(StepUntil([&] { return !fast->IsInMap(); }, 5.0f), 2.25f, 0.03f);
    CSpeedMgr::Instance().SetAcc(1.0f);
    auto e = Enemy(Way(0, 0, 7, 2));
    Step(50, 0.01f);  // 1 cell at rate 1
    CSpeedMgr::Instance().SetAcc(2.0f);
    Step(25, 0.01f);  // 1 cell at rate 2
    ExpectAt(*e, Centre(2, 0), 2);
}

TEST_F(Enemies, ZOrderFollowsTheWalkingDirection) {
    Map({"...", "..."});
    auto right = Enemy(Way(0, 1, 2, 1), Walker(), 4, 12);
    eng::Sprite* sprite = right->GetSprite();
    EXPECT_EQ(sprite->zOrder(), 7);
    auto down = Enemy(Way(0, 1, 0, 0), Walker(), 4, 12);
    EXPECT_EQ(down->GetSprite()->zOrder(), 11);
    // Turning from right to down reorders sprite and bar.
    auto turning = Enemy(Way(0, 1, 2, 0), Walker(), 4, 12);
    EXPECT_EQ(turning->GetSprite()->zOrder(), 7);
    Step(110, 0.01f);
    EXPECT_EQ(turning->GetSprite()->zOrder(), 11);
}

TEST_F(Enemies, WithoutARouteThereIsNoSpriteNoBarAndNoWalk) {
    Map({".#."});
    auto e = Enemy(Way(0, 0, 2, 0));
    EXPECT_FALSE(e->HasRoute());
    EXPECT_FALSE(e->IsInMap());
    EXPECT_EQ(e->GetSprite(), nullptr);
    EXPECT_EQ(e->GetHp(), 0);
    e->RenewRoad();
    e->Hurt(Item());
    e->Blow({0, 0});
    e->tick(0.1f);
    EXPECT_FALSE(e->IsRun());
    EXPECT_EQ(layer->childCount(), 0u);
}

TEST_F(Enemies, FreezeStopsTheWalkAndSlowOutlastsIt) {
    Map({"........"});
    Globaldef::EnemyInfo info = Walker();
    auto e = Enemy(Way(0, 0, 7, 0), info);
    Item item;
    item.monster_speed = Poison(100, 2.0f, -50);
    item.dazzle = Dazzle(100, 1.0f);
    AddFrame("freeze_effect1.png");
    e->ItemEffect(item);
    EXPECT_FLOAT_EQ(e->GetSpeed(), 0.0f);
    EXPECT_EQ(e->GetEffects().size(), 1u);  // the freeze mark
    const float x = e->GetUIPos().x;
    Run(*e, 50);
    EXPECT_FLOAT_EQ(e->GetUIPos().x, x);
    Run(*e, 60);  // the freeze is over, the slow goes on: half speed
    EXPECT_FLOAT_EQ(e->GetSpeed(), 0.5f);
    const float before = e->GetUIPos().x;
    Run(*e, 50);
    EXPECT_NEAR(e->GetUIPos().x - before, 20.0f, 1);  // 0.5 s at 40 points a second
    Run(*e, 100);
    EXPECT_FLOAT_EQ(e->GetSpeed(), 1.0f);
    EXPECT_EQ(CGStorageData::Instance().statistics.slowed, 1);
    EXPECT_EQ(CGStorageData::Instance().statistics.frozen, 1);
}

TEST_F(Enemies, ReplanFromAboveTheCentreWalksBackDownFirst) {
    Map({"...", "...", "..."});
    auto e = Enemy(Way(0, 0, 0, 2));
    Step(12, 0.01f);
    Step(1, 0.005f);  // 0.125 s up: 10 points above the centre of (0, 0)
    ExpectAt(*e, {20, 30}, 0.01f);
    ASSERT_TRUE(map->AddSolider(0, 1));
    e->RenewRoad();
    EXPECT_FALSE(e->IsAngry());
    Step(12, 0.01f);
    Step(1, 0.005f);  // 0.125 s back down
    ExpectAt(*e, {20, 20}, 0.5f);
    Step(50, 0.01f);  // then right
    ExpectAt(*e, {60, 20}, 1.5f);
}

TEST_F(Enemies, ReplanRightOfTheCentreKeepsGoingForTheRest) {
    Map({"....."});
    auto e = Enemy(Way(0, 0, 3, 0));
    Step(12, 0.01f);
    Step(1, 0.005f);  // 10 points right of the centre of (0, 0)
    e->RenewRoad();   // the same road again, from (0, 0)
    const float t = StepUntil([&] { return !e->IsInMap(); }, 5.0f);
    EXPECT_NEAR(t, (120.0f - 10) / 120 * 1.5f, 0.02f);
}

TEST_F(Enemies, ALongDetourMakesItAngryOnceForAll) {
    for (int gap : {2, 3}) {  // detours of 4 and 6 more steps
        Map({"...", "...", "...", "..."});
        CGData::Instance().SetWave(1);
        auto e = Enemy(Way(0, 0, 2, 0));
        for (int y = 0; y < gap; ++y) ASSERT_TRUE(map->AddSolider(1, y));
        e->RenewRoad();
        EXPECT_EQ(e->IsAngry(), gap == 3) << gap;
        EXPECT_EQ(e->GetRoute().GetDistance(), gap == 3 ? 2 : 2 * gap + 2);  // an angry one keeps its route
    }
    // Before the first wave, enemies never turn angry.
    Map({"...", "...", "...", "..."});
    CGData::Instance().SetWave(0);
    auto calm = Enemy(Way(0, 0, 2, 0));
    for (int y = 0; y < 3; ++y) map->AddSolider(1, y);
    calm->RenewRoad();
    EXPECT_FALSE(calm->IsAngry());
}

TEST_F(Enemies, AnAngryEnemyIsNotReplannedAgain) {
    Map({"...", "...", "...", "..."});
    CGData::Instance().SetWave(1);
    auto e = Enemy(Way(0, 0, 2, 0));
    for (int y = 0; y < 3; ++y) map->AddSolider(1, y);
    e->RenewRoad();
    ASSERT_TRUE(e->IsAngry());
    eng::Speed* motion = e->GetMotion();
    map->DeleteSolider(1, 0);
    e->RenewRoad();
    EXPECT_EQ(e->GetMotion(), motion);
    // It walks its detour to the end.
    EXPECT_NEAR(StepUntil([&] { return !e->IsInMap(); }, 10.0f), 4.0f, 0.05f);
}

}  // namespace

namespace {

TEST_F(Enemies, PlacementKeepsTheRoutesOfTheEnemiesOnTheMap) {
    Map({".....", "....."});
    CGData::Instance().GetEntries() = {Way(0, 0, 4, 0, true)};  // fly-only: only the enemies count
    std::vector<fund::stshared_ptr<CEnemy>> enemies{fund::stshared_ptr<CEnemy>(Enemy(Way(0, 0, 4, 0)).release()),
                                                    fund::stshared_ptr<CEnemy>()};
    EXPECT_TRUE(map->CanPlaceSolider(0, 0, enemies));  // where it stands
    EXPECT_TRUE(map->CanPlaceSolider(2, 0, enemies));  // it can go round by the top row
    ASSERT_TRUE(map->AddSolider(2, 1));
    EXPECT_FALSE(map->CanPlaceSolider(2, 0, enemies));
    EXPECT_TRUE(map->CanPlaceSolider(2, 0, {}));
}

}  // namespace
