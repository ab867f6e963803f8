// The campaign played by td-host from a fresh data directory, checked by its expect lines, by
// what it printed and by the slot and options files it left.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "HostRun.h"
#include "state/CGStorageData.h"
#include "state/StorePackage.h"
#include "support/TempDir.h"

namespace {

// The identifier written in the script files; HostScript swaps it for the one GetPackageId
// returns, so purchase lines name the package of the build under test.
constexpr const char* kDefaultPackage = "org.td.defence";
constexpr int kMinLivesLeft = 5;  // of 20: the margin a plain play keeps at Normal

// A script of host/scripts, its default package identifier replaced by the build's.
std::string HostScript(const std::string& name) {
    std::string script = FileText(std::string(TD_SOURCE_DIR) + "/host/scripts/" + name);
    const std::string package = GetPackageId();
    const std::string from = kDefaultPackage;
    // The search goes on behind the inserted text. A build identifier that contains the default
    // one, such as org.td.defence.beta, would otherwise be found again inside its own replacement
    // and the loop would not end.
    for (size_t at = script.find(from); at != std::string::npos; at = script.find(from, at + package.size()))
        script.replace(at, from.size(), package);
    return script;
}

// Picks the lines that begin with `start`, in the order they were printed and without their line
// breaks. A line shorter than `start` compares unequal and is left out.
std::vector<std::string> Lines(const std::string& text, const std::string& start) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.compare(0, start.size(), start) == 0) lines.push_back(line);
    return lines;
}

// One run is judged from two sides: the event lines it printed tell how the battles went, and the
// slot and options files tell what was kept. The exit code is asserted first, because a failed
// expect in the script would leave the later checks without meaning.
TEST(HostEndToEnd, TheWholeGamePlaysThroughAndItsProgressIsSaved) {
    TempDir dir;
    const std::string script = HostScript("campaign.txt");
    ASSERT_FALSE(script.empty());
    const HostRun run = RunHost(dir, script);
    ASSERT_EQ(run.code, 0) << run.err << run.out;
    EXPECT_EQ(run.err, "") << "no asset file is missing";

    // Eight battles are entered and eight end: classic 1 and 2, endless 1, then classic 3 to 7.
    // The second count is asserted because the lines below index battles[0] up to battles[7].
    EXPECT_EQ(Lines(run.out, "@analytics_page@\tbattle").size(), 8u);
    const std::vector<std::string> battles = Lines(run.out, "@analytics_event@\tbattle,");
    ASSERT_EQ(battles.size(), 8u);
    // The bar after a number is part of the text looked for, so that wave=6 does not also accept
    // wave=60.
    EXPECT_NE(battles[0].find("classic,battle=1|level=0|wave=6|life=20|"), std::string::npos) << battles[0];
    EXPECT_NE(battles[1].find("classic,battle=2|level=0|wave=8|"), std::string::npos) << battles[1];
    EXPECT_NE(battles[2].find("endless,battle=1|level=0|"), std::string::npos) << battles[2];
    EXPECT_NE(battles[2].find("|life=0|"), std::string::npos) << battles[2];
    // Battles 3 to 7: every wave came, and the lives left show a margin.
    const struct {
        int battle, waves;
    } rest[] = {{3, 9}, {4, 10}, {5, 11}, {6, 12}, {7, 13}};
    for (size_t i = 0; i < std::size(rest); ++i) {
        // For i = 0 this is battles[3], with the head "classic,battle=3|level=0|wave=9|life=".
        // stoi reads the digits behind the head and stops at the first other character, so "17|"
        // gives 17, which passes the floor of 5.
        const std::string& line = battles[3 + i];
        const std::string head = "classic,battle=" + std::to_string(rest[i].battle) +
                                 "|level=0|wave=" + std::to_string(rest[i].waves) + "|life=";
        const size_t at = line.find(head);
        ASSERT_NE(at, std::string::npos) << line;
        EXPECT_GE(std::stoi(line.substr(at + head.size())), kMinLivesLeft) << line;
    }

    CGStorageData slot;
    slot.SetFullFileName(dir.File("data/Save1.dat").c_str());
    ASSERT_TRUE(slot.Load());
    const CBattleResult& results = slot.battleResult;
    // IsComplete takes the battle counted from 1 and the level from 0, while At counts battles
    // from 0: At(0) below is battle 1.
    for (int battle = 1; battle <= 7; ++battle) EXPECT_TRUE(results.IsComplete(battle, 0)) << battle;
    EXPECT_FALSE(results.IsComplete(1, 1)) << "nothing at Nightmare yet";
    EXPECT_EQ(results.At(0).lifeLost, 0) << "battle 1 won without a life lost";
    EXPECT_GT(results.At(0).endlessWave, 0) << "the endless battle is stored";
    EXPECT_EQ(slot.gameData.skill[0], 1) << "estates to level 1";
    EXPECT_EQ(slot.gameData.skill[6], 1) << "flame learned";
    EXPECT_GT(slot.statistics.burned, 0) << "and cast: only the flame spell burns in this play";
    EXPECT_EQ(slot.purchase.purchased, 1);
    EXPECT_EQ(slot.statistics.itemsBought, 1);
    // The sum is 41. It is a floor, not an exact amount, so jewels won in other battles do not
    // break the check.
    EXPECT_GE(slot.money.jewel, 40 + 19 - 8 - 5 - 5) << "the pack and battle 1's jewels, less the shop and the skills";
    for (uint16_t id : slot.equip[0].item) EXPECT_EQ(id, 0) << "equipped and taken off again";
    const std::vector<uint16_t> bag = slot.items.ToItems();
    EXPECT_NE(std::find(bag.begin(), bag.end(), 1), bag.end()) << "Iron Sights back in the bag";

    std::ifstream options(dir.File("data/options.dat"), std::ios::binary);
    // The extra parentheses around the first iterator keep this a variable; without them it would
    // be parsed as the declaration of a function.
    const std::string bytes((std::istreambuf_iterator<char>(options)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, std::string("\1\1", 2)) << "toggled off and on, written by the dialog's ok";
}

// scripts/play.sh as a player runs it, its build step left out: the campaign on the frame clock, so
// the play time of the slot read back at the end is the game's, not the second of wall time.
TEST(HostEndToEnd, PlayShPrintsTheGamesPlayTime) {
    TempDir dir;
    namespace fs = std::filesystem;
    // The tree holds play.sh, the campaign and a build.sh that succeeds at once; BUILD_DIR names
    // the directory of the binaries already built.
    fs::create_directories(dir.File("tree/scripts"));
    fs::create_directories(dir.File("tree/host/scripts"));
    fs::copy_file(std::string(TD_SOURCE_DIR) + "/scripts/play.sh", dir.File("tree/scripts/play.sh"));
    std::ofstream(dir.File("tree/scripts/build.sh")) << "exit 0\n";
    std::ofstream(dir.File("tree/host/scripts/campaign.txt")) << HostScript("campaign.txt");
    const std::string cmd = "BUILD_DIR=" + std::string(TD_BINARY_DIR) + " TMPDIR=" + dir.path().string() +
                            " bash " + dir.File("tree/scripts/play.sh") + " >" + dir.File("out") + " 2>" + dir.File("err");
    ASSERT_EQ(std::system(cmd.c_str()), 0) << FileText(dir.File("err"));
    // The slot is reported when it is opened and when it is read back after the battles.
    const std::vector<std::string> records = Lines(FileText(dir.File("out")), "  event   record ");
    ASSERT_EQ(records.size(), 2u) << FileText(dir.File("out"));
    const std::string& last = records.back();
    const size_t at = last.find("Playtime=");
    ASSERT_NE(at, std::string::npos) << last;
    int hours = 0, minutes = 0, seconds = 0;
    ASSERT_EQ(std::sscanf(last.c_str() + at, "Playtime=%d:%d:%d", &hours, &minutes, &seconds), 3) << last;
    // %d takes each field as decimal even with a leading zero: 0:07:30 gives 7 * 60 + 30 = 450,
    // above the floor of 300.
    EXPECT_GE(hours * 3600 + minutes * 60 + seconds, 5 * 60) << last << ": minutes of battles";
}

}  // namespace

