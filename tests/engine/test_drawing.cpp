/*
 * Steps a scene with one drawing layer and checks the record of drawing calls kept for the frame.
 * The layer's draw turns three drawing states off, sets a colour, draws a circle and turns the
 * states on again. The record keeps the order, the node that drew and the circle's centre in both
 * local and world terms.
 */
#include "engine/DrawRecord.h"
#include "engine/Drawing.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

// Draws a range circle the way the soldier pop-up does.
class RangeCircle : public Layer {
public:
    void draw() override {
        setTexture2D(false);
        setColorArray(false);
        setTexCoordArray(false);
        setDrawColor({255, 0, 0, 128});
        drawCircle({0, 0}, 92, 3.14f, 400, false);
        setTexture2D(true);
        setColorArray(true);
        setTexCoordArray(true);
    }
};

}  // namespace

class Drawing : public EngineTest {};

TEST_F(Drawing, EachFrameRecordsTheCallsOfItsVisibleNodes) {
    Scene* scene = Scene::create();
    auto* circle = new RangeCircle;
    circle->setPosition(140, 100);
    scene->addChild(circle, 2);
    circle->release();
    Director::shared().runWithScene(scene);
    Step(1, 0.1f);

    const auto& calls = DrawRecord::shared().calls();
    // Three states off, one colour, one circle and three states on make eight.
    ASSERT_EQ(calls.size(), 8u);
    const DrawOp ops[] = {DrawOp::Texture2D,     DrawOp::ColorArray, DrawOp::TexCoordArray, DrawOp::Color,
                          DrawOp::Circle,        DrawOp::Texture2D,  DrawOp::ColorArray,    DrawOp::TexCoordArray};
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].op, ops[i]) << i;
        EXPECT_EQ(calls[i].node, circle);
    }
    EXPECT_FALSE(calls[0].on);
    EXPECT_TRUE(calls[7].on);
    EXPECT_EQ(calls[3].color, Color4(255, 0, 0, 128));
    const DrawCall& c = calls[4];
    EXPECT_EQ(c.centre, Point(0, 0));
    // The local centre (0, 0) is shifted by the layer's position.
    EXPECT_EQ(c.worldCentre, Point(140, 100));
    EXPECT_FLOAT_EQ(c.radius, 92);
    EXPECT_FLOAT_EQ(c.angle, 3.14f);
    EXPECT_EQ(c.segments, 400);
    EXPECT_FALSE(c.lineToCentre);

    Step(1, 0.1f);
    EXPECT_EQ(DrawRecord::shared().circles().size(), 1u) << "a new frame starts a new record";
    EXPECT_EQ(DrawRecord::shared().frame(), Director::shared().frameCount());
    // Hiding the scene hides its child too, and the frame still clears the previous record.
    scene->setVisible(false);
    Step(1, 0.1f);
    EXPECT_TRUE(DrawRecord::shared().calls().empty());
}
