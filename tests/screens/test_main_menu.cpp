#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CSceneCallBack.h"
#include "app/CSceneMgr.h"
#include "engine/Director.h"
#include "engine/KeyDispatcher.h"
#include "screens/CMainScene.h"
#include "support/RouterTest.h"

namespace {

using MainMenuRoute = RouterTest;

TEST_F(MainMenuRoute, CodeFourShowsTheMainMenuAndAnnouncesItsPage) {
    CSceneMgr& router = CSceneMgr::Instance();
    router.OnSceneEnd(router.GetCurScene(), SCENE_MAIN, 0);
    Step();
    EXPECT_NE(dynamic_cast<CMainScene*>(router.GetCurScene()), nullptr);
    EXPECT_EQ(Pages(), (std::vector<std::string>{"main"}));
    // Its back key quits through the command channel.
    EXPECT_TRUE(eng::KeyDispatcher::shared().keyDown(4));
    EXPECT_EQ(Sent("@cmd@"), (std::vector<std::string>{"exit"}));
}

}  // namespace
