/*
 * Plays battles frame by frame through the BattleTest fixture and checks how the waves, their
 * previews, the energy pool, the pause and the speed act on one another. A test enters a battle by
 * number with Enter, or writes a small one with SmallBattle and Wave and starts it with PlayOn. It
 * then advances time with Step, StepToWave and StepPastPreview, touches the screen with Tap, and
 * reads the result from the layer and from shared singletons such as CGData and CEnergyPool. Sixty
 * default steps make one second, so waits are written as 60 times the seconds.
 */
#include <gtest/gtest.h>

#include <string>

#include "BattleTest.h"
#include "battledata/CBattleData.h"
#include "battlemodel/CEnemy.h"
#include "battlemodel/CWave.h"
#include "battlescene/CEnemyInfoDialog.h"
#include "battlescene/CEnergyPool.h"
#include "core/CSpeedMgr.h"
#include "engine/RotateTowards.h"
#include "engine/Sprite.h"
#include "ui/CInfoDialog.h"

namespace {

// Counts a null wave as zero enemies, so it can be asked before a wave exists or after it ended.
// The list is only there for GetEnemies to fill and is thrown away.
int Live(const CWave* wave) {
    CWave::EnemyList enemies;
    return wave ? wave->GetEnemies(enemies) : 0;
}

TEST_F(BattleTest, TheFirstWaveOfBattleTwoRunsAndTheSecondFollows) {
    ASSERT_NE(Enter(2), nullptr);
    BattleScene* layer = Layer();
    ASSERT_NE(layer->GetWave(), nullptr);
    EXPECT_EQ(CGData::Instance().GetWave(), 1);
    EXPECT_EQ(layer->GetWaveNumber(), 1);
    const int lives = CGData::Instance().GetLife();
    EXPECT_GT(lives, 0);
    // 60 * 300 frames are five minutes of battle time. The frame count goes into the failure
    // message, to tell a wave that never came from one that came late.
    const int frames = StepToWave(2, 60 * 300);
    EXPECT_EQ(CGData::Instance().GetWave(), 2) << "after " << frames << " frames";
    EXPECT_EQ(layer->GetWaveNumber(), 2);
    EXPECT_LT(CGData::Instance().GetLife(), lives) << "nothing stops the enemies";
    EXPECT_NE(layer->GetWavePreview(), nullptr) << "the second wave's preview";
}

TEST_F(BattleTest, TheHoldEndsInTheFrameThatReachesSixSecondsAndNothingElseRunsThen) {
    ASSERT_NE(Enter(2), nullptr);  // the preview was built with the layer; its first tick is the next frame
    BattleScene* layer = Layer();
    // Eleven steps of 0.5 s give 5.5 s. Half seconds add up exactly in binary floating point, so
    // the next step lands on 6 s without rounding and tests the limit itself.
    Step(11, 0.5f);
    ASSERT_NE(layer->GetWavePreview(), nullptr);
    EXPECT_FLOAT_EQ(layer->GetWavePreview()->GetTimer(), 5.5f);
    Step(1, 0.5f);
    EXPECT_EQ(layer->GetWavePreview(), nullptr) << "6 s reached exactly";
    EXPECT_EQ(Live(layer->GetWave()), 0);
    // The entrance marks belong to the hold and have to vanish in the same frame as the preview.
    for (const auto& mark : layer->GetEntryMarks()) EXPECT_FALSE(mark->isVisible());

    // The first battle is taken down before the second is entered, and the layer is fetched again
    // because the old pointer belongs to the first one.
    layer->Uninit();
    ASSERT_NE(Enter(2), nullptr);
    layer = Layer();
    Step(1, 30.0f);  // one long frame ends the hold, and only that happens in it
    EXPECT_EQ(layer->GetWavePreview(), nullptr);
    EXPECT_EQ(Live(layer->GetWave()), 0) << "the wave did not tick in the frame that ended the hold";
    // Two frames of 3.5 s give the wave 7 s, well past its 3 s delay. Had the 30 s frame reached
    // the wave, enemies could have shown up in the check above already.
    Step(2, 3.5f);
    EXPECT_GT(Live(layer->GetWave()), 0) << "the following frames spawn, after the wave's 3 s delay";
}

TEST_F(BattleTest, ATapOnThePreviewEndsTheHoldTheFrameAfterItHasFlownOut) {
    ASSERT_NE(Enter(2), nullptr);
    BattleScene* layer = Layer();
    // Six frames are 0.1 s, so the tap arrives before the panel has settled.
    Step(6);
    Tap(240, 160);  // while the panel still drops in
    ASSERT_NE(layer->GetWavePreview(), nullptr);
    EXPECT_TRUE(layer->GetWavePreview()->IsClosing());
    // The first preview leaves the pool running, so the pool is paused by hand here. Otherwise the
    // last check could not show that removing the preview resumes it.
    CEnergyPool::Instance().Pause();  // as a later wave's preview holds it
    // One frame short of the 30 that 0.5 s takes: the box must still be shown and the pool still
    // held.
    Step(29);  // the 0.5 s fly-out
    ASSERT_NE(layer->GetWavePreview(), nullptr);
    EXPECT_TRUE(layer->GetWavePreview()->IsShown());
    EXPECT_TRUE(CEnergyPool::Instance().IsPaused());
    Step(2);  // the box hides at the end of its fly-out, and the battle's next tick removes it
    EXPECT_EQ(layer->GetWavePreview(), nullptr);
    EXPECT_FALSE(CEnergyPool::Instance().IsPaused());
    for (const auto& mark : layer->GetEntryMarks()) EXPECT_FALSE(mark->isVisible());
}

TEST_F(BattleTest, OnlyLaterPreviewsHoldTheEnergyBesidesTheFirstOneAfterTheHelpBox) {
    ASSERT_NE(Enter(2), nullptr);  // energy.txt: 60 at the start, 2 a second
    // Three seconds at 2 a second add 6 to the starting 60.
    Step(60 * 3);
    EXPECT_FLOAT_EQ(CGData::Instance().GetEnergy(), 66) << "the first preview does not hold the pool";
    StepToWave(2, 60 * 300);
    const float held = CGData::Instance().GetEnergy();
    // Five seconds stay below the 6 s hold, so the preview is up during the whole wait and the
    // energy must not move.
    Step(60 * 5);
    EXPECT_FLOAT_EQ(CGData::Instance().GetEnergy(), held) << "the second wave's preview holds it";
    StepPastPreview();
    // Two seconds after the hold the pool has gained 2 * 2 = 4 again, with nothing made up for the
    // time it was held.
    Step(60 * 2);
    EXPECT_FLOAT_EQ(CGData::Instance().GetEnergy(), held + 4);
    Layer()->Uninit();

    // This battle opens with a help box, and the first preview comes only after the box is tapped
    // away.
    ASSERT_NE(Enter(1, 0), nullptr);
    Step(60 * 2);
    EXPECT_FLOAT_EQ(CGData::Instance().GetEnergy(), 64) << "the help box does not hold it";
    Tap(240, 160);
    // Thirty frames for the fly-out and one more for the battle's tick that follows it.
    Step(31);
    ASSERT_NE(Layer()->GetWavePreview(), nullptr);
    const float first = CGData::Instance().GetEnergy();
    Step(60 * 3);
    EXPECT_FLOAT_EQ(CGData::Instance().GetEnergy(), first) << "the first preview after the help box holds it";
}

TEST_F(BattleTest, EntranceMarksSitInTheirBoxAndShowTheWavesEntrances) {
    ASSERT_NE(Enter(2), nullptr);
    BattleScene* layer = Layer();
    // Cells are 40 points wide, so cell (5, 3) has its centre at (5 * 40 + 20, 3 * 40 + 20) =
    // (220, 140). The mark is kept within x 40 to 440 and y 60 to 260: cell (20, 3) has its centre
    // at (820, 140) and its mark at (440, 140). A mark that had to be moved turns towards the true
    // centre; one that did not points straight down or up.
    const struct {
        int x, y;
        eng::Point at;
        float rotation;
    } cases[] = {
        {5, 3, {220, 140}, 90},    // on the screen, lower half: points down
        {5, 5, {220, 220}, -90},   // upper half: points up
        {0, 0, {40, 60}, eng::RotateTowards::angleTowards({40, 60}, {20, 20})},
        {20, 3, {440, 140}, 0},    // off to the right: pointing right, along the row
        {5, 12, {220, 260}, eng::RotateTowards::angleTowards({220, 260}, {220, 500})},
    };
    for (const auto& c : cases) {
        Entry entry;
        entry.fromX = c.x;
        entry.fromY = c.y;
        EXPECT_EQ(layer->GetMarkPos(entry), c.at) << c.x << "," << c.y;
        // The list is replaced by this one entry, so mark 0 is sure to be its mark.
        CGData::Instance().GetEntries() = {entry};
        layer->ShowEntryMark();
        ASSERT_FALSE(layer->GetEntryMarks().empty());
        EXPECT_FLOAT_EQ(layer->GetEntryMarks()[0]->rotation(), c.rotation) << c.x << "," << c.y;
        EXPECT_EQ(layer->GetEntryMarks()[0]->zOrder(), 10);
        EXPECT_EQ(layer->GetEntryMarks()[0]->parent(), layer);
    }
    TouchHelper::SetOffset({0, -40});  // the scrolled map moves the centre
    Entry entry;
    entry.fromX = 5;
    entry.fromY = 5;
    // The unscrolled centre is (220, 220), and the offset of -40 takes it to 180, still inside the
    // box.
    EXPECT_EQ(layer->GetMarkPos(entry), eng::Point(220, 180));
    // The offset is shared by all battles, so it goes back to zero before the next one is started.
    TouchHelper::SetOffset({0, 0});

    // Two enemies per wave: the first wave uses entrance 2, the second gives 0, which stands for
    // any entrance. Entrances count from 1 but marks from 0, so entrance 2 is mark 1.
    const std::string data = SmallBattle("marks.txt", 20, Wave(1, 2, 2) + Wave(2, 2, 0));
    layer = PlayOn(data);
    ASSERT_EQ(layer->GetEntryMarks().size(), 2u);
    EXPECT_EQ(layer->GetWaveEntrances(), (std::set<int>{2}));
    EXPECT_FALSE(layer->GetEntryMarks()[0]->isVisible()) << "entrance 1 is not used";
    EXPECT_TRUE(layer->GetEntryMarks()[1]->isVisible());
    StepToWave(2, 60 * 60);
    EXPECT_EQ(layer->GetWaveEntrances(), (std::set<int>{1, 2})) << "a group of any entrance takes both";
    EXPECT_TRUE(layer->GetEntryMarks()[0]->isVisible());
    EXPECT_TRUE(layer->GetEntryMarks()[1]->isVisible());
}

TEST_F(BattleTest, TheLastClassicWaveEndsTheBattleWithoutAPreview) {
    BattleScene* layer = PlayOn(SmallBattle("last.txt", 20, Wave(1, 2) + Wave(2, 2)));
    StepToWave(2, 60 * 60);
    StepPastPreview();
    // The loop gives up after a minute of frames, so a battle that never ends fails the check
    // below instead of hanging.
    for (int i = 0; i < 60 * 60 && !layer->IsEnded(); ++i) Step();
    EXPECT_TRUE(layer->IsEnded());
    EXPECT_EQ(layer->GetWave(), nullptr);
    EXPECT_EQ(layer->GetWavePreview(), nullptr);
    EXPECT_EQ(CGData::Instance().GetWave(), 2) << "the waves played";
    // Two waves of two enemies all get through, and each enemy costs one life: 20 - 4 = 16.
    EXPECT_EQ(CGData::Instance().GetLife(), 20 - 4);
}

// Waves that end as they begin raise a new preview as soon as the last one is tapped away. The exit
// button still answers above a preview, the exit box then keeps its touches while the waves go on
// without previews, and its "ok" leaves for the world map, in both modes.
TEST_F(BattleTest, ABattleWhosePreviewsFollowOneAnotherCanStillBeLeft) {
    std::string empty;
    // Waves without enemies end at once. Even at one wave a frame, the 60 frames behind the exit
    // box and the 40 after "ok" use up about 100, so the classic battle cannot run out of waves
    // and end by itself.
    for (int n = 1; n <= 300; ++n) empty += Wave(n, 0);
    const struct {
        int mode;
        std::string waves;
    } cases[] = {{0, empty + Wave(301, 2)},
                 {1, Wave(1, 0) + "wave2 {\nname=grunt,count=2,speed=3,hp=10,cost=0.1,begin=1000000\n}\n"}};
    for (const auto& c : cases) {
        BattleScene* layer = PlayOn(SmallBattle("empty" + std::to_string(c.mode) + ".txt", 20, c.waves), c.mode);
        ASSERT_NE(layer->GetBattleData(), nullptr) << c.mode;
        for (int k = 0; k < 3; ++k) {  // each preview tapped away is followed by the next
            const int wave = CGData::Instance().GetWave();
            Tap(240, 160);
            // Waits for the counter to move, for two seconds at most, which leaves ample room for
            // the 0.5 s fly-out.
            for (int i = 0; i < 120 && CGData::Instance().GetWave() == wave; ++i) Step();
            ASSERT_EQ(CGData::Instance().GetWave(), wave + 1) << c.mode;
            ASSERT_NE(layer->GetWavePreview(), nullptr) << c.mode;
        }
        Tap(20, 20);  // the exit button, with a preview up
        ASSERT_NE(layer->GetExitBox(), nullptr) << c.mode;
        EXPECT_TRUE(layer->GetExitBox()->IsShown()) << c.mode;
        const int wave = CGData::Instance().GetWave();
        for (int i = 0; i < 60; ++i) {
            Step();
            // A preview may exist for a moment while the exit box is up, but it must not be shown,
            // or it could take the touches meant for the box.
            EXPECT_TRUE(layer->GetWavePreview() == nullptr || !layer->GetWavePreview()->IsShown()) << c.mode << " " << i;
        }
        EXPECT_GT(CGData::Instance().GetWave(), wave) << c.mode << ": the waves go on behind the box";
        Tap(175, 82);  // "ok"
        Step(40);
        EXPECT_EQ(Pages().back(), "map") << c.mode;
        ASSERT_FALSE(Sent("@analytics_event@").empty());
        EXPECT_NE(Sent("@analytics_event@").back().find("Cancel=1"), std::string::npos) << c.mode;
    }
}

TEST_F(BattleTest, EndlessWavesFollowOneAnother) {
    // The data holds a single wave, yet the counter has to reach 3: in mode 1 the end of the list
    // does not end the battle. With 200 lives, the enemies getting through cannot end it either.
    BattleScene* layer = PlayOn(SmallBattle("endless.txt", 200, Wave(1, 2)), 1);
    const int frames = StepToWave(3, 60 * 120);
    EXPECT_EQ(CGData::Instance().GetWave(), 3) << frames;
    EXPECT_FALSE(layer->IsEnded());
}

// Lives that run out in the frame the wave ends: the battle is over, so no further wave is made or counted.
TEST_F(BattleTest, LivesEndingWithTheWaveCreateNoFurtherWave) {
    // Two lives against a first wave of two enemies: the second one to get through takes the last
    // life and finishes the wave together.
    BattleScene* layer = PlayOn(SmallBattle("tight.txt", 2, Wave(1, 2) + Wave(2, 2)));
    // Stops in the very frame the lives reach 0, so the checks see what that frame left behind.
    for (int i = 0; i < 60 * 60 && CGData::Instance().GetLife() > 0; ++i) Step();
    EXPECT_EQ(CGData::Instance().GetLife(), 0);
    EXPECT_TRUE(layer->IsEnded());
    EXPECT_EQ(CGData::Instance().GetWave(), 1) << "the second wave was neither created nor counted";
    EXPECT_EQ(layer->GetWavePreview(), nullptr);
}

// A battle that starts without lives is over before it begins.
TEST_F(BattleTest, ABattleStartingWithoutLivesEndsAtOnce) {
    // The reference keeps the layer alive through the step that runs the end procedure, so it can
    // still be asked about its tick afterwards.
    eng::Ref<BattleScene> layer(PlayOn(SmallBattle("nolives.txt", 0, Wave(1, 2))));
    EXPECT_TRUE(layer->IsEnded());
    EXPECT_EQ(layer->GetWave(), nullptr);
    EXPECT_EQ(CGData::Instance().GetWave(), 0);
    EXPECT_EQ(layer->GetHelpBox(), nullptr);
    Step();
    EXPECT_FALSE(layer->isScheduled(&BattleScene::tick)) << "the end procedure ran in the next frame";
}

TEST_F(BattleTest, ThePausedBattleStandsStillButStillTakesTouches) {
    ASSERT_NE(Enter(2), nullptr);
    BattleScene* layer = Layer();
    Step(6);
    auto* preview = layer->GetWavePreview();
    ASSERT_NE(preview, nullptr);
    layer->OnRunClick(1);
    EXPECT_TRUE(eng::Director::shared().isPaused());
    EXPECT_FALSE(CSceneMgr::Instance().GetRunFlag());
    const float timer = preview->GetTimer(), energy = CGData::Instance().GetEnergy();
    // Two seconds would add 4 energy in a running battle, since the first preview does not hold
    // the pool. Exact equality shows that nothing was added.
    Step(120);
    EXPECT_EQ(preview->GetTimer(), timer) << "no tick";
    EXPECT_EQ(CGData::Instance().GetEnergy(), energy) << "no timer";
    EXPECT_FALSE(preview->IsReady()) << "no action: the panel is still dropping in";
    Tap(240, 160);  // the box still hears it: it lowers the pause flag, which resumes the battle
    EXPECT_FALSE(eng::Director::shared().isPaused());
    EXPECT_TRUE(CSceneMgr::Instance().GetRunFlag());
    EXPECT_TRUE(preview->IsClosing());
    EXPECT_EQ(CGData::Instance().GetPause(), 0);

    layer->OnPauseChanged(1);  // the router's background notice
    EXPECT_TRUE(eng::Director::shared().isPaused());
    layer->Resume();
    EXPECT_FALSE(eng::Director::shared().isPaused());
    EXPECT_FALSE(CEnergyPool::Instance().IsPaused());
}

TEST_F(BattleTest, TheRoutersBackgroundPausesTheBattleUntilAResume) {
    ASSERT_NE(Enter(2), nullptr);
    // With the preview gone, the paused pool below can only come from the router.
    StepPastPreview();
    CSceneMgr& router = CSceneMgr::Instance();
    const auto& buttons = Layer()->GetCtrlBar().GetItems();
    ASSERT_GT(buttons.size(), 1u);
    EXPECT_EQ(buttons[1]->GetIndex(), 0);
    router.Pause();
    EXPECT_TRUE(eng::Director::shared().isPaused());
    EXPECT_FALSE(router.GetRunFlag());
    EXPECT_TRUE(CEnergyPool::Instance().IsPaused());
    EXPECT_EQ(buttons[1]->GetIndex(), 1) << "the run button shows the pause";
    // The router's return does not restart the battle; that takes the player's tap on the run
    // button.
    router.Resume();
    EXPECT_TRUE(eng::Director::shared().isPaused()) << "the battle comes back paused";
    Tap(40 + 20, 20);  // the run button, with the engine paused
    EXPECT_FALSE(eng::Director::shared().isPaused());
    EXPECT_TRUE(router.GetRunFlag());
    EXPECT_EQ(buttons[1]->GetIndex(), 0);
}

TEST_F(BattleTest, TheSpeedButtonDoublesTheGameSpeedAndABattleStartsAtOne) {
    // Set to 2 beforehand, so the 1 read after entering proves that the battle resets the speed.
    CSpeedMgr::Instance().SetAcc(2.0f);
    ASSERT_NE(Enter(2), nullptr);
    EXPECT_EQ(CSpeedMgr::Instance().GetAcc(), 1.0f);
    Layer()->OnX1Click(1);
    EXPECT_EQ(CSpeedMgr::Instance().GetAcc(), 2.0f);
    const float energy = CGData::Instance().GetEnergy();
    // One second at double speed: 2 a second * 2 = 4.
    Step(60);
    EXPECT_FLOAT_EQ(CGData::Instance().GetEnergy(), energy + 4) << "the gain follows the speed";
    Layer()->OnX1Click(0);
    EXPECT_EQ(CSpeedMgr::Instance().GetAcc(), 1.0f);
}

}  // namespace
