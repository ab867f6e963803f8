#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/ColorLayer.h"
#include "engine/Director.h"
#include "engine/Drawing.h"
#include "engine/FileUtils.h"
#include "engine/FrameShot.h"
#include "engine/Image.h"
#include "engine/Layer.h"
#include "engine/ParticleEmitter.h"
#include "engine/TextureCache.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TextLabel.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

using namespace eng;

namespace {

// A 4 x 2 picture: the top row red, green, blue, white; the bottom row transparent.
void WritePicture(const std::string& path) {
    Image image(4, 2);
    const Color4 top[4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
    for (int x = 0; x < 4; ++x) image.set(x, 0, top[x]);
    std::string why;
    // ASSERT_TRUE leaves this helper alone on failure; the calling SetUp and the test still go on.
    ASSERT_TRUE(image.writePng(path, why)) << why;
}

class Ring : public Layer {
public:
    void draw() override {
        setDrawColor({255, 255, 0, 255});
        drawCircle({10, 10}, 5, 0, 40, false);
    }
};

// The Color4 parameters let a braced list convert to a colour, which EXPECT_EQ cannot do with a
// bare list.
bool Same(Color4 a, Color4 b) { return a == b; }

}  // namespace

class FrameShotTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Must come before any test loads "pic.png", since the bare name is looked up under this
        // root.
        FileUtils::shared().setAssetRoot(dir.path().string());
        WritePicture(dir.File("pic.png"));
    }
    TempDir dir;
};

TEST_F(FrameShotTest, DrawsLayersSpritesAndCirclesInOrderAndPlace) {
    Scene* scene = Scene::create();
    Director::shared().runWithScene(scene);
    scene->addChild(ColorLayer::create({0, 0, 128, 255}, 40, 20));  // bottom left 40 x 20
    Sprite* plain = Sprite::createWithFile("pic.png");
    ASSERT_NE(plain, nullptr);
    // With the anchor at the corner, the position is the bottom left of the picture, so at scale 2
    // it covers x 100 to 108 and y 100 to 104.
    plain->setAnchorPoint({0, 0});
    plain->setPosition(100, 100);
    plain->setScale(2);  // 8 x 4 points
    scene->addChild(plain, 1);
    Sprite* flipped = Sprite::createWithFile("pic.png");
    flipped->setAnchorPoint({0, 0});
    flipped->setPosition(200, 100);
    flipped->setFlipX(true);
    flipped->setOpacity(0);  // fully faded: shows nothing
    scene->addChild(flipped, 2);
    Sprite* hidden = Sprite::createWithFile("pic.png");
    hidden->setPosition(10, 10);
    hidden->setVisible(false);
    scene->addChild(hidden, 3);
    scene->addChild(new Ring, 4);
    // runWithScene leaves the scene waiting; it becomes the running one in the next step, so a
    // shot needs at least one step before it.
    Step(2);

    FrameShot shot;
    const Image image = shot.renderRunningScene();
    ASSERT_EQ(image.width(), 480);
    ASSERT_EQ(image.height(), 320);
    const int bottom = 319;
    // Image row 0 is the top of the screen: the layer fills rows 300..319, columns 0..39.
    EXPECT_TRUE(Same(image.at(0, bottom), {0, 0, 128, 255}));
    // The layer's far corner: the last column and the top row it fills. The next check is one
    // column further and finds the opaque black background.
    EXPECT_TRUE(Same(image.at(39, 300), {0, 0, 128, 255}));
    EXPECT_TRUE(Same(image.at(40, bottom), {0, 0, 0, 255}));
    // The sprite's top row covers y 102..104 (points), columns 100..107, two pixels a texel.
    EXPECT_TRUE(Same(image.at(100, 320 - 104), {255, 0, 0, 255}));
    // Column 103 is texel (103 - 100) / 2 = 1, the green one; column 107 below is texel 3, the
    // white one.
    EXPECT_TRUE(Same(image.at(103, 320 - 103), {0, 255, 0, 255}));
    EXPECT_TRUE(Same(image.at(107, 320 - 103), {255, 255, 255, 255}));
    EXPECT_TRUE(Same(image.at(101, 320 - 101), {0, 0, 0, 255}));  // the transparent row
    // Unfaded this pixel would be white: the top texel row lies between y 101 and 102, and the
    // flip brings the last texel to column 200.
    EXPECT_TRUE(Same(image.at(200, 320 - 102), {0, 0, 0, 255}));  // faded out
    // The ring: radius 5 around (10, 10), yellow, over the blue layer.
    EXPECT_TRUE(Same(image.at(15, 320 - 10), {255, 255, 0, 255}));
    // The centre stays blue because the circle is an outline, not a filled disc.
    EXPECT_TRUE(Same(image.at(10, 320 - 10), {0, 0, 128, 255}));
    EXPECT_TRUE(shot.missingPictures().empty());
}

