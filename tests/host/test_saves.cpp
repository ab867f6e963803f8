// Saved games as a player meets them over launches of td-host: time on the world map, counters at
// their maximum, temporaries of interrupted saves, and slots that cannot be read or written.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>

#include "HostRun.h"
#include "state/CGStorageData.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

TEST(HostSaves, TimeOnTheWorldMapReachesTheSlotBeforeTheSlotScreenLoadsIt) {
    TempDir dir;
    const HostRun run = RunHost(dir, ScriptText("slot_reopened.txt"));
    EXPECT_EQ(run.code, 0) << run.err << run.out;
    EXPECT_EQ(FirstSlot(dir).statistics.playSeconds, 100);
}

// Saving a slot removes what interrupted saves of that slot left, and nothing else.
TEST(HostSaves, ASaveRemovesOnlyTheSlotsOwnStaleTemporaries) {
    TempDir dir, outside;
    const std::string data = fs::path(FirstSlotPath(dir)).parent_path();
    std::ofstream(outside.File("kept")) << "not ours";
    for (const char* name : {"Save1.dat.a1B2c3", "Save1.dat.ZZZZZZ", "Save2.dat.a1B2c3", "Save1.dat.a1B2c", "Save1.dat.a1B2c3d",
                             "Save1.dat.a1-2c3", "options.dat.x", "Save1.dat.bak"})
        std::ofstream(data + "/" + name) << "left";
    fs::create_symlink(outside.File("kept"), data + "/Save1.dat.LINKED");
    fs::create_directory(data + "/Save1.dat.FOLDER");
    ASSERT_EQ(mkfifo((data + "/Save1.dat.FIFO00").c_str(), 0600), 0);

    const HostRun run = RunHost(dir, kToTheWorldMap);
    ASSERT_EQ(run.code, 0) << run.err << run.out;
    for (const char* gone : {"Save1.dat.a1B2c3", "Save1.dat.ZZZZZZ"}) EXPECT_FALSE(fs::exists(data + "/" + gone)) << gone;
    for (const char* kept : {"Save2.dat.a1B2c3", "Save1.dat.a1B2c", "Save1.dat.a1B2c3d", "Save1.dat.a1-2c3",
                             "options.dat.x", "Save1.dat.bak", "Save1.dat.LINKED", "Save1.dat.FOLDER", "Save1.dat.FIFO00"})
        EXPECT_TRUE(fs::symlink_status(data + "/" + kept).type() != fs::file_type::not_found) << kept;
    EXPECT_TRUE(fs::exists(outside.File("kept")));
    EXPECT_TRUE(fs::is_regular_file(FirstSlotPath(dir))) << "the slot itself was written";
}

// A slot whose counters stand at their maximum: a won battle leaves them there, and the slot screen
// reports them as they are.
TEST(HostSaves, CountersAtTheirMaximumStayThere) {
    TempDir dir;
    CGStorageData full;
    full.SetFullFileName(FirstSlotPath(dir).c_str());
    CStatistics2& s = full.statistics;
    for (int32_t* counter : {&s.killed, &s.spawned, &s.jewelEarned, &s.playSeconds, &s.itemsBought, &s.itemsSold,
                             &s.criticalHits, &s.slowed, &s.frozen, &s.burned})
        *counter = INT32_MAX;
    s.reviewPrompt = 2;  // no review prompt over the world map
    ASSERT_TRUE(full.SetDirty(true));

    const HostRun run = RunHost(dir, ScriptText("battle_victory.txt"));
    ASSERT_EQ(run.code, 0) << run.err << run.out;
    const CStatistics2 after = FirstSlot(dir).statistics;
    EXPECT_EQ(after.killed, INT32_MAX);
    EXPECT_EQ(after.spawned, INT32_MAX);
    EXPECT_EQ(after.jewelEarned, INT32_MAX);
    EXPECT_EQ(after.playSeconds, INT32_MAX);

    const HostRun again = RunHost(dir, kToTheWorldMap);
    ASSERT_EQ(again.code, 0) << again.err << again.out;
    EXPECT_NE(again.out.find("EarnJewel=2147483647|Kill=2147483647|BuyCount=2147483647|"), std::string::npos)
        << again.out;
}

// A slot path taken by a directory: refused with its reason, kept aside, and the new game saved.
TEST(HostSaves, ASlotThatIsADirectoryIsToldKeptAsideAndANewGameSaved) {
    TempDir dir;
    const std::string path = FirstSlotPath(dir);
    fs::create_directory(path);
    std::ofstream(path + "/inside") << "kept";
    const HostRun run = RunHost(dir, kToTheWorldMap);
    ASSERT_EQ(run.code, 0) << run.err << run.out;
    EXPECT_NE(run.err.find("td-host: refused file: " + path + " ("), std::string::npos) << run.err;
    EXPECT_TRUE(fs::is_regular_file(path));
    EXPECT_TRUE(fs::is_regular_file(path + ".bak/inside"));
    EXPECT_EQ(run.err.find("not saved"), std::string::npos) << run.err;
}

}  // namespace
