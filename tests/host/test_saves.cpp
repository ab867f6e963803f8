// Saved games as a player meets them over launches of td-host: time on the world map, counters at
// their maximum, temporaries of interrupted saves, and slots that cannot be read or written.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "HostRun.h"
#include "state/CGStorageData.h"
#include "state/SlotFile.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

TEST(HostSaves, TimeOnTheWorldMapReachesTheSlotBeforeTheSlotScreenLoadsIt) {
    TempDir dir;
    const HostRun run = RunHost(dir, ScriptText("slot_reopened.txt"));
    EXPECT_EQ(run.code, 0) << run.err << run.out;
    EXPECT_EQ(FirstSlot(dir).statistics.playSeconds, 100);
}

// Launches td-host to the world map with files cut off at 4 kB, so that it is killed while it
// writes the slot (5,900 bytes); the temporary that this interrupted save left.
std::string InterruptedSave(const TempDir& dir) {
    const std::string data = fs::path(FirstSlotPath(dir)).parent_path();
    rlimit size{}, core{};
    getrlimit(RLIMIT_FSIZE, &size);
    getrlimit(RLIMIT_CORE, &core);
    const rlimit cut{4096, size.rlim_max}, noCore{0, core.rlim_max};
    setrlimit(RLIMIT_FSIZE, &cut);
    setrlimit(RLIMIT_CORE, &noCore);
    const HostRun run = RunHost(dir, kToTheWorldMap);
    setrlimit(RLIMIT_FSIZE, &size);
    setrlimit(RLIMIT_CORE, &core);
    EXPECT_NE(run.code, 0) << "killed while saving";
    EXPECT_FALSE(fs::exists(FirstSlotPath(dir)));
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(data))
        if (entry.path().filename().string().rfind("Save1.dat.", 0) == 0) left.push_back(entry.path());
    EXPECT_EQ(left.size(), 1u) << "one temporary";
    return left.empty() ? std::string() : left[0];
}

// Saving a slot removes what an interrupted save of that slot left, and nothing else: a user's
// files of look-alike names (older builds' temporaries among them) stay, and so do links,
// directories and FIFOs under a temporary's name.
TEST(HostSaves, ASaveRemovesOnlyTheSlotsOwnStaleTemporaries) {
    TempDir dir, outside;
    const std::string data = fs::path(FirstSlotPath(dir)).parent_path();
    const std::string stale = InterruptedSave(dir);
    ASSERT_FALSE(stale.empty());
    ASSERT_TRUE(fs::is_regular_file(stale));
    EXPECT_LT(fs::file_size(stale), SlotFile::kSize) << "cut off";
    const std::string marked = fs::path(stale).filename().string();
    const std::string mark = marked.substr(0, marked.size() - 6);  // what precedes the six unique letters
    const std::string tag = mark.substr(std::strlen("Save1.dat"));  // the mark after the file's name
    std::ofstream(outside.File("kept")) << "not ours";
    const std::vector<std::string> kept = {"Save1.dat.backup", "Save1.dat.2024v1", "Save1.dat.a1B2c3",
                                           "Save1.dat.ZZZZZZ", "Save1.dat.a1B2c3d", "Save1.dat.a1-2c3",
                                           "Save1.dat.bak", "options.dat.x", mark + "a1B2c", mark + "a1B2c3d",
                                           mark + "a1-2c3", "Save2.dat" + tag + "a1B2c3"};
    for (const std::string& name : kept) std::ofstream(data + "/" + name) << "left";
    std::ofstream(data + "/" + mark + "ZZZZZZ") << "left";
    fs::create_symlink(outside.File("kept"), data + "/" + mark + "LINKED");
    fs::create_directory(data + "/" + mark + "FOLDER");
    ASSERT_EQ(mkfifo((data + "/" + mark + "FIFO00").c_str(), 0600), 0);

    const HostRun run = RunHost(dir, kToTheWorldMap);
    ASSERT_EQ(run.code, 0) << run.err << run.out;
    for (const std::string& gone : {marked, mark + "ZZZZZZ"}) EXPECT_FALSE(fs::exists(data + "/" + gone)) << gone;
    for (const std::string& name : kept) EXPECT_EQ(FileText(data + "/" + name), "left") << name;
    for (const char* unique : {"LINKED", "FOLDER", "FIFO00"})
        EXPECT_NE(fs::symlink_status(data + "/" + mark + unique).type(), fs::file_type::not_found) << unique;
    EXPECT_TRUE(fs::exists(outside.File("kept")));
    FirstSlot(dir);  // the slot itself was written, and loads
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

// The oldest backup's name taken by a directory: the backups cannot move on, so the refused slot
// goes to a name of its own after theirs, which is told; no backup is lost, and the new game is
// saved in the slot and opens at the next launch.
TEST(HostSaves, ADirectoryAtTheOldestBackupNameCostsNoBackup) {
    TempDir dir;
    const std::string path = FirstSlotPath(dir);
    std::ofstream(path) << "not a saved game";
    std::ofstream(path + ".bak") << "newest";
    std::ofstream(path + ".bak2") << "older";
    fs::create_directory(path + ".bak3");
    std::ofstream(path + ".bak3/inside") << "oldest";
    const HostRun run = RunHost(dir, kToTheWorldMap);
    ASSERT_EQ(run.code, 0) << run.err << run.out;
    EXPECT_NE(run.err.find("td-host: kept aside: " + path + " as " + path +
                           ".bak4 (the backups could not take it: Is a directory)"),
              std::string::npos)
        << run.err;
    for (const auto& [suffix, text] : {std::pair<const char*, const char*>{".bak4", "not a saved game"},
                                       {".bak", "newest"}, {".bak2", "older"}, {".bak3/inside", "oldest"}})
        EXPECT_EQ(FileText(path + suffix), text) << suffix;
    FirstSlot(dir);

    const HostRun again = RunHost(dir, kToTheWorldMap);
    ASSERT_EQ(again.code, 0) << again.err << again.out;
    EXPECT_EQ(again.err.find("refused"), std::string::npos) << again.err;
    EXPECT_EQ(FileText(path + ".bak4"), "not a saved game");
}

}  // namespace
