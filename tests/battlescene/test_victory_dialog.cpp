/*
 * These tests build the box that ends a battle on a bare scene and check its stars, bursts,
 * labels, item tooltip and OK button. SetUp() registers picture frames of known sizes, and the
 * expected positions are worked out from those sizes. Open() creates the box, and Step() then
 * drives the star timer and the panel's movement. The panel is a child of the scene, and so are
 * the bursts and tooltip layers, so the box has to remove them itself when it is deleted. Button
 * results come back through Record() into one shared list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "battlescene/CVictoryDialog.h"
#include "battlescene/StarBurst.h"
#include "core/CFrameMgr.h"
#include "core/CTimerMgr.h"
#include "engine/Audio.h"
#include "engine/ColorLayer.h"
#include "engine/Color4F.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TextLabel.h"
#include "engine/TouchDelegate.h"
#include "engine/TouchDispatcher.h"
#include "engine/TouchDriver.h"
#include "state/CGStorageData.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

namespace {

using Callback = void (*)(void*, int);
using Box = CVictoryDialog<Callback>;

// The callback is a plain function pointer and can carry no state, so the results live in a static
// list. It outlasts a single test, which is why SetUp() clears it.
std::vector<int>& Results() {
    static std::vector<int> results;
    return results;
}
void Record(void*, int button) { Results().push_back(button); }

// A touch handler below the box: it sees only the touches the box lets through.
struct Probe : eng::TouchDelegate {
    // Returning true claims the touch; the count therefore tells how many touches got past the
    // box.
    bool touchBegan(eng::Touch*, eng::Event*) override {
        ++began;
        return true;
    }
    int began = 0;
};

constexpr uint16_t kFrostCore = 11;  // "item_frost" in the item table

class VictoryBox : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The real assets are needed for the burst's star.png; the test without bursts points the
        // root at an empty directory instead.
        eng::FileUtils::shared().setAssetRoot(TD_TEST_ASSET_DIR);
        scene = eng::Scene::create();
        eng::Director::shared().runWithScene(scene);
        Step();
        CFrameMgr::Instance();  // its first use loads the sheets: the frames below come after them
        // The sizes carry the arithmetic of the tests. Half the panel is 150 by 110, so centred on
        // (240, 160) its lower-left corner is at (90, 50). Half a star is 9, half a jewel 10 and
        // half an item icon 16, the steps from a lower-left corner to a sprite's centre.
        AddFrame("victory.png", 300, 220);
        AddFrame("ok1.png", 60, 30);
        AddFrame("chain.png", 22, 40);
        AddFrame("star2.png", 18, 18);
        AddFrame("jewel.png", 20, 20);
        AddFrame("item_frost.png", 32, 32);
        AddFrame("bag_s.png", 16, 16);
        AddFrame("jewel_s.png", 16, 16);
        CGStorageData::Instance().Reset();
        Results().clear();
    }
    void TearDown() override {
        // The box goes before the engine is torn down, because its destructor takes its nodes off
        // a scene that must still exist.
        box.reset();
        CGStorageData::Instance().Reset();
        EngineTest::TearDown();
    }
    // Item 0 means a reward without an item, and the box then has no item icon.
    void Open(int stars, uint16_t item = 0, int jewel = 9, int score = 903) {
        Reward reward;
        reward.jewel = jewel;
        reward.item = item;
        box = std::make_unique<Box>("victory", reward, score, stars, scene, &Record);
    }
    // The star pictures on the panel, in the order they came.
    std::vector<eng::Sprite*> Stars() const {
        std::vector<eng::Sprite*> stars;
        // Stars are told from the panel's other sprites by sharing this cached frame.
        eng::SpriteFrame* frame = eng::SpriteFrameCache::shared().find("star2.png");
        for (eng::Node* child : Panel()->children())
            if (auto* sprite = dynamic_cast<eng::Sprite*>(child); sprite && sprite->displayFrame() == frame)
                stars.push_back(sprite);
        return stars;
    }
    std::vector<eng::ParticleGeneral*> Bursts() const {
        std::vector<eng::ParticleGeneral*> bursts;
        for (eng::Node* child : scene->children())
            if (auto* burst = dynamic_cast<eng::ParticleGeneral*>(child)) bursts.push_back(burst);
        return bursts;
    }
    std::vector<eng::TextLabel*> Labels() const {
        std::vector<eng::TextLabel*> labels;
        for (eng::Node* child : Panel()->children())
            if (auto* label = dynamic_cast<eng::TextLabel*>(child)) labels.push_back(label);
        return labels;
    }
    // The pieces of shown tooltips: colour layers at z 1000 on the scene.
    int TooltipLayers() const {
        return static_cast<int>(std::count_if(scene->children().begin(), scene->children().end(), [](eng::Node* n) {
            return n->zOrder() == 1000 && dynamic_cast<eng::ColorLayer*>(n);
        }));
    }
    eng::Node* Panel() const {
        // The panel is the box's sprite on the scene: the one holding the labels.
        for (eng::Node* child : scene->children())
            if (dynamic_cast<eng::Sprite*>(child) && child->childCount() > 0) return child;
        // Null while no box is on the scene. Stars() and Labels() go straight through this
        // pointer, so they are for use while the panel is up.
        return nullptr;
    }
    // The tests compare this with absolute numbers, so they count on the play count being zero
    // when a test begins.
    static int StarSounds() { return static_cast<int>(eng::Audio::shared().timesPlayed("star.wav")); }

    eng::Scene* scene = nullptr;
    std::unique_ptr<Box> box;
};

TEST_F(VictoryBox, ThreeStarsComeAtZeroSevenTenthsAndOnePointFourEachWithSoundAndBurst) {
    Open(3);
    ASSERT_EQ(box->GetStarsShown(), 1);  // the first with the box
    EXPECT_EQ(StarSounds(), 1);
    ASSERT_EQ(Bursts().size(), 1u);
    // The first burst stands where the star was while the panel, 300 higher, began to drop in.
    EXPECT_EQ(Bursts()[0]->position(), eng::Point(150 + 35 + 9 + 90, 110 - 26 + 9 + 350));
    // The steps add up to 0.69, 0.71, 1.39, 1.41 and 2.41 seconds, landing just before and just
    // after the stars due at 0.7 and 1.4, then well past the last one.
    const struct {
        float dt;
        int shown;
    } steps[] = {{0.69f, 1}, {0.02f, 2}, {0.68f, 2}, {0.02f, 3}, {1.0f, 3}};
    for (const auto& s : steps) {
        Step(1, s.dt);
        EXPECT_EQ(box->GetStarsShown(), s.shown);
        EXPECT_EQ(StarSounds(), s.shown);
    }
    // Once the last star is out the box drops its timer, so none is left pointing at it.
    EXPECT_FALSE(CTimerMgr::Instance().HasTimers(box.get()));
    const std::vector<eng::Sprite*> stars = Stars();
    ASSERT_EQ(stars.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // Lower-left corners at w/2 + 35, + 60, + 85 and h/2 - 26.
        EXPECT_EQ(stars[i]->position(), eng::Point(150 + 35 + 25 * i + 9, 110 - 26 + 9)) << i;
        EXPECT_EQ(box->GetBurst(i)->parent(), scene) << i;
        EXPECT_EQ(box->GetBurst(i)->zOrder(), 10) << i;
    }
    ASSERT_EQ(Bursts().size(), 3u);
    // The last came with the panel at rest: the star's centre in the scene's space.
    EXPECT_EQ(box->GetBurst(2)->position(), eng::Point(150 + 85 + 9 + 90, 110 - 26 + 9 + 50));
    box.reset();
    EXPECT_TRUE(Bursts().empty()) << "the box takes its bursts with it";
    EXPECT_EQ(scene->childCount(), 0u);
}

TEST_F(VictoryBox, BurstIsTheRecordOfStarPngAsTheEngineKeepsIt) {
    Open(1);
    ASSERT_NE(box->GetBurst(0), nullptr);
    const eng::ParticleParam& p = box->GetBurst(0)->params();
    ASSERT_NE(box->GetBurst(0)->texture(), nullptr);
    EXPECT_TRUE(box->GetBurst(0)->isActive());
    EXPECT_EQ(p.emitterMode, 0);
    EXPECT_FLOAT_EQ(p.duration, 0.01f);
    EXPECT_EQ(p.totalParticles, 835);
    EXPECT_FLOAT_EQ(p.emissionRate, 0);
    EXPECT_FLOAT_EQ(p.life, 0.724f);
    EXPECT_FLOAT_EQ(p.startSize, 25);
    EXPECT_FLOAT_EQ(p.startSizeVar, 17);
    EXPECT_FLOAT_EQ(p.endSize, 9);
    EXPECT_FLOAT_EQ(p.endSizeVar, 0);
    EXPECT_FLOAT_EQ(p.angle, 360);
    EXPECT_FLOAT_EQ(p.angleVar, 360);
    EXPECT_EQ(p.startColor, (eng::Color4F{0.36f, 0.56f, 0.89f, 1.0f}));
    EXPECT_EQ(p.startColorVar, (eng::Color4F{0.2f, 0.2f, 0.2f, 0.5f}));
    EXPECT_EQ(p.endColor, (eng::Color4F{0, 0.31f, 0.74f, 0.31f}));
    EXPECT_EQ(p.endColorVar, eng::MakeColor4F(0));
    EXPECT_EQ(p.sourcePosition, eng::Point(0, 0));
    EXPECT_EQ(p.positionVar, eng::Point(0, 0));
    EXPECT_EQ(p.speed, 112);
    EXPECT_EQ(p.speedVar, 730);
    EXPECT_FLOAT_EQ(p.radialAccel, 1.15f);
    EXPECT_FLOAT_EQ(p.tangentialAccel, 1.58f);
    EXPECT_EQ(p.startSpin, 0);
    EXPECT_EQ(p.gravity, eng::Point(0, 0));
    // The literal does not fit a signed int, hence the cast. The value also checks the byte order:
    // the outer bytes must become red and alpha, whereas alpha, red, green, blue order would give
    // blue.
    EXPECT_EQ(eng::MakeColor4F(static_cast<int>(0xFF0000FFu)), (eng::Color4F{1, 0, 0, 1}));
    // Two steps go past the 0.01 second duration, after which the emitter has stopped.
    Step(2);
    EXPECT_FALSE(box->GetBurst(0)->isActive()) << "a one-shot spray";
    EXPECT_EQ(box->GetBurst(0)->parent(), scene) << "but it stays until the box goes";
}

TEST_F(VictoryBox, WithoutStarPngStarsComeWithoutBursts) {
    TempDir empty;
    // Set before Open(), because the first star and its burst come with the box. The star pictures
    // come from the frame cache, so only the burst's texture is missing.
    eng::FileUtils::shared().setAssetRoot(empty.path().string());
    Open(2);
    // A step of exactly 0.7 is enough to bring the second star.
    Step(1, 0.7f);
    EXPECT_EQ(box->GetStarsShown(), 2);
    EXPECT_EQ(Stars().size(), 2u);
    EXPECT_EQ(box->GetBurst(0), nullptr);
    EXPECT_EQ(box->GetBurst(1), nullptr);
    EXPECT_TRUE(Bursts().empty());
}

TEST_F(VictoryBox, DefeatWithoutStarsShowsScoreAndJewelsAndLeavesTheStatisticsAlone) {
    CGStorageData::Instance().statistics.goldEarned = 2.5f;
    CGStorageData::Instance().statistics.jewelEarned = 40;
    Open(0, 0, 4, 0);
    // With no stars to show no timer is started, so the two seconds below bring neither star nor
    // sound.
    EXPECT_FALSE(CTimerMgr::Instance().HasTimers(box.get()));
    Step(1, 2.0f);
    EXPECT_EQ(box->GetStarsShown(), 0);
    EXPECT_TRUE(Stars().empty());
    EXPECT_TRUE(Bursts().empty());
    EXPECT_EQ(StarSounds(), 0);
    const std::vector<eng::TextLabel*> labels = Labels();
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0]->string(), "0");
    EXPECT_EQ(labels[0]->position(), eng::Point(150 - 8, 110 - 26));
    EXPECT_EQ(labels[0]->fontSize(), 16);
    EXPECT_EQ(labels[0]->anchorPoint(), eng::Point(0, 0));
    EXPECT_EQ(labels[1], box->GetJewelLabel());
    EXPECT_EQ(labels[1]->string(), "4");
    EXPECT_EQ(labels[1]->position(), eng::Point(150 + 54, 110 + 4));
    ASSERT_NE(box->GetJewelIcon(), nullptr);
    // The icon's lower-left corner is at (134, 114), level with the jewel label, and half its size
    // of 20 is added to reach the centre.
    EXPECT_EQ(box->GetJewelIcon()->position(), eng::Point(150 - 16 + 10, 110 + 4 + 10));
    EXPECT_FLOAT_EQ(CGStorageData::Instance().statistics.goldEarned, 2.5f);
    EXPECT_EQ(CGStorageData::Instance().statistics.jewelEarned, 40) << "the battle's end counts the reward";
    EXPECT_EQ(box->GetItemIcon(), nullptr);
}

TEST_F(VictoryBox, TheItemsTooltipShowsWhileAFingerRestsOnItsIcon) {
    Open(1, kFrostCore);
    ASSERT_NE(box->GetItemIcon(), nullptr);
    EXPECT_EQ(box->GetItem().filename, "item_frost");
    EXPECT_EQ(box->GetItemIcon()->position(), eng::Point(150 + 60 + 16, 110));  // lower left at (w/2 + 60, h/2 - 16)
    // The panel has to be at rest first, since the touch points below are worked out from its
    // final corner.
    Step(60);
    ASSERT_TRUE(box->IsReady());
    eng::TouchDriver touches;
    // The icon's centre is (316, 160) on the screen. Its half width is 16, so a point 20 to the
    // right misses it by 4.
    const eng::Point icon(90 + 226, 50 + 110), beside(90 + 226 + 20, 50 + 110);
    touches.began(0, beside);
    EXPECT_EQ(box->GetTooltip(), nullptr);
    touches.ended(0, beside);
    touches.began(0, icon);
    ASSERT_NE(box->GetTooltip(), nullptr);
    const CItemInfoBoard* tip = box->GetTooltip();
    // The board's position is its lower-left corner, so this places its centre at (120, 160)
    // whatever its size.
    EXPECT_EQ(tip->GetPanel()->position(), eng::Point(120 - tip->GetWidth() / 2, 160 - tip->GetHeight() / 2));
    EXPECT_EQ(TooltipLayers(), 2);
    touches.began(1, icon);  // a second finger: still one board
    EXPECT_EQ(TooltipLayers(), 2);
    // Lifting either finger takes the board away, even though the first still rests on the icon;
    // the first finger's own end then finds no board and does no harm.
    touches.ended(1, icon);
    EXPECT_EQ(box->GetTooltip(), nullptr);
    EXPECT_EQ(TooltipLayers(), 0);
    touches.ended(0, icon);
    touches.began(0, icon);
    // A cancelled touch has to remove the board just as a lifted finger does, or it would stay on
    // the scene.
    touches.cancelled(0, icon);
    EXPECT_EQ(TooltipLayers(), 0);
    touches.began(0, icon);
    EXPECT_EQ(TooltipLayers(), 2);
    box.reset();  // a shown tooltip goes with the box
    EXPECT_EQ(TooltipLayers(), 0);
    EXPECT_EQ(scene->childCount(), 0u);
}

TEST_F(VictoryBox, WithoutAnItemEveryTouchBesideOkIsSwallowed) {
    Open(1);
    Step(60);
    Probe probe;
    eng::TouchDispatcher::shared().addDelegate(&probe, 0, true);
    eng::TouchDriver touches;
    // The points are the place where an item's icon would be, the middle of the panel and a corner
    // of the screen well outside it.
    for (const eng::Point& p : {eng::Point(316, 160), eng::Point(240, 160), eng::Point(10, 10)}) touches.tap(p);
    EXPECT_EQ(probe.began, 0);
    EXPECT_EQ(box->GetTooltip(), nullptr);
    // The probe is a local object and the dispatcher holds its address, so it must be taken off
    // before the test returns.
    eng::TouchDispatcher::shared().removeDelegate(&probe);
}

TEST_F(VictoryBox, OkDuringTheStarsStopsThemAndCallsBackAfterTheFlyOut) {
    Open(3, kFrostCore);
    Step(1, 0.71f);
    ASSERT_EQ(box->GetStarsShown(), 2);
    // Two of three stars are out at 0.71 seconds, so the timer for the third is still running when
    // OK is pressed.
    box->OnButton1(nullptr);
    // The fly-out lasts more than 20 steps and no more than 40. The callback waits for its end and
    // arrives once, with button number 1.
    Step(20);
    EXPECT_TRUE(Results().empty());
    Step(20);
    EXPECT_EQ(Results(), (std::vector<int>{1}));
    EXPECT_FALSE(box->IsShown());
    EXPECT_FALSE(CTimerMgr::Instance().HasTimers(box.get()));
    // The third star was due at 1.4 seconds; two more seconds without it show that OK stopped the
    // timer for good.
    Step(1, 2.0f);
    EXPECT_EQ(box->GetStarsShown(), 2);
    EXPECT_EQ(Bursts().size(), 2u) << "the bursts stay until the box is deleted";
    box.reset();
    EXPECT_TRUE(Bursts().empty());
}

}  // namespace
