// Battle 2 entered from the world map by td-host, its first wave run headless.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "HostRun.h"
#include "state/CGStorageData.h"
#include "support/TempDir.h"

namespace {

TEST(HostBattle, BattleTwoFromTheWorldMapRunsItsFirstWave) {
    TempDir dir;
    {
        CGStorageData slot;  // a slot that has won battle 1 at Normal
        slot.SetFullFileName(dir.File("data/Save1.dat").c_str());
        std::filesystem::create_directories(dir.File("data"));
        slot.battleResult.At(0).score = 500;
        ASSERT_TRUE(slot.SetDirty(true));
    }
    const std::string script = ScriptText("battle_two_first_wave.txt");
    ASSERT_FALSE(script.empty());
    const HostRun run = RunHost(dir, script);
    ASSERT_EQ(run.code, 0) << run.err << run.out;
    EXPECT_NE(run.out.find("@analytics_page@\tbattle\n"), std::string::npos);
    EXPECT_NE(run.out.find("|Cancel=1\n"), std::string::npos) << run.out;
}

}  // namespace
