/*
 * Drives the scene router, the application and the native entry frame by frame, and checks the
 * running scene, the reported pages, the play time and the save slot. A test asks for a scene with
 * OnSceneEnd or ShowMainMenu and then calls Step, because the change of scene takes effect only at
 * the end of the frame. Router, save data, director and audio are singletons shared by the tests
 * of a process, so play time is compared with a value read beforehand, and a raised pause flag is
 * lowered again. The launch test needs a process without an application; tests that need one later
 * get it through App.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <limits>
#include <vector>

#include "app/CCompanyScene.h"
#include "app/CSceneMgr.h"
#include "app/GameApplication.h"
#include "app/NativeEntry.h"
#include "battlescene/BattleScene.h"
#include "battlescene/CBattleScene.h"
#include "core/CGOptions.h"
#include "engine/Audio.h"
#include "engine/KeyDispatcher.h"
#include "rules/CEventData.h"
#include "screens/CInappScene.h"
#include "screens/CMainScene.h"
#include "screens/CMapScene.h"
#include "screens/CSaveDataScene.h"
#include "state/CGData.h"
#include "state/CGStorageData.h"
#include "support/RouterTest.h"
#include "util/Random48.h"

namespace {

// Counts the observers' pause notices.
struct PauseWatch : CGDataCallBack {
    // Joined for exactly the lifetime of the watch: without the Leave in the destructor, CGData
    // would keep a pointer to a watch that has gone out of scope.
    PauseWatch() { CGData::Instance().Join(this); }
    ~PauseWatch() override { CGData::Instance().Leave(this); }
    void OnPauseChanged(int flag) override { flags.push_back(flag); }
    std::vector<int> flags;
};

// The application, launched through the native entry when this process has not launched yet.
GameApplication& App() {
    // With an application present, the native entry only restores the surface, so it is called
    // just once here. The two frames let the splash enter and then hand over to the main menu, so
    // that this change cannot land in the middle of a test.
    if (!eng::Application::shared()) {
        Java_org_td_engine_EngineRenderer_nativeInit(nullptr, nullptr, 480, 320);
        for (int i = 0; i < 2; ++i) eng::Director::shared().step(1.0f / 60);
    }
    return *static_cast<GameApplication*>(eng::Application::shared());
}
int PlaySeconds() { return CGStorageData::Instance().statistics.playSeconds; }
template <class T>
T* Running() {
    // Null when the running scene is of another type as well as when there is none, so a non-null
    // result checks the type too.
    return dynamic_cast<T*>(eng::Director::shared().runningScene());
}

// The process's launch through the native entry: first in this file, or alone in its process.
TEST_F(RouterTest, FirstLaunchShowsTheSplashThenOneMainMenu) {
    PauseWatch watch;
    // Set before the launch, which takes its random seed from this clock.
    Now() = 5000;
    Java_org_td_engine_EngineRenderer_nativeInit(nullptr, nullptr, 480, 320);
    eng::Director& director = eng::Director::shared();
    EXPECT_TRUE(director.hasView());
    EXPECT_DOUBLE_EQ(director.frameInterval(), 1.0 / 60);
    EXPECT_EQ(watch.flags, (std::vector<int>{0}));
    EXPECT_FALSE(CEventData::Instance().GetEvents().empty());
    EXPECT_EQ(CGOptions::Instance().GetPath(), dir.File("options.dat"));
    EXPECT_EQ(Pages(), (std::vector<std::string>{"company"}));

    // The draw comes before the reseeding: both numbers are then the first after seed 5000, and
    // they would differ if the launch had left another seed or had already drawn a number.
    const long draw = Random48::Draw();
    srand48(5000);
    EXPECT_EQ(draw, lrand48()) << "the generator is seeded with the launch time";

    Step();  // the splash enters
    EXPECT_NE(Running<CCompanyScene>(), nullptr);
    EXPECT_EQ(Pages(), (std::vector<std::string>{"company"}));
    Step();  // its one tick asks for the main menu, which replaces it at the end of the frame
    EXPECT_NE(Running<CMainScene>(), nullptr);
    EXPECT_EQ(Pages(), (std::vector<std::string>{"company", "main"}));
    // Further frames must not make the splash ask for the menu again. The single scene on the
    // stack shows that the menu replaced the splash and was not pushed over it.
    Step(3);
    EXPECT_EQ(Pages(), (std::vector<std::string>{"company", "main"}));
    EXPECT_EQ(director.sceneCount(), 1u);
    EXPECT_EQ(eng::Audio::shared().currentMusic(), "startmusic.wav");

    // A re-created surface: textures and drawing state only.
    eng::Scene* menu = director.runningScene();
    eng::Application* app = eng::Application::shared();
    Java_org_td_engine_EngineRenderer_nativeInit(nullptr, nullptr, 480, 320);
    Step();
    EXPECT_EQ(director.textureReloadCount(), 1u);
    EXPECT_EQ(director.drawingStateRestoreCount(), 1u);
    EXPECT_EQ(director.runningScene(), menu);
    EXPECT_EQ(eng::Application::shared(), app);
    EXPECT_EQ(Pages().size(), 2u);
}

// Codes that open no scene still count the time since the last mark: eight codes at 3 seconds each
// add 24, while the menu stays the running scene.
TEST_F(RouterTest, UnknownCodesOnlyAddPlayTime) {
    CSceneMgr& router = CSceneMgr::Instance();
    router.ShowMainMenu();
    Step();
    eng::Scene* menu = eng::Director::shared().runningScene();
    // Empties the list that Pages reads, so the check below sees only what the codes report and
    // not the menu's own page.
    eng::MessageBox::shared().reset();
    const int before = PlaySeconds();
    for (int code : {2, 1, 5, 6, 7, 8, 16, -1}) {
        Now() += 3;
        router.OnSceneEnd(menu, code, 0);
        Step();
    }
    EXPECT_EQ(eng::Director::shared().runningScene(), menu);
    EXPECT_TRUE(Pages().empty());
    EXPECT_EQ(PlaySeconds(), before + 24);
}

// The mark never moves back with the clock. With the mark at t, the calls at t-100 and t-60 add
// nothing, and the one at t+5 adds 5. A mark that followed the clock back would have counted the
// 40 seconds in between.
TEST_F(RouterTest, PlayTimeStandsStillWhileTheClockIsSetBack) {
    CSceneMgr& router = CSceneMgr::Instance();
    router.SetPlayTime();
    const int before = PlaySeconds();
    Now() -= 100;
    router.SetPlayTime();
    Now() += 40;
    router.SetPlayTime();
    EXPECT_EQ(PlaySeconds(), before);
    Now() += 65;  // five seconds past the mark
    router.SetPlayTime();
    EXPECT_EQ(PlaySeconds(), before + 5);
}

// Each case puts the counter at a chosen value, lets the clock jump and counts once. From max-10,
// a jump of 60 stops at max; from -100, a jump of 40 gives -60, so a negative counter is added to
// and not reset. A hundred years is 3,153,600,000 seconds, more than the counter can hold, and the
// last clock case ends exactly at the largest long.
TEST_F(RouterTest, PlayTimeSaturatesAtItsMaximum) {
    CSceneMgr& router = CSceneMgr::Instance();
    int32_t& seconds = CGStorageData::Instance().statistics.playSeconds;
    const int32_t max = std::numeric_limits<int32_t>::max();
    const struct {
        const char* what;
        int32_t before;
        long jump;
        int32_t after;
    } cases[] = {
        {"just below the maximum", max - 10, 60, max},
        {"exactly to the maximum", max - 60, 60, max},
        {"at the maximum", max, 1, max},
        {"a clock years ahead", 1000, 100L * 365 * 24 * 3600, max},
        {"a clock at the end of time", 5, std::numeric_limits<long>::max() - Now(), max},
        {"a negative counter from an old save", -100, 40, -60},
    };
    const long start = Now();
    for (const auto& c : cases) {
        // Moves the mark to the present before the counter is set, so that only the jump is
        // counted.
        router.SetPlayTime();
        seconds = c.before;
        Now() += c.jump;
        router.SetPlayTime();
        EXPECT_EQ(seconds, c.after) << c.what;
        Now() = start;
        // Brings the mark back to the restored clock. SetPlayTime would leave it ahead after a
        // jump, and the following case would then add nothing.
        router.Resume();
    }
    seconds = 0;
}

TEST_F(RouterTest, BackgroundOnTheMainMenuResumesAtOnce) {
    App();
    CSceneMgr::Instance().ShowMainMenu();
    Step();
    // Joined once the menu is running, so the list holds only the notices of going to the
    // background.
    PauseWatch watch;
    App().enteredBackground();
    EXPECT_TRUE(eng::Director::shared().isPaused());
    EXPECT_FALSE(eng::Audio::shared().isMusicPlaying());
    EXPECT_EQ(watch.flags, (std::vector<int>{1}));
    App().willEnterForeground();
    EXPECT_FALSE(eng::Director::shared().isPaused());
    // The director runs again although the flag in CGData stays at 1; the test therefore lowers it
    // at the end.
    EXPECT_EQ(CGData::Instance().GetPause(), 1);
    EXPECT_TRUE(eng::Audio::shared().isMusicPlaying());
    CGData::Instance().SetPause(0);
}

// Unlike the main menu, a battle stays paused on return, with its music playing, until the pause
// flag is lowered.
TEST_F(RouterTest, BackgroundInABattleComesBackPaused) {
    App();
    CGStorageData& save = CGStorageData::Instance();
    save.SetFullFileName(dir.File("Save1.dat").c_str());
    CSceneMgr& router = CSceneMgr::Instance();
    router.ShowMainMenu();
    Step();
    // The battle number is taken when the scene is asked for: the later change to 5, made before
    // the frame ends, must not reach the layer, which keeps 3.
    CGData::Instance().SetBattle(3);
    router.OnSceneEnd(router.GetCurScene(), SCENE_BATTLE, 0);
    CGData::Instance().SetBattle(5);
    Step();
    auto* battle = Running<CBattleScene>();
    ASSERT_NE(battle, nullptr);
    ASSERT_NE(battle->GetLayer(), nullptr);
    EXPECT_EQ(battle->GetLayer()->GetBattle(), 3);
    EXPECT_EQ(Pages().back(), "battle");

    // Counts the time up to now, so that the difference checked below starts from this moment.
    router.SetPlayTime();
    const int before = PlaySeconds();
    // The slot may have been written already; with the file removed, its presence afterwards
    // proves that going to the background wrote it.
    std::remove(dir.File("Save1.dat").c_str());
    App().enteredBackground();
    EXPECT_TRUE(std::filesystem::exists(dir.File("Save1.dat"))) << "the slot is written";
    EXPECT_FALSE(router.GetRunFlag());
    // These 600 seconds must not count as play time: only the 2 seconds after the return are
    // added.
    Now() += 600;  // in the background
    App().willEnterForeground();
    EXPECT_TRUE(eng::Director::shared().isPaused());
    EXPECT_TRUE(eng::Audio::shared().isMusicPlaying());
    EXPECT_EQ(eng::Audio::shared().currentMusic(), "startmusic.wav");
    Now() += 2;
    router.SetPlayTime();
    EXPECT_EQ(PlaySeconds(), before + 2);

    CGData::Instance().SetPause(0);  // a touch on a message box
    EXPECT_FALSE(eng::Director::shared().isPaused());
    EXPECT_TRUE(router.GetRunFlag());

    // Leaving a paused battle leaves the run flag up.
    CGData::Instance().SetPause(1);
    // Only the director is resumed by hand. The pause flag is lowered after the check, so the
    // raised run flag cannot come from that.
    router.ShowMainMenu();
    eng::Director::shared().resume();
    Step();
    EXPECT_TRUE(router.GetRunFlag());
    CGData::Instance().SetPause(0);
    save.SetFullFileName("");
}

TEST_F(RouterTest, WorldMapWritesTheSlotAndTheStoreReturnsToIt) {
    CGStorageData& save = CGStorageData::Instance();
    save.SetFullFileName(dir.File("Save2.dat").c_str());
    CSceneMgr& router = CSceneMgr::Instance();
    router.OnSceneEnd(router.GetCurScene(), SCENE_MAP, 0);
    // Checked before the frame is stepped: the slot is written during the request, not when the
    // map enters.
    EXPECT_TRUE(std::filesystem::exists(dir.File("Save2.dat")));
    Step();
    eng::Scene* map = Running<CMapScene>();
    ASSERT_NE(map, nullptr);
    eng::MessageBox::shared().reset();
    router.OnSceneEnd(map, SCENE_INAPP, 0);
    Step();
    EXPECT_NE(Running<CInappScene>(), nullptr);
    // The back key goes to the store, which pops itself.
    eng::KeyDispatcher::shared().keyDown(4);
    Step();
    // The same object as before, since the store was pushed over the map and did not replace it.
    // The map reports no second page when it comes back.
    EXPECT_EQ(eng::Director::shared().runningScene(), map);
    EXPECT_EQ(Pages(), (std::vector<std::string>{"inapp"}));
    save.SetFullFileName("");
}

// A scene asked for in a frame takes no key before it runs: a second press in that frame reaches
// the running scene again, which asks for nothing new (the router drops a repeated request, and a
// closing screen closes once).
TEST_F(RouterTest, TwoBackPressesInOneFrameReachOnlyTheRunningScene) {
    CSceneMgr& router = CSceneMgr::Instance();
    const struct {
        const char* start;
        int code;
        int presses;
        std::function<bool()> landed;
    } cases[] = {
        {"world map", SCENE_MAP, 2, [] { return Running<CSaveDataScene>() != nullptr; }},
        {"skill screen", SCENE_SKILL, 2, [] { return Running<CMapScene>() != nullptr; }},
        {"store pushed in that frame", SCENE_INAPP, 1, [] { return Running<CSaveDataScene>() != nullptr; }},
    };
    for (const auto& c : cases) {
        // Puts each case on the world map first, wherever the previous one landed.
        router.OnSceneEnd(router.GetCurScene(), SCENE_MAP, 0);
        Step();
        router.OnSceneEnd(router.GetCurScene(), c.code, 0);
        // The store is left waiting, so the press arrives while the map is still running. The map
        // then asks for the slot screen, and that replacement wins over the push.
        if (c.code != SCENE_INAPP) Step();
        // With no step between them, both presses fall in one frame. From the skill screen, a
        // second press that reached the map would land on the slot screen instead.
        for (int i = 0; i < c.presses; ++i) eng::KeyDispatcher::shared().keyDown(eng::KeyBack);
        Step();
        EXPECT_TRUE(c.landed()) << c.start;
        EXPECT_EQ(eng::Director::shared().sceneCount(), 1u) << c.start;
    }
}

// Pages accumulate over the cases, so only the last one is compared, along with the change of the
// current scene.
TEST_F(RouterTest, CodesReachTheirScenes) {
    CSceneMgr& router = CSceneMgr::Instance();
    const struct {
        int code;
        const char* page;
    } cases[] = {{SCENE_MAIN, "main"},       {SCENE_SHOP, "shop"},   {SCENE_EQUIP, "equip"},
                 {SCENE_INVENTORY, "inventory"}, {SCENE_SAVEDATA, "savedata"}, {SCENE_SKILL, "skill"}};
    for (const auto& c : cases) {
        eng::Scene* before = router.GetCurScene();
        router.OnSceneEnd(before, c.code, 0);
        Step();
        EXPECT_NE(router.GetCurScene(), before) << c.page;
        EXPECT_EQ(Pages().back(), c.page);
    }
    // The main menu's keys quit through the command channel.
    router.OnSceneEnd(router.GetCurScene(), SCENE_MAIN, 0);
    Step();
    eng::KeyDispatcher::shared().keyDown(82);
    EXPECT_EQ(Sent("@cmd@"), (std::vector<std::string>{"exit"}));
}

// Unguarded senders may ask twice in one frame: the director's last request wins, the scene built
// for an earlier one is freed, and a repeated request is neither built nor written again.
TEST_F(RouterTest, TwoCodesInOneFrameLeakNoSceneAndWriteTheSlotOnce) {
    CGStorageData& save = CGStorageData::Instance();
    const std::string slot = dir.File("Save1.dat");
    save.SetFullFileName(slot.c_str());
    CSceneMgr& router = CSceneMgr::Instance();
    router.ShowMainMenu();
    Step();
    eng::Scene* menu = router.GetCurScene();
    eng::MessageBox::shared().reset();
    router.OnSceneEnd(menu, SCENE_MAP, 0);
    // Removing succeeds only if the first request wrote the file, and it clears the way: a file
    // found after the second request would be a second write.
    ASSERT_TRUE(std::filesystem::remove(slot)) << "the world map writes the slot";
    router.OnSceneEnd(menu, SCENE_MAP, 0);
    EXPECT_FALSE(std::filesystem::exists(slot)) << "written once";
    Step();
    eng::Scene* map = Running<CMapScene>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(Pages(), (std::vector<std::string>{"map"}));

    router.OnSceneEnd(map, SCENE_SAVEDATA, 0);
    router.OnSceneEnd(map, SCENE_MAIN, 0);
    Step();
    EXPECT_NE(Running<CMainScene>(), nullptr);
    // The one delegate left is the running menu's; a leaked slot screen would still be registered
    // for keys and make it two.
    EXPECT_EQ(eng::KeyDispatcher::shared().delegateCount(), 1u) << "the slot screen built first is gone";
    EXPECT_EQ(eng::Director::shared().sceneCount(), 1u);

    // A push and a replace in one frame: the replace wins, the store built for the push is gone.
    router.OnSceneEnd(router.GetCurScene(), SCENE_MAP, 0);
    Step();
    map = Running<CMapScene>();
    ASSERT_NE(map, nullptr);
    router.OnSceneEnd(map, SCENE_INAPP, 0);
    router.OnSceneEnd(map, SCENE_MAIN, 0);
    Step();
    EXPECT_NE(Running<CMainScene>(), nullptr);
    EXPECT_EQ(eng::Director::shared().sceneCount(), 1u);
    EXPECT_EQ(eng::KeyDispatcher::shared().delegateCount(), 1u);

    // The same request in the next frame is a new one.
    menu = router.GetCurScene();
    // Dropping repeats lasts for one frame only. With a step between them, both requests go
    // through and report a page each.
    router.OnSceneEnd(menu, SCENE_SAVEDATA, 0);
    Step();
    router.OnSceneEnd(menu, SCENE_SAVEDATA, 0);
    Step();
    const std::vector<std::string> pages = Pages();
    // A page is reported for each scene asked for, even one that never runs: the first "savedata"
    // and the "inapp" belong to scenes that a later request in the same frame displaced.
    EXPECT_EQ(pages, (std::vector<std::string>{"map", "savedata", "main", "map", "inapp", "main", "savedata",
                                               "savedata"}));
    save.SetFullFileName("");
}

}  // namespace
