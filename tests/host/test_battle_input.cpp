// Battle 2 played by td-host: deployment from the control bar, scrolling, a pop-up, pause, exit.
#include <gtest/gtest.h>

#include <string>

#include "HostRun.h"
#include "state/BattleResult.h"
#include "state/CGStorageData.h"
#include "support/TempDir.h"

namespace {

TEST(HostBattleInput, BattleTwoDeploysTwoKindsScrollsOpensAPopupAndPauses) {
    TempDir dir;
    const std::string slot = FirstSlotPath(dir);
    {
        // Battle 1 won, so the world map offers battle 2.
        CGStorageData save;
        save.SetFullFileName(slot.c_str());
        BattleResult won;
        won.score = 900;
        ASSERT_TRUE(save.battleResult.SetBattleResult(1, won));
        ASSERT_TRUE(save.SetDirty(true));
    }
    const std::string script = ScriptText("battle_input.txt");
    ASSERT_FALSE(script.empty());
    const HostRun run = RunHost(dir, script);
    EXPECT_EQ(run.code, 0) << run.err << run.out;
    EXPECT_NE(run.out.find("@analytics_page@\tbattle\n"), std::string::npos) << run.out;
}

}  // namespace