TEST_F(FrameShotTest, TextIsDrawnInTheLabelsColourAndUnreadablePicturesAreNamed) {
    Scene* scene = Scene::create();
    Director::shared().runWithScene(scene);
    TextLabel* label = TextLabel::create("MW", "Arial", 30);
    label->setPosition(240, 160);
    label->setColor({0, 255, 0});
    scene->addChild(label);
    Sprite* gone = Sprite::createWithFile("pic.png");
    scene->addChild(gone);
    // The sprite was created while the file existed. Deleting it before the shot makes the shot's
    // own reading fail, and the picture is then listed under the name the sprite was given.
    std::filesystem::remove(dir.File("pic.png"));
    Step(1);

    FrameShot shot;
    const Image image = shot.renderRunningScene();
    int green = 0;
    // Counts strongly green pixels without red in the 80 x 40 box centred on the label. The limit
    // of 50 is loose because the exact ink depends on the font.
    for (int y = 140; y < 180; ++y)
        for (int x = 200; x < 280; ++x) green += image.at(x, y).g > 128 && image.at(x, y).r == 0;
    EXPECT_GT(green, 50);
    // Asserted, not expected, because the next line indexes the first entry.
    ASSERT_EQ(shot.missingPictures().size(), 1u);
    EXPECT_EQ(shot.missingPictures()[0], "pic.png");
}

TEST_F(FrameShotTest, ACaptureIsAPngOfTheDesignSize) {
    FrameShot shot;
    std::string why;
    EXPECT_FALSE(shot.capture(dir.File("none.png"), why));  // nothing runs yet
    Director::shared().runWithScene(Scene::create());
    Step(1);
    ASSERT_TRUE(shot.capture(dir.File("out.png"), why)) << why;
    Image back;
    ASSERT_TRUE(back.readPng(dir.File("out.png"), why)) << why;
    EXPECT_EQ(back.width(), 480);
    EXPECT_EQ(back.height(), 320);
    EXPECT_FALSE(back.readPng(dir.File("missing.png"), why));
    EXPECT_FALSE(why.empty());
}

namespace {

// Lit pixels (any channel above 40) inside a square around a screen point (y up).
int LitAround(const Image& image, int x, int y, int half) {
    int lit = 0;
    // Turns the y-up square into image rows: y 160 with half 10 gives rows 150 to 169. There is no
    // clipping, so the square must lie inside the image.
    for (int py = 320 - y - half; py < 320 - y + half; ++py)
        for (int px = x - half; px < x + half; ++px) {
            const Color4 c = image.at(px, py);
            // The comparison adds 0 or 1, so a pixel counts once however many channels are lit;
            // alpha is ignored, as the background is opaque black.
            lit += c.r > 40 || c.g > 40 || c.b > 40;
        }
    return lit;
}

}  // namespace

