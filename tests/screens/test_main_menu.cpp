/*
 * Checks that the router, given the main menu's code, shows the menu, announces its page, and
 * draws it with no picture missing. Both tests end the current scene through the router and run at
 * least one frame before looking at the result.
 */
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

#include "engine/FrameShot.h"

namespace {

TEST_F(MainMenuRoute, TheMainMenuDrawsWithEveryPictureFound) {
    CSceneMgr& router = CSceneMgr::Instance();
    router.OnSceneEnd(router.GetCurScene(), SCENE_MAIN, 0);
    Step(2);
    eng::FrameShot shot;
    const eng::Image image = shot.renderRunningScene();
    ASSERT_FALSE(image.empty());
    // The streamed text is evaluated only when the check fails, which is when the list has a first
    // element to read.
    EXPECT_TRUE(shot.missingPictures().empty()) << shot.missingPictures()[0];
    // Something besides the black clear colour was drawn in the middle of the screen.
    int lit = 0;
    // The comparison binds looser than the sums, so each pixel adds 1 if any channel is above 0,
    // else 0. More than 12000 of the 24000 pixels must be lit.
    for (int y = 100; y < 220; ++y)
        for (int x = 140; x < 340; ++x) lit += image.at(x, y).r + image.at(x, y).g + image.at(x, y).b > 0;
    EXPECT_GT(lit, 200 * 120 / 2);
}

}  // namespace
