// The liveness audit finds each kind of fault it exists to find: planted one at a time into a game
// on the world map, every fault must be reported, and the game without one walks out clean.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "audit/LiveAudit.h"
#include "battlescene/CEnergyPool.h"
#include "core/CTimerMgr.h"
#include "core/TimeCallback.h"
#include "core/WayOut.h"
#include "engine/Delay.h"
#include "engine/Director.h"
#include "engine/KeyDelegate.h"
#include "engine/KeyDispatcher.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/TouchDispatcher.h"
#include "screens/CMapScene.h"
#include "screens/CSaveDataScene.h"
#include "screens/ScreenTest.h"
#include "state/CGData.h"

namespace {

// What a screen that left the stage may still hold: a layer that takes touches and keys, ticks,
// runs actions, observes the live values and has a timer. Off the tree, kept by the test.
class Leftover : public eng::Layer, public eng::KeyDelegate, public CGDataCallBack, public TimeCallback {
public:
    ~Leftover() override {
        CGData::Instance().Leave(this);
        CTimerMgr::Instance().delTimer(this);
    }
    void tick(float) {}
    void onTime(int) override {}
};

// A screen with a close button declared its way out. `back` runs on the back key (handled);
// `close` on the close button. `backKey`: whether the screen declares that it takes the back key.
class Screen : public eng::Scene, public eng::KeyDelegate {
public:
    Screen(std::function<void()> back, std::function<void()> close, bool backKey)
        : back_(std::move(back)), close_(std::move(close)) {
        eng::KeyDispatcher::shared().addDelegate(this);
        eng::MenuItem* item = eng::MenuItem::create(this, eng::menuHandler(&Screen::OnClose));
        item->setContentSize({40, 40});
        item->setPosition(20, 300);
        addChild(eng::Menu::createWithItem(item), 1);
        wayout::Declare(item, backKey);
    }
    bool onKeyDown(int key) override {
        if (key != eng::KeyBack) return false;
        back_();
        return true;
    }
    void OnClose(eng::Object*) { close_(); }

private:
    std::function<void()> back_, close_;
};

// A screen whose entering asks for two more: the frame that shows it leaves a scene change behind.
class Restless : public eng::Scene {
public:
    void onEnter() override {
        eng::Scene::onEnter();
        eng::Director::shared().replaceScene(eng::Scene::create());
        eng::Director::shared().replaceScene(eng::Scene::create());
    }
};

class PlantedFaults : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        ASSERT_NE(Show<CMapScene>(SCENE_MAP), nullptr);
        Settle();
        ASSERT_EQ(audit::CheckRegistrations(), std::vector<std::string>{});
        leftover = eng::Ref<Leftover>::adopt(new Leftover);
    }
    void TearDown() override {
        CEnergyPool::Instance().Stop();
        leftover.reset();
        held.reset();
        ScreenTest::TearDown();
    }
    static std::vector<std::string> Walk() {
        const std::string finding = audit::WalkToMainMenu([](int n) { Step(n); });
        return finding.empty() ? std::vector<std::string>{} : std::vector<std::string>{finding};
    }
    void Run(eng::Scene* scene) {
        eng::Director::shared().replaceScene(scene);
        Step();
    }

    eng::Ref<Leftover> leftover;
    eng::Ref<eng::Scene> held;
};

struct Fault {
    const char* planted;
    std::function<std::vector<std::string>()> plantAndAudit;
    std::vector<const char*> finding;  // parts of one reported line
};

}  // namespace

// Without a fault the audit holds and its walk gets out, so the findings below are the faults'.
TEST_F(PlantedFaults, TheGameWithoutAFaultWalksOutClean) {
    EXPECT_EQ(audit::CheckAll([](int n) { Step(n); }), std::vector<std::string>{});
    EXPECT_EQ(Sent("@cmd@"), std::vector<std::string>{"exit"});
}

TEST_F(PlantedFaults, EachKindOfFaultIsReported) {
    const Fault faults[] = {
        {"a touch delegate of a screen that is gone",
         [this] {
             eng::TouchDispatcher::shared().addDelegate(leftover.get(), 0, true);
             return audit::CheckRegistrations();
         },
         {"touch delegate", "Leftover belongs to nothing on the stage"}},
        {"a key delegate of a screen that is gone",
         [this] {
             eng::KeyDispatcher::shared().addDelegate(leftover.get());
             return audit::CheckRegistrations();
         },
         {"key delegate", "Leftover belongs to nothing on the stage"}},
        {"a scheduled selector on a node off the stage",
         [this] {
             leftover->schedule(&Leftover::tick);
             return audit::CheckRegistrations();
         },
         {"selector of", "Leftover"}},
        {"an action on a node off the stage",
         [this] {
             leftover->runAction(eng::Delay::create(5));
             return audit::CheckRegistrations();
         },
         {"action on", "Leftover"}},
        {"an observer of the live values of a screen that is gone",
         [this] {
             CGData::Instance().Join(leftover.get());
             return audit::CheckRegistrations();
         },
         {"observer", "Leftover"}},
        {"a timer of a screen that is gone",
         [this] {
             CTimerMgr::Instance().addTimer(leftover.get(), 1, 1.0f);
             return audit::CheckRegistrations();
         },
         {"timer of", "Leftover"}},
        {"the energy pool's timer with no battle it serves",
         [] {
             CEnergyPool::Instance().Start();
             return audit::CheckRegistrations();
         },
         {"timer of", "CEnergyPool"}},
        {"a scene held past its frame",
         [this] {
             held = Current();
             Show<CSaveDataScene>(SCENE_SAVEDATA);
             return audit::CheckRegistrations();
         },
         {"2 scenes alive, 1 on the stage or leaving it"}},
        {"a scene change left pending after its frame",
         [this] {
             Run(eng::autoreleased(new Restless));
             return audit::CheckSceneChangeApplied();
         },
         {"still pending after its frame"}},
        {"a superseded scene kept after its frame",
         [this] {
             Run(eng::autoreleased(new Restless));
             return audit::CheckSceneChangeApplied();
         },
         {"superseded scene", "kept after its frame"}},
        {"a screen that ignores the back key and its close button",
         [this] {
             Run(eng::autoreleased(new Screen([] {}, [] {}, true)));
             return Walk();
         },
         {"the game stopped answering", "Screen answers neither the back key nor its way out"}},
        {"a screen that takes no key and leaves on the back key",
         [this] {
             auto leave = [] { CSceneMgr::Instance().OnSceneEnd(Current(), SCENE_SAVEDATA, 0); };
             Run(eng::autoreleased(new Screen(leave, leave, false)));
             return Walk();
         },
         {"the back key changed", "Screen, which takes no key"}},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.planted);
        TearDown();
        SetUp();
        const std::vector<std::string> findings = fault.plantAndAudit();
        bool found = false;
        for (const std::string& line : findings) {
            bool all = true;
            for (const char* part : fault.finding) all = all && line.find(part) != std::string::npos;
            found = found || all;
        }
        EXPECT_TRUE(found) << ::testing::PrintToString(findings);
    }
}