TEST_F(FrameShotTest, ParticlesShowWhileTheyLiveAlsoAfterTheEmissionEnded) {
    Image white(8, 8, {255, 255, 255, 255});
    std::string why;
    ASSERT_TRUE(white.writePng(dir.File("dot.png"), why)) << why;
    Scene* scene = Scene::create();
    Director::shared().runWithScene(scene);
    ParticleParam burst;
    // Shorter than one 0.02 second step, so the emission is over while the particles, with a life
    // of 1 second, still move.
    burst.duration = 0.01f;
    burst.totalParticles = 200;
    burst.life = 1;
    // Equal start and end values, here and for the colour, keep the checks independent of a
    // particle's age.
    burst.startSize = burst.endSize = 6;
    burst.angleVar = 180;
    burst.speed = 60;
    burst.startColor = burst.endColor = {1, 0.5f, 0, 1};
    ParticleGeneral* emitter = ParticleGeneral::node(burst);
    ASSERT_NE(emitter, nullptr);
    emitter->setTexture(TextureCache::shared().addImage("dot.png"));
    emitter->setPosition(240, 160);
    scene->addChild(emitter, 10);
    FrameShot shot;
    Step(2, 0.02f);
    EXPECT_FALSE(emitter->isActive());
    // 26 steps of 0.02 make 0.52 seconds, and 60 points a second give about 31 points. A particle
    // on the diagonal is then about 22 points out on both axes, still clear of the inner square.
    Step(24, 0.02f);  // half a second: the particles 30 points out from the centre
    Image image = shot.renderRunningScene();
    EXPECT_EQ(LitAround(image, 240, 160, 10), 0) << "they have left the centre";
    int ring = LitAround(image, 240, 160, 40) - LitAround(image, 240, 160, 20);
    EXPECT_GT(ring, 30);
    // Takes the first lit pixel from the top, and black if there is none, so an empty picture
    // fails the red check.
    const Color4 orange = [&] {
        for (int y = 0; y < 320; ++y)
            for (int x = 0; x < 480; ++x)
                if (image.at(x, y).r > 40) return image.at(x, y);
        return Color4{0, 0, 0, 255};
    }();
    EXPECT_EQ(orange.r, 255);
    // Half of 255 is 127.5, so either rounding is accepted.
    EXPECT_NEAR(orange.g, 128, 1);
    EXPECT_EQ(orange.b, 0);
    EXPECT_EQ(shot.renderRunningScene().at(0, 0).r, 0);

    // 0.52 plus 0.6 seconds passes the life of 1 second.
    Step(30, 0.02f);  // past their life
    image = shot.renderRunningScene();
    EXPECT_EQ(LitAround(image, 240, 160, 100), 0);
    EXPECT_TRUE(shot.missingPictures().empty());
}

TEST_F(FrameShotTest, ALongLineOfTextFitsTheBoxItWasMeasuredFor) {
    Scene* scene = Scene::create();
    Director::shared().runWithScene(scene);
    TextLabel* label = TextLabel::create("Next:    36 damage over 3 second, Range:1.6", "Arial", 14);
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(10, 60);
    scene->addChild(label);
    Step(1);

    FrameShot shot;
    const Image image = shot.renderRunningScene();
    // Start values outside the image: if nothing is drawn, right stays -1 and the last check
    // fails.
    int left = 480, right = -1;
    for (int y = 0; y < 320; ++y)
        for (int x = 0; x < 480; ++x)
            if (image.at(x, y).r > 60) left = std::min(left, x), right = std::max(right, x);
    const float width = label->contentSize().width;
    // Ink from the first letter's left edge to the last digit's right edge, nothing cut at the box.
    EXPECT_GT(left, 10);
    // With a width of 270, say, the box fills columns 10 to 279, and these two checks allow the
    // last ink in column 277 or 278.
    EXPECT_LT(right, 10 + width - 1);
    EXPECT_GT(right, 10 + width - 4);
}

