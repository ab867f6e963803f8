/*
 * Drives an enemy's timed effects by hand, setting their public fields and calling Tick with fixed
 * steps, to pin down when damage falls due and how a countdown ends.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battlemodel/EnemyStatus.h"

TEST(EnemyPoison, DealsItsValueOncePerWholeSecondWhileItLasts) {
    EnemyPoison burn;
    burn.time = 3.5f;
    burn.value = 7;
    std::vector<int> due;  // frames at which damage falls due, 10 frames a second
    for (int f = 1; f <= 60; ++f) {
        if (burn.IsActive()) {
            burn.Tick(0.1f);
            if (burn.damageNow > 0) due.push_back(f);
        }
    }
    ASSERT_EQ(due.size(), 3u);
    // Repeated steps of 0.1f need not add up to exactly 1, so a whole second may be noticed one
    // frame early or late.
    EXPECT_NEAR(due[0], 10, 1);
    EXPECT_NEAR(due[1], 20, 1);
    EXPECT_NEAR(due[2], 30, 1);
    EXPECT_FALSE(burn.IsActive());
    burn.Tick(0.5f);  // an ended burn keeps nothing counted
    EXPECT_EQ(burn.counted, 0.0f);
    EXPECT_EQ(burn.damageNow, 0);
}

TEST(EnemyItemTime, CountsDownOnlyWhileActive) {
    EnemySlowDown slow;
    EXPECT_FALSE(slow.IsActive());
    slow.Tick(1.0f);
    EXPECT_EQ(slow.time, -1.0f);
    slow.time = 0.25f;
    slow.Tick(0.5f);
    EXPECT_FALSE(slow.IsActive());
    // The last tick may overshoot: 0.25 - 0.5 stays -0.25 and is not clamped to 0.
    EXPECT_EQ(slow.time, -0.25f);
}
