#include <gtest/gtest.h>

#include "battlemodel/CWave.h"

namespace {
GroupInfo Group(int count, const char* name) {
    GroupInfo g;
    g.count = count;
    g.name = name;
    g.firstSlot = 9;  // templates carry no slot; the wave sets it
    return g;
}
}  // namespace

TEST(CWaveGroups, GroupsGetConsecutiveSlots) {
    CWave wave(nullptr, nullptr, 3.0f);
    EXPECT_TRUE(wave.IsEnd());  // no enemies: ended from the start
    wave.AddGroup(Group(2, "a"));
    wave.AddGroup(Group(0, "b"));
    wave.AddGroup(Group(-4, "c"));
    wave.AddGroup(Group(3, "d"));
    ASSERT_EQ(wave.GetGroupInfos().size(), 4u);
    EXPECT_EQ(wave.GetGroupInfos()[0].firstSlot, 0);
    EXPECT_EQ(wave.GetGroupInfos()[1].firstSlot, 2);
    EXPECT_EQ(wave.GetGroupInfos()[2].count, 0);
    EXPECT_EQ(wave.GetGroupInfos()[3].firstSlot, 2);
    EXPECT_EQ(wave.GetGroupInfos()[3].name, "d");
    EXPECT_EQ(wave.GetTotal(), 5);
    EXPECT_FALSE(wave.IsEnd());
    EXPECT_EQ(wave.GetArriveCount(), 0);
}
