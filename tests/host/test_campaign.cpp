// The campaign screens walked by td-host: main menu, options, save slots and world map.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "HostRun.h"
#include "state/CGStorageData.h"
#include "support/TempDir.h"

namespace {

// Slot 1: Normal complete, Nightmare battles 1 and 2 won, the given play time.
void WriteSlot(const TempDir& dir, int playSeconds) {
    CGStorageData save;
    save.SetFullFileName(FirstSlotPath(dir).c_str());
    // Each battle has three consecutive records, one per difficulty, with Normal first and
    // Nightmare second. Battle 7 at Normal is therefore index 18, and battle 2 at Nightmare is
    // index 4.
    for (int battle = 1; battle <= 7; ++battle) save.battleResult.At((battle - 1) * 3).score = 100;
    for (int battle = 1; battle <= 2; ++battle) save.battleResult.At((battle - 1) * 3 + 1).score = 100;
    save.statistics.playSeconds = playSeconds;
    // td-host runs as a separate process and sees only the file, so the slot has to be on disk
    // before it starts.
    ASSERT_TRUE(save.SetDirty(true));
}

TEST(HostCampaign, OptionsSlotsAndWorldMapThereAndBackWithTheKeys) {
    TempDir dir;
    WriteSlot(dir, 3600);
    const HostRun run = RunHost(dir, ScriptText("campaign_walk.txt"));
    ASSERT_EQ(run.code, 0) << run.err << run.out;
    // The whole output is compared, so an extra or reordered page fails too. The stored 3600
    // seconds appear as 1:00:00, and the two Nightmare wins as Battle=2.
    EXPECT_EQ(run.out,
              "@analytics_page@\tcompany\n@analytics_page@\tmain\n@analytics_page@\tsavedata\n"
              "@analytics_event@\trecord,Nightmare,Record=1|Battle=2|Jewel=0|EarnJewel=0|Kill=0|BuyCount=0|"
              "Playtime=1:00:00\n"
              "@analytics_page@\tmap\n@analytics_event@\tmap,review,2\n@analytics_page@\tsavedata\n"
              "@analytics_page@\tmain\n@cmd@\texit\n");
    // The length is given because a string built from the literal alone would end at its first
    // zero byte.
    EXPECT_EQ(FileText(dir.File("data") + "/options.dat"), std::string("\0\0", 2))
        << "music off by \"ok\", sound off by the quit";
    CGStorageData read;
    read.SetFullFileName((dir.File("data") + "/Save1.dat").c_str());
    ASSERT_TRUE(read.Load());
    // The helper never set this field, so the value was stored by the run itself.
    EXPECT_EQ(read.statistics.reviewPrompt, 1);
}

// The survival button of battle 3 at Nightmare is disabled: a drag to battle 2 or the Normal
// button makes it start a battle.
TEST(HostCampaign, TheCarouselOrADifficultyButtonChoosesTheBattle) {
    for (const char* script : {"campaign_carousel.txt", "campaign_difficulty.txt"}) {
        // A fresh directory and slot for each script keep what the first run saves out of the
        // second.
        TempDir dir;
        WriteSlot(dir, 0);
        const HostRun run = RunHost(dir, ScriptText(script));
        ASSERT_EQ(run.code, 0) << script << run.err << run.out;
        // Only the output from the first map page on is compared, and nothing may follow the
        // battle page.
        EXPECT_EQ(run.out.substr(run.out.find("@analytics_page@\tmap")), "@analytics_page@\tmap\n@analytics_page@\tbattle\n")
            << script;
    }
}

TEST(HostCampaign, TheFreeEditionsSlotsAreImportedFromItsDirectory) {
    TempDir dir;
    std::filesystem::create_directories(dir.File("free"));
    // The slot is written as number 2 with 33 jewels, so the record line expected by the script
    // shows both that it was imported and that it kept its number.
    CGStorageData lite;
    lite.SetFullFileName((dir.File("free") + "/Save2.dat").c_str());
    lite.money.jewel = 33;
    lite.purchase.reviewRewarded = 1;
    ASSERT_TRUE(lite.SetDirty(true));
    const HostRun run = RunHost(dir,
                                "frames 2\n"
                                "tap 240 140  # start: the import is offered\n"
                                "wait 1\n"
                                "tap 175 82   # ok\n"
                                "wait 1\n"
                                "tap 240 150  # slot 2\n"
                                "expect @analytics_event@\\trecord,Normal,Record=2|Battle=0|Jewel=33|\n",
                                "--free-edition " + dir.File("free"));
    ASSERT_EQ(run.code, 0) << run.err << run.out;
    CGStorageData own;
    own.SetFullFileName((dir.File("data") + "/Save2.dat").c_str());
    ASSERT_TRUE(own.Load());
    // The jewels come across but the reward mark does not: it was 1 in the source slot and is 0 in
    // the imported one.
    EXPECT_EQ(own.purchase.reviewRewarded, 0);
}

}  // namespace
