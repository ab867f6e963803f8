/*
 * Opens wave previews and a tap box on a running scene and checks what they show and how a tap
 * closes them. A wave is filled with groups first, and the box built on it then lays out its
 * labels and pictures. A tap starts the closing flight, and once that is over the result 1 arrives
 * through the callback in the fixture's vector. The pause test sends the same tap through CGData's
 * pause flag, which has to be cleared before the director runs again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BattleTest.h"
#include "battlemodel/CWave.h"
#include "battlescene/CEnemyInfoDialog.h"
#include "battlescene/CTapMessageBox.h"
#include "engine/Audio.h"
#include "engine/Scene.h"
#include "engine/SpriteFrame.h"
#include "engine/TextLabel.h"

namespace {

// A box callback that records the results.
struct Results {
    // A pointer, so a copy of the callback still writes to the vector the test reads.
    std::vector<int>* into;
    void operator()(void*, int result) const { into->push_back(result); }
};

class Boxes : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        scene = eng::Scene::create();
        eng::Director::shared().runWithScene(scene);
        Step();
    }
    static GroupInfo Group(const char* name, int count) {
        GroupInfo group;
        group.name = name;
        group.count = count;
        return group;
    }
    // Rows are placed downwards from the top of the panel, so the expected heights need the real
    // height of its picture.
    static float PanelHeight() { return eng::SpriteFrameCache::shared().find("messagebox.png")->rect().size.height; }

    eng::Scene* scene = nullptr;
    std::vector<int> results;
};

TEST_F(Boxes, ThePreviewShowsTheFirstTwoGroupsWithTheirCounts) {
    CWave wave(scene, nullptr, 0);
    wave.AddGroup(Group("grunt", 12));
    {
        CEnemyInfoDialog<Results> box(scene, Results{&results}, &wave);
        ASSERT_EQ(box.GetLabels().size(), 1u);
        EXPECT_EQ(box.GetLabels()[0]->string(), "X 12");
        // The first row lies 90 below the top and the second 170, which makes 80 for a row.
        EXPECT_EQ(box.GetLabels()[0]->position(), eng::Point(180, PanelHeight() - 90));
        ASSERT_NE(box.GetSprite(0), nullptr);
        EXPECT_EQ(box.GetSprite(1), nullptr);
        EXPECT_EQ(box.GetSprite(0)->runningActionCount(), 1u) << "the picture animates";
        EXPECT_EQ(box.GetTimer(), 0);
    }
    // The first box has left its scope here, so the second one is built on a wave that already
    // holds three groups.
    wave.AddGroup(Group("runner", 4));
    wave.AddGroup(Group("brute", 2));
    CEnemyInfoDialog<Results> box(scene, Results{&results}, &wave);
    ASSERT_EQ(box.GetLabels().size(), 2u) << "only the first two groups";
    EXPECT_EQ(box.GetLabels()[1]->string(), "X 4");
    EXPECT_EQ(box.GetLabels()[1]->position(), eng::Point(180, PanelHeight() - 170));
    ASSERT_NE(box.GetSprite(1), nullptr);
    // A sprite is placed by its centre: the left bottom corner is at (80, height - 170) and half
    // the picture is added. A picture of 40 by 40 would sit at (100, height - 150).
    const eng::Rect picture = box.GetSprite(1)->textureRect();
    EXPECT_EQ(box.GetSprite(1)->position(),
              eng::Point(80 + picture.size.width / 2, PanelHeight() - 170 + picture.size.height / 2));
}

TEST_F(Boxes, AGroupWithoutPicturesShowsItsCountAlone) {
    CWave wave(scene, nullptr, 0);
    wave.AddGroup(Group("nobody", 3));
    CEnemyInfoDialog<Results> box(scene, Results{&results}, &wave);
    EXPECT_EQ(box.GetSprite(0), nullptr);
    ASSERT_EQ(box.GetLabels().size(), 1u);
    EXPECT_EQ(box.GetLabels()[0]->string(), "X 3");
}

TEST_F(Boxes, ATapClosesATapBoxEvenWhileItDropsIn) {
    CTapMessageBox<Results> box("help", scene, Results{&results}, nullptr, nullptr, 128);
    // Five steps leave the box in its drop, which the next check makes sure of; a box at rest
    // would not test the early tap.
    Step(5);
    ASSERT_FALSE(box.IsReady());
    // The audio object is shared and may have calls already, so the count is compared with the one
    // before the tap.
    const auto clicks = eng::Audio::shared().callCount();
    Tap(400, 300);  // anywhere
    EXPECT_TRUE(box.IsClosing());
    EXPECT_GT(eng::Audio::shared().callCount(), clicks) << "the click";
    Step(31);
    EXPECT_EQ(results, (std::vector<int>{1}));
    EXPECT_FALSE(box.IsShown());
}

TEST_F(Boxes, ATapOnAPausedGameResumesItThenClosesTheBox) {
    CWave wave(scene, nullptr, 0);
    wave.AddGroup(Group("grunt", 1));
    CEnemyInfoDialog<Results> box(scene, Results{&results}, &wave);
    // Stands in for the game's side of the pause: it resumes the director when the flag returns to
    // 0. Without it the director would stay paused and the steps after the tap could not be relied
    // on to move the box.
    struct Resumer : CGDataCallBack {
        void OnPauseChanged(int flag) override {
            if (flag == 0) eng::Director::shared().resume();
        }
    } resumer;
    CGData::Instance().Join(&resumer);
    eng::Director::shared().pause();
    CGData::Instance().SetPause(1);
    Tap(240, 160);
    // The listener is a local object, so it has to leave before its scope ends.
    CGData::Instance().Leave(&resumer);
    EXPECT_EQ(CGData::Instance().GetPause(), 0);
    EXPECT_FALSE(eng::Director::shared().isPaused());
    EXPECT_TRUE(box.IsClosing());
    EXPECT_TRUE(box.IsShown()) << "it flies out";
    Step(31);
    EXPECT_FALSE(box.IsShown());
    EXPECT_EQ(box.GetTimer(), kPreviewHold) << "hiding ends the hold";
    EXPECT_EQ(results, (std::vector<int>{1}));
}

}  // namespace