namespace {

// Starts from a prepared slot with known numbers, so that what the cancelled battle must leave
// alone and what the interrupted one must add can be told apart in the file afterwards.
TEST(HostEndToEnd, ACancelledBattleAndOneLeftInTheBackgroundLoseNothing) {
    TempDir dir;
    std::filesystem::create_directories(dir.File("data"));
    const std::string file = dir.File("data/Save1.dat");
    {
        // The block ends the writer's life before the host opens the same file, and SetDirty(true)
        // is asserted because the run depends on the prepared slot being there.
        CGStorageData save;
        save.SetFullFileName(file.c_str());
        save.battleResult.At(0) = BattleResult{500, 0, 0, 0};  // battle 1 won at Normal
        save.money.jewel = 30;
        save.statistics.killed = 7;
        save.items[0] = 9;  // Lucky Charm
        ASSERT_TRUE(save.SetDirty(true));
    }

    const HostRun run = RunHost(dir, HostScript("interrupted.txt"));
    ASSERT_EQ(run.code, 0) << run.err << run.out;
    const std::vector<std::string> battles = Lines(run.out, "@analytics_event@\tbattle,");
    ASSERT_EQ(battles.size(), 1u) << "only the cancelled battle ended";
    EXPECT_NE(battles[0].find("|jewel=0|Cancel=1"), std::string::npos) << battles[0];

    CGStorageData slot;
    slot.SetFullFileName(file.c_str());
    ASSERT_TRUE(slot.Load());
    EXPECT_EQ(slot.battleResult.At(0).score, 500) << "the earlier win is kept";
    EXPECT_FALSE(slot.battleResult.IsComplete(2, 0)) << "neither battle 2 is stored";
    EXPECT_EQ(slot.money.jewel, 30) << "a cancelled battle credits nothing";
    EXPECT_EQ(slot.items[0], 9);
    const std::vector<std::string> records = Lines(run.out, "@analytics_event@\trecord,");
    ASSERT_EQ(records.size(), 2u);
    const size_t kill = records[1].find("|Kill=");
    ASSERT_NE(kill, std::string::npos) << records[1];
    // The 6 is the length of "|Kill=". The second record is printed after the cancel, so its count
    // includes the 7 prepared above, and the file must then hold more than it.
    const int killsAfterTheCancel = std::stoi(records[1].substr(kill + 6));
    EXPECT_GE(killsAfterTheCancel, 7);
    EXPECT_GT(slot.statistics.killed, killsAfterTheCancel) << "the kills up to the background reached the file";
    EXPECT_GT(slot.statistics.playSeconds, 0);
}

}  // namespace
