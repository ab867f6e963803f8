// The shop, equipment, inventory and skill screens walked by td-host, checked by the slot file.
#include <gtest/gtest.h>

#include <string>

#include "HostRun.h"
#include "state/CGStorageData.h"
#include "support/TempDir.h"

namespace {

// Prepares a slot with 100 jewels and a charm, lets the script walk the screens, and reads the
// file back with a second object, so only changes that were written count.
TEST(HostItemScreens, BuyEquipDropAndUpgradeReachTheSlotFile) {
    TempDir dir;
    const std::string slot = FirstSlotPath(dir);
    {
        CGStorageData save;
        save.SetFullFileName(slot.c_str());
        save.money.jewel = 100;
        save.items[0] = 9;  // Lucky Charm
        ASSERT_TRUE(save.SetDirty(true));
    }
    const std::string script = ScriptText("item_screens.txt");
    ASSERT_FALSE(script.empty());
    const HostRun run = RunHost(dir, script);
    ASSERT_EQ(run.code, 0) << run.err << run.out;

    CGStorageData read;
    read.SetFullFileName(slot.c_str());
    ASSERT_TRUE(read.Load());
    // The purchase costs 8 and the skill 5, which leaves 87. Dropping the charm is counted as a
    // sale below, yet the exact sum shows that it pays nothing.
    EXPECT_EQ(read.money.jewel, 100 - 8 - 5);
    EXPECT_EQ(read.equip[0].item[0], 1) << "Iron Sights on the gun";
    EXPECT_EQ(read.items[0], 0) << "the Lucky Charm is dropped";
    EXPECT_EQ(read.items[1], 0) << "the bought item left the bag for the slot";
    EXPECT_EQ(read.statistics.itemsBought, 1);
    EXPECT_EQ(read.statistics.itemsSold, 1);
    EXPECT_EQ(read.gameData.skill[0], 1) << "estates learned";
}

}  // namespace
