#include <gtest/gtest.h>

#include "BattleTest.h"
#include "battlemodel/CWave.h"
#include "battlescene/CEnergyPool.h"

namespace {

TEST_F(BattleTest, TheFirstWaveOfBattleTwoRunsAndTheSecondFollows) {
    ASSERT_NE(Enter(2), nullptr);
    BattleScene* layer = Layer();
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->GetWave(), nullptr);
    EXPECT_EQ(CGData::Instance().GetWave(), 1);
    const int lives = CGData::Instance().GetLife();
    EXPECT_GT(lives, 0);
    const int frames = StepToWave(2, 60 * 300);
    EXPECT_EQ(CGData::Instance().GetWave(), 2) << "after " << frames << " frames";
    EXPECT_LT(CGData::Instance().GetLife(), lives) << "nothing stops the enemies yet";
    EXPECT_EQ(Scene(), layer->GetOwner());
}

}  // namespace