// A turned picture loses none of its texels: every lone white texel of a dotted picture still
// shows with at least a quarter of its light, at small and large angles.
TEST_F(FrameShotTest, ATurnedPictureLosesNoneOfItsTexels) {
    constexpr int kDots = 10, kSide = 3 * kDots + 1;
    Image dots(kSide, kSide);
    for (int j = 0; j < kDots; ++j)
        for (int i = 0; i < kDots; ++i) dots.set(3 * i + 1, 3 * j + 1, {255, 255, 255, 255});
    std::string why;
    ASSERT_TRUE(dots.writePng(dir.File("dots.png"), why)) << why;
    for (float angle : {7.0f, -12.0f, 30.0f, 45.0f}) {
        Director::shared().reset();
        Scene* scene = Scene::create();
        Director::shared().runWithScene(scene);
        Sprite* sprite = Sprite::createWithFile("dots.png");
        ASSERT_NE(sprite, nullptr);
        sprite->setPosition(240.3f, 160.6f);
        sprite->setRotation(angle);
        scene->addChild(sprite);
        Step(1);
        FrameShot shot;
        const Image image = shot.renderRunningScene();
        int lost = 0;
        for (int j = 0; j < kDots; ++j)
            for (int i = 0; i < kDots; ++i) {
                const Point at = sprite->convertToWorldSpace({3 * i + 1.5f, kSide - (3 * j + 1.5f)});
                int brightest = 0;
                for (int y = static_cast<int>(320 - at.y) - 1; y <= static_cast<int>(320 - at.y) + 1; ++y)
                    for (int x = static_cast<int>(at.x) - 1; x <= static_cast<int>(at.x) + 1; ++x)
                        brightest = std::max<int>(brightest, image.at(x, y).g);
                lost += brightest < 60;
            }
        EXPECT_EQ(lost, 0) << angle << " degrees";
    }
}

// A turned label comes out as its text would if drawn finely: each pixel of a tilted label at 12
// points holds about the light that the same text drawn upright four times as large gives the
// pixel's four-by-four parts carried along the turn; resampling the upright pixels instead would
// break the thin strokes.
TEST_F(FrameShotTest, ATurnedLabelIsDrawnAsFinelyAsTheTextAllows) {
    constexpr int kFine = 4;
    Scene* scene = Scene::create();
    Director::shared().runWithScene(scene);
    TextLabel* fine = TextLabel::create("freeze 0 estates", "Arial", 12 * kFine);
    fine->setPosition(240, 160);
    fine->setColor({0, 255, 0});
    scene->addChild(fine);
    Step(1);
    FrameShot shot;
    const Image large = shot.renderRunningScene();
    const Transform fineToScreen = fine->nodeToParent();
    fine->removeFromParent(true);
    TextLabel* label = TextLabel::create("freeze 0 estates", "Arial", 12);
    label->setColor({0, 255, 0});
    scene->addChild(label);
    for (float angle : {4.0f, -7.0f, 15.0f, 30.0f}) {
        label->setPosition(240.3f, 160.6f);
        label->setRotation(angle);
        const Image turned = shot.renderRunningScene();
        // Each part of a pixel to the same place in the text, there to the fine label's pixel.
        const Transform toLabel = label->nodeToWorld().inverse();
        float light = 0, error = 0;
        for (int y = 0; y < 320; ++y)
            for (int x = 0; x < 480; ++x) {
                float expected = 0;
                for (int j = 0; j < kFine; ++j)
                    for (int i = 0; i < kFine; ++i) {
                        const Point local = toLabel.apply({x + (i + 0.5f) / kFine, 320 - (y + (j + 0.5f) / kFine)});
                        const Point at = fineToScreen.apply({local.x * kFine, local.y * kFine});
                        expected += large.at(static_cast<int>(at.x), static_cast<int>(320 - at.y)).g;
                    }
                expected /= kFine * kFine;
                light += expected;
                error += std::fabs(turned.at(x, y).g - expected);
            }
        ASSERT_GT(light, 0);
        EXPECT_LT(error / light, 0.35f) << angle << " degrees";
    }
}
