/*
 * Tests the base classes of map objects: positions in pixels and cells, the lifetime of sprites
 * and parent references, and frame animation. Most objects are created under a shared parent
 * layer, and their destruction has to leave that layer as it was. Sprites appear only after Init
 * for a plain CBase, while CAnimation has one from construction.
 */
#include <gtest/gtest.h>

#include "core/CAnimation.h"
#include "core/CBase.h"
#include "core/CFrameMgr.h"
#include "core/CUnit.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "support/EngineTest.h"

namespace {

void ExpectPoint(Globaldef::Point c, int x, int y) {
    EXPECT_EQ(c.x, x);
    EXPECT_EQ(c.y, y);
}

class Base : public EngineTest {
protected:
    eng::Ref<eng::Layer> parent = eng::Layer::create();
};

// Init is not called, so there is no sprite to ask, and -1 stands for no position even though a
// start point was given.
TEST_F(Base, PositionsWithoutASpriteAreMinusOne) {
    CBase b(parent.get(), "thing", {99.9f, 40}, 3);
    ExpectPoint(b.GetMapPos(), -1, -1);
    EXPECT_EQ(b.GetUIPos(), (eng::Point{-1, -1}));
    EXPECT_TRUE(b.IsRun());
}

TEST_F(Base, SpriteCellIsTruncated) {
    const struct {
        // Cells are 40 wide: 99.9 / 40 = 2.49 gives 2, and 40 / 40 gives 1. -0.5 / 40 is cut
        // towards zero and gives 0, where rounding down would give -1.
        eng::Point at;
        int x, y;
    } cases[] = {{{99.9f, 40.0f}, 2, 1}, {{-0.5f, 10}, 0, 0}};
    for (const auto& c : cases) {
        CBase b(parent.get(), "thing", c.at, 3);
        b.Init();
        ExpectPoint(b.GetMapPos(), c.x, c.y);
        EXPECT_EQ(b.GetUIPos(), c.at);
        EXPECT_EQ(b.GetSprite()->parent(), parent.get());
        EXPECT_EQ(b.GetSprite()->zOrder(), 3);
    }
    // Each object died at the end of its loop pass and must have taken its sprite off the parent.
    EXPECT_EQ(parent->childCount(), 0u);
}

TEST_F(Base, UnitsHoldTheirParentByOneReference) {
    AddFrame("walker_l_1.png");
    const int before = parent->refCount();
    {
        CUnit a(parent.get(), nullptr, "walker", {20, 20}, 1);
        CUnit b(parent.get(), nullptr, "walker", {60, 20}, 1);
        a.Init();
        b.Init();
        // One reference per unit, and Init adds no further one; both are given back when the block
        // ends.
        EXPECT_EQ(parent->refCount(), before + 2);
        EXPECT_EQ(a.GetFrames(), nullptr);
        // Direction 3 is down and 0 has the walker's only frame. Values outside 0 to 3 give null
        // instead of reading past the sets.
        EXPECT_EQ(a.GetCharFrames(3), CFrameMgr::Instance().GetCharFrames("walker")->down.get());
        EXPECT_EQ(a.GetCharFrames(0)->count(), 1u);
        EXPECT_EQ(a.GetCharFrames(4), nullptr);
        EXPECT_EQ(a.GetCharFrames(-1), nullptr);
    }
    EXPECT_EQ(parent->refCount(), before);
}

TEST_F(Base, FiniteAnimationStopsOnItsLastFrame) {
    AddFrame("flag1.png");
    AddFrame("flag2.png");
    eng::Ref<eng::Scene> scene = eng::Scene::create();
    eng::Director::shared().runWithScene(scene.get());
    scene->addChild(parent.get());
    Step(1);
    CAnimation twice(parent.get(), "flag", {0, 0}, 2);
    CAnimation forever(parent.get(), "flag", {0, 0}, -1);
    Step(1, 0.0f);
    // Two frames share a pass of 0.4 s. At 0.85 s the finite animation is past 2 * 0.4 = 0.8 and
    // rests on its second frame, while the endless one is 0.05 s into its third pass and shows the
    // first.
    Step(17, 0.05f);  // 0.85 s: two passes of 0.4 s are over
    EXPECT_EQ(twice.GetSprite()->runningActionCount(), 0u);
    EXPECT_EQ(twice.GetSprite()->displayFrame(), twice.GetFrames()->get(1));
    EXPECT_EQ(forever.GetSprite()->runningActionCount(), 1u);
    EXPECT_EQ(forever.GetSprite()->displayFrame(), forever.GetFrames()->get(0));
}

}  // namespace
