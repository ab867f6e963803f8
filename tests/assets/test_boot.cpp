// The game launched on the data set: the splash, the main menu, every screen and the first battle
// come up without a missing-file notice.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <unistd.h>

#include "app/CSceneMgr.h"
#include "app/GameApplication.h"
#include "app/NativeEntry.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "screens/CMainScene.h"
#include "state/CGData.h"
#include "support/TempDir.h"

namespace {

// The game starts once per process: the first test to find no application launches it, and a later
// one carries on with the scene the earlier test left running.
class AssetBoot : public ::testing::Test {
protected:
    void SetUp() override {
        // The entry resolves assets under "assets"; the built assets are such a directory.
        const std::filesystem::path assets(TD_TEST_ASSET_DIR);
        ASSERT_EQ(assets.filename(), "assets");
        // Relative asset paths resolve from the working directory, so this must come before the
        // launch. The change holds for the whole process.
        ASSERT_EQ(chdir(assets.parent_path().c_str()), 0);
        eng::FileUtils::shared().setWritableDirectory(dir.path().string());
        // Cleared before the launch and not after it, so files missed while starting up are still
        // in the list when the test looks.
        eng::FileUtils::shared().clearNotices();
        if (!eng::Application::shared()) Java_org_td_engine_EngineRenderer_nativeInit(nullptr, nullptr, 480, 320);
        Step(3);
    }

    static void Step(int frames) {
        for (int i = 0; i < frames; ++i) eng::Director::shared().step(1.0f / 60);
    }

    static std::string Notices() {
        std::string all;
        for (const auto& n : eng::FileUtils::shared().notices()) all += " " + n;
        return all;
    }

    TempDir dir;
};

}  // namespace

// Expects the main menu to be still running, so it has to come before the test below, which ends
// in a battle.
TEST_F(AssetBoot, SplashThenMainMenuWithoutAMissingFile) {
    EXPECT_NE(dynamic_cast<CMainScene*>(eng::Director::shared().runningScene()), nullptr);
    EXPECT_TRUE(eng::FileUtils::shared().notices().empty()) << "missing:" << Notices();
}

TEST_F(AssetBoot, EveryScreenAndTheFirstBattleComeUpWithoutAMissingFile) {
    CSceneMgr& router = CSceneMgr::Instance();
    // The order matters: "store closed" pops the scene that "store" has just pushed.
    const std::vector<std::pair<const char*, std::function<void()>>> visits = {
        {"save slots", [&] { router.ShowSaveData(); }},
        {"world map", [&] { router.ShowWorldMap(); }},
        {"skills", [&] { router.ShowSkills(); }},
        {"shop", [&] { router.ShowShop(); }},
        {"equipment", [&] { router.ShowEquip(); }},
        {"inventory", [&] { router.ShowInventory(); }},
        {"store", [&] { router.ShowInApp(); }},
        {"store closed", [&] { router.PopScene(); }},
        {"battle 1", [&] {
             // ShowBattleScene takes no arguments; the battle, difficulty and mode must already be
             // in the game data.
             CGData::Instance().SetBattle(1);
             CGData::Instance().SetLevel(0);
             CGData::Instance().SetMode(0);
             router.ShowBattleScene();
         }},
    };
    for (const auto& [what, show] : visits) {
        show();
        // The frames let the scene change happen and the new scene run before the notices are
        // read. Notices are not cleared between visits, so one missing file fails all later visits
        // too, and the first one named is where it arose.
        Step(10);
        EXPECT_NE(eng::Director::shared().runningScene(), nullptr) << what;
        EXPECT_TRUE(eng::FileUtils::shared().notices().empty()) << what << ": missing" << Notices();
    }
}
