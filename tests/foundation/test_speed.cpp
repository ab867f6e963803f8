#include <gtest/gtest.h>

#include <vector>

#include "core/CAnimation.h"
#include "core/CBase.h"
#include "core/CFrameMgr.h"
#include "core/CSpeedMgr.h"
#include "engine/Layer.h"
#include "engine/Speed.h"
#include "engine/Sprite.h"
#include "support/EngineTest.h"

namespace {

// A battle object that records every factor it is told.
struct Listener : CBase {
    explicit Listener(eng::Node* parent) : CBase(parent, "none", {0, 0}, 0) { Init(); }
    void SetAcc(float factor) override { told.push_back(factor); }
    std::vector<float> told;
};

class Speed : public EngineTest {
protected:
    eng::Ref<eng::Layer> parent = eng::Layer::create();
};

TEST_F(Speed, FactorReachesEveryJoinedObjectOnce) {
    Listener a(parent.get()), b(parent.get()), c(parent.get());
    CSpeedMgr::Instance().Join(&a);
    EXPECT_EQ(a.told, (std::vector<float>{1.0f}));
    CSpeedMgr::Instance().SetAcc(2.0f);
    for (Listener* l : {&a, &b, &c}) EXPECT_EQ(l->told, (std::vector<float>{1.0f, 2.0f}));
    Listener late(parent.get());
    EXPECT_EQ(late.told, (std::vector<float>{2.0f}));
    EXPECT_FLOAT_EQ(late.GetAccRate(), 2.0f);
}

TEST_F(Speed, LeftObjectsAreNotTold) {
    auto* a = new Listener(parent.get());
    EXPECT_TRUE(CSpeedMgr::Instance().IsJoined(a));
    delete a;
    CSpeedMgr::Instance().SetAcc(2.0f);  // reaches freed memory (a sanitizer failure) if still joined
}

// Which of the two frames the animation shows after `seconds` more of 0.05-second frames.
int ShownAfter(CAnimation& anim, float seconds, eng::SpriteFrame* first) {
    for (float t = 0; t < seconds - 0.001f; t += 0.05f) eng::Director::shared().step(0.05f);
    return anim.GetSprite()->displayFrame() == first ? 1 : 2;
}

TEST_F(Speed, AnimationFrameTimesFollowTheFactor) {
    AddFrame("water1.png");
    AddFrame("water2.png");
    eng::Ref<eng::Scene> scene = eng::Scene::create();
    eng::Director::shared().runWithScene(scene.get());
    scene->addChild(parent.get());
    Step(1);
    CAnimation anim(parent.get(), "water", {20, 20}, -1);
    EXPECT_EQ(anim.GetSprite()->parent(), parent.get());
    Step(1, 0.0f);  // the action's first step
    eng::SpriteFrame* first = anim.GetFrames()->get(0);
    // At factor 1 each frame shows 0.2 s: frame 2 over (0.2, 0.4), frame 1 over (0.4, 0.6).
    EXPECT_EQ(ShownAfter(anim, 0.1f, first), 1);
    EXPECT_EQ(ShownAfter(anim, 0.2f, first), 2);
    EXPECT_EQ(ShownAfter(anim, 0.2f, first), 1);
    CSpeedMgr::Instance().SetAcc(2.0f);
    EXPECT_FLOAT_EQ(anim.GetSpeedAction()->rate(), 2.0f);
    // At factor 2 each frame shows 0.1 s.
    EXPECT_EQ(ShownAfter(anim, 0.1f, first), 2);
    EXPECT_EQ(ShownAfter(anim, 0.1f, first), 1);
    EXPECT_EQ(ShownAfter(anim, 0.1f, first), 2);
}

}  // namespace
