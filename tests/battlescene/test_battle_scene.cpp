/*
 * Ends the current scene with the battle code after putting battle 2 and mode 1 into CGData, then
 * checks that the router has started a battle scene whose layer carries both values.
 */
#include <gtest/gtest.h>

#include "BattleTest.h"

#include "app/CSceneCallBack.h"
#include "app/CSceneMgr.h"
#include "battlescene/BattleScene.h"
#include "battlescene/CBattleScene.h"
#include "engine/Director.h"
#include "state/CGData.h"
#include "support/RouterTest.h"

namespace {

// On the sheets the game loads, as every battle test: the frame manager keeps what it first finds.
class BattleRoute : public BattleTest {
protected:
    void TearDown() override {
        // CGData is a singleton, so the mode of 1 set by the test would outlive the fixture.
        CGData::Instance().SetMode(0);
        BattleTest::TearDown();
    }
};

TEST_F(BattleRoute, CodeThreeRunsTheBattleOfTheLiveValues) {
    CGData::Instance().SetBattle(2);
    CGData::Instance().SetMode(1);
    CSceneMgr& router = CSceneMgr::Instance();
    router.OnSceneEnd(router.GetCurScene(), SCENE_BATTLE, 0);
    Step();
    // The scene is read after one step, when the change has taken effect.
    auto* scene = dynamic_cast<CBattleScene*>(router.GetCurScene());
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(eng::Director::shared().runningScene(), scene);
    ASSERT_NE(scene->GetLayer(), nullptr);
    EXPECT_EQ(scene->GetLayer()->GetBattle(), 2);
    EXPECT_EQ(scene->GetLayer()->GetMode(), 1);
    EXPECT_EQ(scene->GetLayer()->GetOwner(), scene);
    EXPECT_EQ(Pages().back(), "battle");
}

}  // namespace
