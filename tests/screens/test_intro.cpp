/*
 * Checks the intro and the ending by sampling which numbered picture is on screen at given times.
 * The scenes run straight on the director, and a recorder passed as their owner collects the scene
 * codes they send when they finish. Time moves in steps of 1/60 second and is added up in the
 * fixture, so the sample times inside one test must rise. The last test covers how long the
 * intro's frames stay in the caches.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenTest.h"
#include "core/CFrameMgr.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "screens/CEndScene.h"
#include "screens/CIntroScene.h"
#include "ui/CMenuItemFrame.h"

namespace {

class Intro : public ScreenTest {
protected:
    // Runs the scene alone on the director.
    template <class T>
    T* Run() {
        // The reset comes first, then the asset root and the sheets, then the scene: its
        // constructor already picks the first picture and needs the frames to be found.
        eng::Director::shared().reset();
        eng::FileUtils::shared().setAssetRoot("assets");
        CFrameMgr::Instance().LoadSheets();
        T* scene = new T(&owner);
        eng::Director::shared().runWithScene(scene);
        // The director holds the running scene, so the creator's reference is given up here. The
        // returned pointer is borrowed and is good only while the director keeps the scene.
        scene->release();
        Step();
        return scene;
    }
    // The number (1, 2, ...) of the intro frame the picture shows; 0 for none of them.
    static int Shown(const eng::Sprite* picture) {
        for (int n = 1; n <= 9; ++n)
            if (picture->isFrameDisplayed(eng::SpriteFrameCache::shared().find("intro" + std::to_string(n) + ".png")))
                return n;
        return 0;
    }
    // Runs frames until `seconds` have passed since the scene started.
    void RunUntil(float seconds) {
        // Half a frame of tolerance makes the loop stop at the nearest frame despite float
        // rounding. For 0.1 it starts at 1/60, takes five steps and stops at 6/60.
        while (elapsed + 1.0f / 120 < seconds) {
            Step();
            elapsed += 1.0f / 60;
        }
    }

    CodeRecorder owner;
    float elapsed = 1.0f / 60;  // the frame the scene entered in
};

TEST_F(Intro, FirstPartHoldsFrameOneThenPlaysTwoToSevenAndShowsNext) {
    CIntroScene* intro = Run<CIntroScene>();
    // The samples fit a change every quarter second from 2.25 s on: frame 2 at 2.25, frame 3 at
    // 2.5, frame 6 at 3.25, frame 7 at 3.5. The buttons swap between 3.7 and 3.8.
    const struct {
        float at;
        int frame;
    } timeline[] = {{0.1f, 1}, {2.2f, 1}, {2.3f, 2}, {2.55f, 3}, {3.45f, 6}, {3.7f, 7}};
    for (const auto& t : timeline) {
        RunUntil(t.at);
        EXPECT_EQ(Shown(intro->GetPicture()), t.frame) << t.at;
        EXPECT_TRUE(intro->GetSkip()->isVisible()) << t.at;
        EXPECT_FALSE(intro->GetNext()->isVisible()) << t.at;
    }
    RunUntil(3.8f);
    EXPECT_FALSE(intro->GetSkip()->isVisible());
    EXPECT_TRUE(intro->GetNext()->isVisible());
    EXPECT_EQ(Shown(intro->GetPicture()), 7);

    intro->OnNext(nullptr);  // frames 8 and 9
    // Six frames are 0.1 s into the second part; the 24 that follow bring it to half a second,
    // where frame 9 shows.
    Step(6);
    EXPECT_EQ(Shown(intro->GetPicture()), 8);
    Step(24);
    EXPECT_EQ(Shown(intro->GetPicture()), 9);
    EXPECT_TRUE(owner.codes.empty());
    // Once the pictures are through, each call asks for the map, so two calls leave two codes.
    intro->OnNext(nullptr);
    intro->OnNext(nullptr);
    EXPECT_EQ(owner.codes, (std::vector<int>{SCENE_MAP, SCENE_MAP}));
    EXPECT_EQ(intro->GetPage(), 3);
}

TEST_F(Intro, SkipClearsTheSceneAndGoesToTheWorldMap) {
    CIntroScene* intro = Run<CIntroScene>();
    Step(30);
    intro->OnSkip(nullptr);
    EXPECT_EQ(Played("click.wav"), 1);
    EXPECT_EQ(owner.codes, (std::vector<int>{SCENE_MAP}));
    EXPECT_EQ(intro->childCount(), 0u);
    // Five seconds is well past the point where the first part would have ended, so a sequence
    // still running would have had time to act on the emptied scene.
    Step(300);
    EXPECT_EQ(owner.codes.size(), 1u) << "the stopped sequence never ends";
}

TEST_F(Intro, EndingShowsThreeTwoOneAndLeavesForTheMainMenuAfterThreeSeconds) {
    CEndScene* end = Run<CEndScene>();
    // The pictures run backwards. The last sample at 2.9 s and the check at 3.05 s close in on the
    // three seconds from both sides.
    const struct {
        float at;
        int frame;
    } timeline[] = {{0.1f, 3}, {1.2f, 3}, {1.3f, 3}, {1.55f, 2}, {1.8f, 1}, {2.9f, 1}};
    for (const auto& t : timeline) {
        RunUntil(t.at);
        EXPECT_EQ(Shown(end->GetPicture()), t.frame) << t.at;
    }
    EXPECT_TRUE(owner.codes.empty());
    RunUntil(3.05f);
    EXPECT_EQ(owner.codes, (std::vector<int>{SCENE_MAIN}));
    EXPECT_EQ(end->childCount(), 0u);
}

// The intro's sheet leaves the frame cache with its scene, and the frame manager's cached list of
// its frames goes with it: a later scene gets the frames of its own sheet.
TEST_F(Intro, TheSheetAndTheCachedListsLeaveWithTheScene) {
    Run<CIntroScene>();
    // Holding a reference keeps the old list alive, so its address cannot be reused and the later
    // pointer comparison really tells two lists apart.
    eng::Ref<eng::FrameList> first(CFrameMgr::Instance().GetFrames("intro"));
    ASSERT_EQ(first->count(), 9u);
    eng::Director::shared().reset();
    EXPECT_EQ(eng::SpriteFrameCache::shared().find("intro1.png"), nullptr);

    eng::FileUtils::shared().setAssetRoot("assets");
    // Constructing the scene is enough to bring the sheet back; it is never run on the director.
    CIntroScene second(&owner);
    eng::FrameList* now = CFrameMgr::Instance().GetFrames("intro");
    EXPECT_NE(now, first.get()) << "the list of the removed frames was dropped";
    ASSERT_EQ(now->count(), 9u);
    EXPECT_EQ(now->get(0), eng::SpriteFrameCache::shared().find("intro1.png"));
    EXPECT_EQ(Shown(second.GetPicture()), 1);
}

}  // namespace
