// A battle played by td-host from the world map to its end and back, checked by the printed commands
// and the slot file.
#include <gtest/gtest.h>

#include <string>

#include "HostRun.h"
#include "state/CGStorageData.h"
#include "support/TempDir.h"

namespace {

const char kToTheBattle[] =
    "@analytics_page@\tcompany\n@analytics_page@\tmain\n@analytics_page@\tsavedata\n"
    "@analytics_event@\trecord,Normal,Record=1|Battle=0|Jewel=0|EarnJewel=0|Kill=0|BuyCount=0|Playtime=0:00:00\n"
    "@analytics_page@\tmap\n@analytics_page@\tbattle\n";

TEST(HostBattle, BattleOneAtNormalWonFromTheWorldMapStoresItsResult) {
    TempDir dir;
    const std::string script = ScriptText("battle_victory.txt");
    ASSERT_FALSE(script.empty());
    const HostRun run = RunHost(dir, script);
    ASSERT_EQ(run.code, 0) << run.err << run.out;
    const std::string event = "@analytics_event@\tbattle,classic,battle=1|level=0|wave=6|life=";
    ASSERT_EQ(run.out.compare(0, sizeof kToTheBattle - 1, kToTheBattle), 0) << run.out;
    const size_t at = run.out.find(event);
    ASSERT_NE(at, std::string::npos) << run.out;
    const size_t end = run.out.find('\n', at);
    const std::string line = run.out.substr(at, end - at);
    EXPECT_EQ(line.substr(line.size() - 9), "|Cancel=0") << line;
    EXPECT_EQ(run.out.substr(end + 1), "@analytics_page@\tmap\n") << "the result box, then the map";

    CGStorageData slot = FirstSlot(dir);
    const BattleResult result = slot.battleResult.At(0);  // battle 1 at Normal
    EXPECT_GE(result.score, 43) << "43 a life left, plus the kills' score";
    EXPECT_GE(result.lifeLost, 0);
    EXPECT_GT(slot.money.jewel, 0);
    EXPECT_EQ(slot.statistics.jewelEarned, slot.money.jewel);
    EXPECT_FALSE(slot.shopItems.ToItems().empty()) << "the battle's shop unlocks";
}

// The process is killed while the result box is up (the script ends before its "ok"): the reward's
// statistics are in the slot file with the reward.
TEST(HostBattle, WhileTheResultBoxIsUpTheRewardsStatisticsAreInTheFile) {
    TempDir dir;
    const std::string script = ScriptText("battle_victory.txt");
    const size_t ok = script.find("tap 240 82");
    ASSERT_NE(ok, std::string::npos);
    const HostRun run = RunHost(dir, script.substr(0, ok));
    ASSERT_EQ(run.code, 0) << run.err << run.out;
    EXPECT_EQ(run.out.find("@analytics_page@\tmap\n", run.out.find("battle,classic")), std::string::npos)
        << "the box is still up";
    CGStorageData slot = FirstSlot(dir);
    EXPECT_GT(slot.money.jewel, 0);
    EXPECT_EQ(slot.statistics.jewelEarned, slot.money.jewel);
}

TEST(HostBattle, ACancelledBattleStoresNothingAndReturnsToTheMap) {
    TempDir dir;
    const std::string script = ScriptText("battle_cancel.txt");
    ASSERT_FALSE(script.empty());
    const HostRun run = RunHost(dir, script);
    ASSERT_EQ(run.code, 0) << run.err << run.out;
    EXPECT_EQ(run.out, std::string(kToTheBattle) +
                           "@analytics_page@\tmap\n"
                           "@analytics_event@\tbattle,classic,battle=1|level=0|wave=1|life=20|jewel=0|Cancel=1\n");
    CGStorageData slot = FirstSlot(dir);
    EXPECT_EQ(slot.battleResult.At(0).score, 0);
    EXPECT_EQ(slot.money.jewel, 0);
    EXPECT_EQ(slot.items[0], 0);
}

// "classic" and the back key in one frame: the slot screen shows and takes the next tap, and the
// battle entered afterwards is the only one (the audit finds nothing left of the first).
TEST(HostBattle, ABattleSupersededInItsFrameLeavesTheGameAnswering) {
    TempDir dir;
    const HostRun run = RunHost(dir, ScriptText("superseded_battle.txt"));
    ASSERT_EQ(run.code, 0) << run.err << run.out;
    EXPECT_EQ(run.err, "");
    const std::string record =
        "@analytics_event@\trecord,Normal,Record=1|Battle=0|Jewel=0|EarnJewel=0|Kill=0|BuyCount=0|Playtime=0:00:00\n";
    EXPECT_EQ(run.out, "@analytics_page@\tcompany\n@analytics_page@\tmain\n@analytics_page@\tsavedata\n" + record +
                           "@analytics_page@\tmap\n@analytics_page@\tbattle\n@analytics_page@\tsavedata\n" + record +
                           "@analytics_page@\tmap\n@analytics_page@\tbattle\n@analytics_page@\tmap\n"
                           "@analytics_event@\tbattle,classic,battle=1|level=0|wave=1|life=20|jewel=0|Cancel=1\n");
}

}  // namespace
