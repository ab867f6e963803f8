/*
 * Checks when the enemies of a wave are sent. Tick adds the elapsed wave time to one running clock
 * and returns the index of the group whose enemy is due, or -1. Groups are worked through in
 * order, and the clock keeps its place between calls, so a run needs its own CSpawnClock.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battlemodel/CSpawnClock.h"

namespace {

// The firstSlot is the number of enemies in the groups before this one, as with 2 for a group that
// follows a group of two.
GroupInfo Group(int count, float interval, int firstSlot) {
    GroupInfo g;
    g.count = count;
    g.interval = interval;
    g.firstSlot = firstSlot;
    return g;
}

struct Spawn {
    int frame;
    int group;
};

// Runs frames of dt × factor wave time and records every spawn.
std::vector<Spawn> RunFrames(const std::vector<GroupInfo>& groups, int total, float dt, int frames, float factor = 1.0f) {
    CSpawnClock clock(3.0f);
    std::vector<Spawn> out;
    for (int f = 1; f <= frames; ++f) {
        const int g = clock.Tick(groups, total, factor * dt);
        // Group 0 is a valid answer, so the test is for not negative.
        if (g >= 0) out.push_back({f, g});
    }
    return out;
}

}  // namespace

TEST(CSpawnClock, EnemiesFallDueAtTheSumsOfTheirIntervalsAfterTheDelay) {
    const float dt = 1.0f / 60;
    const auto spawns = RunFrames({Group(3, 1.0f, 0)}, 3, dt, 600);
    ASSERT_EQ(spawns.size(), 3u);
    for (int i = 0; i < 3; ++i) {  // the first frame past 4, 5 and 6 seconds
        const float t = spawns[i].frame * dt;
        // The 1e-3 allows for rounding as many 1/60 steps are summed.
        EXPECT_GT(t, 4.0f + i - 1e-3f) << i;
        EXPECT_LE(t, 4.0f + i + dt + 1e-3f) << i;
    }
    // Wave time runs twice as fast, so the due times 4 and 6 are reached after 2 and 3 real
    // seconds.
    const auto fast = RunFrames({Group(3, 1.0f, 0)}, 3, dt, 600, 2.0f);  // twice the game speed
    ASSERT_EQ(fast.size(), 3u);
    EXPECT_NEAR(fast[0].frame * dt, 2.0f, 2 * dt);
    EXPECT_NEAR(fast[2].frame * dt, 3.0f, 2 * dt);
}

TEST(CSpawnClock, OneSpawnAFrameAndDueTimesStayPut) {
    // One step of 10 passes the due times 4, 5 and 6 together, but a Tick sends one enemy, so they
    // leave on consecutive frames.
    const auto spawns = RunFrames({Group(3, 1.0f, 0)}, 3, 10.0f, 5);  // all due within the first frame
    ASSERT_EQ(spawns.size(), 3u);
    EXPECT_EQ(spawns[0].frame, 1);
    EXPECT_EQ(spawns[1].frame, 2);
    EXPECT_EQ(spawns[2].frame, 3);
}

TEST(CSpawnClock, StrictlyGreaterThanTheDueTime) {
    CSpawnClock clock(1.0f);
    const std::vector<GroupInfo> groups{Group(1, 0.5f, 0)};
    EXPECT_EQ(clock.Tick(groups, 1, 1.5f), -1);  // exactly at the due time
    EXPECT_EQ(clock.Tick(groups, 1, 0.001f), 0);
    EXPECT_EQ(clock.Tick(groups, 1, 100.0f), -1);  // nothing left: the clock stands
    // The clock starts at minus the delay: -1.0 + 1.5 + 0.001 = 0.501. The 100 was not added.
    EXPECT_FLOAT_EQ(clock.GetClock(), 0.501f);
}

TEST(CSpawnClock, GroupsFollowEachOther) {
    CSpawnClock clock(0.0f);
    // The second group's interval runs from the last enemy of the first: 2 + 5 = 7.
    const std::vector<GroupInfo> groups{Group(2, 1.0f, 0), Group(1, 5.0f, 2)};
    std::vector<float> due;
    for (int f = 1; f <= 1000; ++f)
        if (clock.Tick(groups, 3, 0.01f) >= 0) {
            due.push_back(clock.GetClock());
            if (due.size() == 2) {
                EXPECT_EQ(clock.GetGroupIndex(), 1);
            }
        }
    ASSERT_EQ(due.size(), 3u);
    EXPECT_NEAR(due[0], 1.0f, 0.02f);
    EXPECT_NEAR(due[1], 2.0f, 0.02f);
    EXPECT_NEAR(due[2], 7.0f, 0.02f);
    // Equal to the number of groups once all are done, so it must not be used as an index then.
    EXPECT_EQ(clock.GetGroupIndex(), 2);
}

TEST(CSpawnClock, AnEmptyGroupStillSendsOneEnemyTakenFromTheNext) {
    // The spawn reported for the empty group uses up one of the total of 3, which leaves two for
    // the next group.
    const auto spawns = RunFrames({Group(0, 1.0f, 0), Group(3, 1.0f, 0)}, 3, 0.1f, 200);
    ASSERT_EQ(spawns.size(), 3u);
    EXPECT_EQ(spawns[0].group, 0);
    EXPECT_EQ(spawns[1].group, 1);
    EXPECT_EQ(spawns[2].group, 1);
    EXPECT_TRUE(RunFrames({}, 0, 1.0f, 10).empty());
    EXPECT_TRUE(RunFrames({Group(0, 1.0f, 0)}, 0, 1.0f, 10).empty());
}
