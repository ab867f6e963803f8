/*
 * Measures how long visual effects live, where their sprites go and how they report their end. The
 * fixture puts one target sprite on a layer in a running scene. A test asks Frames for a fresh
 * frame list, makes an effect with it and advances the engine in small steps, often through
 * EndTime. Ends arrive at the Recorder as ids, and child counts show whether sprites were cleaned
 * up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battlemodel/CArrow.h"
#include "battlemodel/CBezier.h"
#include "battlemodel/CBezierFlight.h"
#include "battlemodel/CBlow.h"
#include "battlemodel/CBodyEffect.h"
#include "battlemodel/CCriEffect.h"
#include "battlemodel/CFire.h"
#include "battlemodel/CFlyEffect.h"
#include "battlemodel/CHeadEffect.h"
#include "battlemodel/CLight.h"
#include "battlemodel/CMagicEffect.h"
#include "battlemodel/CMissile.h"
#include "core/CFrameMgr.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "support/EngineTest.h"

namespace {

struct Recorder : CEffectCallBack {
    std::vector<unsigned> ends;
    void OnEffectEnd(unsigned id) override { ends.push_back(id); }
};

class Effects : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::Director::shared().runWithScene(scene.get());
        scene->addChild(layer.get());
        layer->addChild(target.get());
        target->setPosition(160, 50);
        Step(1);
    }
    void TearDown() override {
        layer->removeFromParent();
        EngineTest::TearDown();
    }
    // A frame list of n frames under a name no earlier test has asked for.
    static std::string Frames(int n) {
        static int serial = 0;
        const std::string name = "fx" + std::to_string(++serial) + "_";
        for (int i = 1; i <= n; ++i) AddFrame(name + std::to_string(i) + ".png");
        return name;
    }
    // Seconds until the effect has ended, stepping dt at a time (at most 5 s).
    static float EndTime(const CEffect& e, float dt = 0.01f) {
        // The limit counts steps, so it is 5 s at the default dt and 10 s at 0.02. An effect that
        // never ends yields that limit and fails the caller's check instead of hanging the run.
        int steps = 0;
        while (!e.IsEnd() && steps < 500) {
            Step(1, dt);
            ++steps;
        }
        return steps * dt;
    }

    eng::Ref<eng::Scene> scene = eng::Scene::create();
    eng::Ref<eng::Layer> layer = eng::Layer::create();
    eng::Ref<eng::Sprite> target = eng::Sprite::create();
    // Effects are locals of the test bodies, so they are gone before the recorder they report to.
    Recorder recorder;
};

TEST_F(Effects, ProjectileFlightsDivideByTheFactorAtCreation) {
    const std::string three = Frames(3);
    const float bomb = 0.05f * CFrameMgr::Instance().GetFrames("bombeffect")->count();  // after a missile's flight at 2
    // At factor 1 a frame on the target lasts 0.1 s, at 2 half of that: three frames add 0.3 s to
    // the fire and 0.15 s to the bezier. The arrow plays nothing after landing, and the blow has
    // no flight.
    struct Case {
        const char* kind;
        float factor;
        float seconds;  // flight plus the frames played on the target
    } cases[] = {{"arrow", 1, 0.2f}, {"arrow", 2, 0.1f}, {"bezier", 2, 0.2f + 0.15f}, {"fire", 1, 0.2f + 0.3f},
                 {"missile", 2, 0.1f + bomb}, {"blow", 2, 0.15f}};
    unsigned id = 0;
    for (const Case& c : cases) {
        std::unique_ptr<CEffect> e;
        const std::string k = c.kind;
        const char* name = three.c_str();
        if (k == "arrow") e.reset(new CArrow(layer.get(), name, target.get(), {100, 100}, 1000, c.factor));
        if (k == "bezier") e.reset(new CBezier(layer.get(), name, target.get(), {100, 100}, 1000, c.factor));
        if (k == "fire") e.reset(new CFire(layer.get(), name, target.get(), {100, 100}, 1000, c.factor));
        if (k == "missile") e.reset(new CMissile(layer.get(), name, target.get(), {100, 100}, 1000, c.factor));
        if (k == "blow") e.reset(new CBlow(layer.get(), name, target.get(), {100, 100}, 1000, c.factor));
        e->SetCallback(&recorder, ++id);
        // Gives 2 for factor 1 and 1 for factor 2, so a flight that followed the game speed would
        // miss its time.
        CSpeedMgr::Instance().SetAcc(3.0f - c.factor);  // later changes of the factor do not count
        EXPECT_NEAR(EndTime(*e), c.seconds, 0.025f) << c.kind << " at " << c.factor;  // a frame or two of latency
        CSpeedMgr::Instance().SetAcc(1.0f);
        ASSERT_EQ(recorder.ends.size(), id) << c.kind;
        EXPECT_EQ(recorder.ends.back(), id);
        EXPECT_EQ(layer->childCount(), 1u);  // the sprite is gone, the target stays
    }
}

TEST_F(Effects, ArrowEndsOnTheTargetsPlaceAtCreation) {
    CArrow arrow(layer.get(), Frames(1).c_str(), target.get(), {100, 100}, 1000, 1.0f);
    // The newest child of the layer is the arrow's sprite, but only while the arrow is still
    // running.
    eng::Sprite* sprite = arrow.IsEnd() ? nullptr : static_cast<eng::Sprite*>(layer->children().back());
    ASSERT_NE(sprite, nullptr);
    target->setPosition(0, 0);  // read once, when the arrow was made
    // 0.19 s of a 0.2 s flight is 95 %: from (100,100) towards (160,50) that is (157,52.5), inside
    // the tolerance of 4. Heading for the moved target would end near (5,5).
    Step(19, 0.01f);
    EXPECT_NEAR(sprite->position().x, 160, 4);
    EXPECT_NEAR(sprite->position().y, 50, 4);
}

TEST_F(Effects, MissileAndBezierArcs) {
    const BezierFlight::Curve low = BezierFlight::Arc({100, 100}, {160, 50}, 40.0f, 40.0f / 3);
    // The control points lie at one and two thirds of the 60 points across. The first height is
    // added to the start, the second to the end: 50 + 13.33.
    EXPECT_FLOAT_EQ(low.c1.x, 120);
    EXPECT_FLOAT_EQ(low.c1.y, 140);
    EXPECT_FLOAT_EQ(low.c2.x, 140);
    EXPECT_NEAR(low.c2.y, 63.3333f, 1e-3);
    const BezierFlight::Curve back = BezierFlight::Arc({100, 100}, {58.5f, 100}, 40.0f, 40.0f / 3);
    // The thirds of -41.5 are -13.83 and -27.67. Their fractions are dropped towards zero, giving
    // 100 - 13 and 100 - 27.
    EXPECT_FLOAT_EQ(back.c1.x, 87);
    EXPECT_FLOAT_EQ(back.c2.x, 73);
    EXPECT_NEAR(back.c2.y, 113.3333f, 1e-3);
    const BezierFlight::Curve high = BezierFlight::Arc({100, 100}, {160, 50}, 80.0f, 80.0f);
    EXPECT_FLOAT_EQ(high.c1.y, 180);
    EXPECT_FLOAT_EQ(high.c2.y, 130);
}

TEST_F(Effects, BeamLastsItsFramesAndMarksRepeatToFillTheirTime) {
    const std::string five = Frames(5), one = Frames(1), four = Frames(4);
    eng::Ref<eng::Sprite> attacker = eng::Sprite::create();
    layer->addChild(attacker.get());
    {
        CLight beam(layer.get(), five.c_str(), attacker.get(), target.get(), 1000, 1.0f);
        EXPECT_NEAR(EndTime(beam), 0.25f, 0.015f);
        CLight single(layer.get(), one.c_str(), attacker.get(), target.get(), 1000, 1.0f);
        EXPECT_NEAR(EndTime(single), 0.2f, 0.015f);
    }
    // One pass of four frames takes 0.8 s. Asked for 3 s, the mark plays three whole passes, 2.4
    // s, since a fourth would overrun.
    CHeadEffect head(layer.get(), four.c_str(), target.get(), {0, 30}, 1000, 3.0f, 1.0f);
    CBodyEffect body(target.get(), four.c_str(), 1000, 0.5f, 1.0f);
    // The head mark runs alongside during this wait, which is why 0.8 s is taken off its time
    // below.
    EXPECT_NEAR(EndTime(body, 0.02f), 0.8f, 0.03f);  // r = 0 raised to 1: 4 × 0.2 s
    EXPECT_NEAR(EndTime(head, 0.02f), 2.4f - 0.8f, 0.03f);  // r = 3
}

TEST_F(Effects, MarksFollowTheFactorAfterCreation) {
    const std::string four = Frames(4);
    CBodyEffect body(target.get(), four.c_str(), 1000, 3.0f, 1.0f);
    Step(1, 0.2f);  // 0.2 s at rate 1
    body.SetAcc(2.0f);
    // 2.2 s of the 2.4 s are left and pass at double rate, so 1.1 s.
    EXPECT_NEAR(EndTime(body, 0.02f), (2.4f - 0.2f) / 2, 0.03f);
    EXPECT_EQ(target->childCount(), 0u);
}

TEST_F(Effects, SpellAndIconTimesAreFixed) {
    const std::string ten = Frames(10), three = Frames(3), two = Frames(2);
    // Raised first, so that an effect which followed the game speed would miss the times below.
    CSpeedMgr::Instance().SetAcc(2.0f);
    CMagicEffect spell(layer.get(), ten.c_str(), {20, 20}, 1000, &recorder, 7);
    EXPECT_NEAR(EndTime(spell), 0.5f, 0.015f);
    EXPECT_EQ(recorder.ends, (std::vector<unsigned>{7}));
    CFlyEffect icon(layer.get(), three.c_str(), {0, 0}, {100, 0}, 1000, true);
    EXPECT_NEAR(EndTime(icon), 0.3f, 0.015f);
    CCriEffect crit(layer.get(), two.c_str(), {0, 0}, 1000);
    EXPECT_NEAR(EndTime(crit), 0.4f, 0.015f);
}

TEST_F(Effects, FlyingIconsShrinkToTwentyPoints) {
    CFlyEffect icon(layer.get(), Frames(1).c_str(), {0, 0}, {100, 0}, 1000, true);
    const eng::Node* sprite = layer->children().back();
    EXPECT_FLOAT_EQ(sprite->scaleX(), 20.0f / 16);
    EXPECT_FLOAT_EQ(sprite->scaleY(), 20.0f / 16);
}

TEST_F(Effects, EndsAreReportedOnceAndNeverAfterDeletion) {
    const std::string name = Frames(2);
    {
        CArrow gone(layer.get(), name.c_str(), target.get(), {0, 0}, 1000, 1.0f);
        gone.SetCallback(&recorder, 1);
        // The arrow is destroyed at the end of this block, 0.05 s into its flight.
        Step(5, 0.01f);
    }
    Step(30, 0.01f);
    EXPECT_TRUE(recorder.ends.empty());
    CArrow stopped(layer.get(), name.c_str(), target.get(), {0, 0}, 1000, 1.0f);
    stopped.SetCallback(&recorder, 2);
    stopped.Stop(false);
    // The second call must not report again.
    stopped.Stop(false);
    Step(30, 0.01f);
    EXPECT_EQ(recorder.ends, (std::vector<unsigned>{2}));
    EXPECT_TRUE(stopped.IsEnd());
}

TEST_F(Effects, MarksAndSpellsWithoutFramesEndAtOnce) {
    CMagicEffect spell(layer.get(), "nothing_here", {20, 20}, 1000, &recorder, 3);
    CBodyEffect body(target.get(), "nothing_here", 1000, 5.0f, 1.0f);
    CHeadEffect head(layer.get(), "nothing_here", target.get(), {0, 30}, 1000, 5.0f, 1.0f);
    // Allows one frame for the end; the next test demands it with no frame at all.
    Step(1, 0.01f);
    EXPECT_TRUE(spell.IsEnd());
    EXPECT_TRUE(body.IsEnd());
    EXPECT_TRUE(head.IsEnd());
    EXPECT_EQ(recorder.ends, (std::vector<unsigned>{3}));
}

TEST_F(Effects, MarksAndSpellsWithoutFramesHaveEndedWhenMade) {
    const std::size_t before = layer->childCount();
    // The spell gets its callback in the constructor, so its report can come before the
    // constructor returns.
    CMagicEffect spell(layer.get(), "nothing_here", {20, 20}, 1000, &recorder, 4);
    CBodyEffect body(target.get(), "nothing_here", 1000, 5.0f, 1.0f);
    CHeadEffect head(layer.get(), "nothing_here", target.get(), {0, 30}, 1000, 5.0f, 1.0f);
    struct {
        const char* kind;
        const CEffect& effect;
    } cases[] = {{"spell", spell}, {"body", body}, {"head", head}};
    for (const auto& c : cases) EXPECT_TRUE(c.effect.IsEnd()) << c.kind;  // no frame stepped
    EXPECT_EQ(recorder.ends, (std::vector<unsigned>{4}));
    // No sprite may be left behind, neither on the layer by the spell or head mark nor on the
    // target by the body mark.
    EXPECT_EQ(layer->childCount(), before);
    EXPECT_EQ(target->childCount(), 0u);
    Step(2, 0.01f);
    EXPECT_EQ(recorder.ends, (std::vector<unsigned>{4}));  // reported once
}

}  // namespace
