/*
 * Checks the order of events within a frame: updates by priority, then node selectors, then the
 * scene change that was asked for. Scenes, update targets and nodes write short names into one
 * shared log, and the tests compare that log after each step. Requests to run, replace, push or
 * pop a scene take effect only in a later step, so most tests step once to get a scene in and
 * clear the log before the part they measure. The rest covers pausing, touch conversion and what a
 * reset leaves registered.
 */
#include <string>
#include <vector>

#include "engine/ActionManager.h"
#include "engine/CallFunction.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {
// A scene that logs its hooks and its destruction under a name.
class LogScene : public Scene {
public:
    LogScene(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {}
    // Written by the destructor, so its place in the log shows when the last reference was
    // dropped.
    ~LogScene() override { log_->push_back(name_ + " gone"); }
    // The hooks log before calling the base, so the scene's line comes ahead of whatever the base
    // call sets off.
    void onEnter() override { log_->push_back(name_ + " enter"); Scene::onEnter(); }
    void onExit() override { log_->push_back(name_ + " exit"); Scene::onExit(); }
    void cleanup() override { log_->push_back(name_ + " cleanup"); Scene::cleanup(); }
    void tick(float) { log_->push_back(name_ + " tick"); }

private:
    std::string name_;
    std::vector<std::string>* log_;
};

LogScene* makeScene(const char* name, std::vector<std::string>* log) { return autoreleased(new LogScene(name, log)); }

class Recorder : public UpdateTarget {
public:
    Recorder(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {}
    void update(float) override {
        log_->push_back(name_);
        // Runs after the name is logged, so that changes a test makes to the scheduler or director
        // happen in the middle of a tick.
        if (then) then();
    }
    std::function<void()> then;

private:
    std::string name_;
    std::vector<std::string>* log_;
};

// A node whose selector runs a hook.
class Ticker : public Node {
public:
    void tick(float dt) {
        seen.push_back(dt);
        if (then) then();
    }
    // The time passed to each call; its size is the number of calls.
    std::vector<float> seen;
    std::function<void()> then;
};
}  // namespace

class Frames : public EngineTest {
protected:
    std::vector<std::string> log;  // outlives the scenes, which the tear-down ends
};

TEST_F(Frames, RunningSceneIsNullUntilTheFirstSceneEnters) {
    Director& d = Director::shared();
    d.runWithScene(makeScene("a", &log));
    EXPECT_EQ(d.runningScene(), nullptr);
    d.step(0.1f);
    ASSERT_NE(d.runningScene(), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"a enter"}));
}

TEST_F(Frames, ReplacementAskedDuringATickHappensAfterTheTick) {
    Director& d = Director::shared();
    d.runWithScene(makeScene("a", &log));
    d.step(0.1f);
    Recorder late("late tick", &log);
    Scheduler::shared().scheduleUpdate(&late, 5, false);
    Recorder early("early tick", &log);
    // Asked for at priority -5, before the other target has run. That one must still get its tick
    // with the old scene in place, and only then does a leave and b enter.
    early.then = [&] { d.replaceScene(makeScene("b", &log)); };
    Scheduler::shared().scheduleUpdate(&early, -5, false);
    log.clear();
    d.step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"early tick", "late tick", "a exit", "a cleanup", "a gone", "b enter"}));
}

TEST_F(Frames, TheLastRequestOfAFrameWins) {
    Director& d = Director::shared();
    d.runWithScene(makeScene("a", &log));
    d.step(0.1f);
    d.replaceScene(makeScene("b", &log));
    d.replaceScene(makeScene("c", &log));
    log.clear();
    d.step(0.1f);
    // b never enters: it is cleaned up at the scene change; the frame's drain drops its last reference.
    EXPECT_EQ(log, (std::vector<std::string>{"b cleanup", "a exit", "a cleanup", "a gone", "c enter", "b gone"}));
}

// A push makes the lower scene exit but does not clean it up, so it can enter again with its
// state. A pop does clean up the scene it takes off, which is then destroyed before the lower one
// enters.
TEST_F(Frames, PushAndPopKeepTheSceneBelowAlive) {
    Director& d = Director::shared();
    LogScene* a = makeScene("a", &log);
    d.runWithScene(a);
    d.step(0.1f);
    d.pushScene(makeScene("store", &log));
    log.clear();
    d.step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"a exit", "store enter"}));
    EXPECT_EQ(d.sceneCount(), 2u);
    log.clear();
    d.popScene();
    d.step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"store exit", "store cleanup", "store gone", "a enter"}));
    EXPECT_EQ(d.runningScene(), a);
    d.popScene();  // nothing below: ignored
    d.step(0.1f);
    EXPECT_EQ(d.runningScene(), a);
}

// Targets are registered out of order on purpose; the two of priority 0 keep their order of
// registration. Actions run as an update between -1 and 0, and the selector comes after even the
// highest priority number.
TEST_F(Frames, UpdatesByPriorityThenSelectorsInRegistrationOrder) {
    Recorder one("p1", &log), zero("p0", &log), minus("p-1", &log), zeroToo("p0 second", &log);
    Scheduler& s = Scheduler::shared();
    s.scheduleUpdate(&one, 1, false);
    s.scheduleUpdate(&zero, 0, false);
    s.scheduleUpdate(&minus, -1, false);
    s.scheduleUpdate(&zeroToo, 0, false);
    Ref<Scene> scene = Scene::create();
    Director::shared().runWithScene(scene.get());
    Director::shared().step(0.1f);
    auto* x = autoreleased(new Ticker);
    scene->addChild(x);
    x->schedule(&Ticker::tick);
    x->then = [&] { log.push_back("x"); };
    scene->runAction(CallFunction::create([&] { log.push_back("action"); }));
    log.clear();
    Director::shared().step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"p-1", "action", "p0", "p0 second", "p1", "x"}));
}

// A target removed during a tick is not called in it, even though its turn was still to come. One
// added waits for the next tick, where its priority of -10 puts it first.
TEST_F(Frames, SchedulingDuringATickIsSafe) {
    Recorder a("a", &log), b("b", &log), c("c", &log);
    Scheduler& s = Scheduler::shared();
    s.scheduleUpdate(&a, 0, false);
    s.scheduleUpdate(&b, 0, false);
    a.then = [&] {
        s.unscheduleUpdate(&b);
        s.scheduleUpdate(&c, -10, false);
    };
    s.tick(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    log.clear();
    // Without this the hook would schedule c again in the second tick.
    a.then = nullptr;
    s.tick(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"c", "a"}));
}

TEST_F(Frames, IntervalSelectorsGetTheElapsedTime) {
    Ref<Scene> scene = Scene::create();
    Director::shared().runWithScene(scene.get());
    auto* t = autoreleased(new Ticker);
    scene->addChild(t);
    t->schedule(&Ticker::tick, 0.25f);
    Step(6, 0.1f);  // the first frame enters the scene
    // Five ticks follow the entry, 0.5 s in all, yet there is one call and not two: a call waits
    // for a frame that passes the interval, and the time beyond it does not earn another.
    EXPECT_EQ(t->seen.size(), 1u);
    t->unschedule(&Ticker::tick);
    EXPECT_FALSE(t->isScheduled(&Ticker::tick));
}

// A schedule survives removal without cleanup and merely waits, so the count goes on from 2 to 3
// once the node is back. Removal with cleanup erases it, and adding the node again does not bring
// it back. The reference keeps the node alive between parents.
TEST_F(Frames, SelectorsWaitUntilTheNodeEntersAndGoAtCleanup) {
    Ref<Ticker> t = autoreleased(new Ticker);
    t->schedule(&Ticker::tick);
    Step(2, 0.1f);
    EXPECT_TRUE(t->seen.empty());
    Ref<Scene> scene = Scene::create();
    scene->addChild(t.get());
    Director::shared().runWithScene(scene.get());
    Step(3, 0.1f);
    // Three frames give two calls, since the first only brings the scene in.
    EXPECT_EQ(t->seen.size(), 2u);
    t->removeFromParent(false);
    Step(2, 0.1f);
    EXPECT_EQ(t->seen.size(), 2u);
    scene->addChild(t.get());
    Step(1, 0.1f);
    EXPECT_EQ(t->seen.size(), 3u);
    t->removeFromParent(true);
    scene->addChild(t.get());
    Step(2, 0.1f);
    EXPECT_EQ(t->seen.size(), 3u);
}

TEST_F(Frames, PauseStopsTicksButNotSceneChanges) {
    Director& d = Director::shared();
    Recorder r("tick", &log);
    Scheduler::shared().scheduleUpdate(&r, 1, false);
    d.pause();
    EXPECT_TRUE(d.isPaused());
    d.runWithScene(makeScene("a", &log));
    d.step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"a enter"}));
    d.resume();
    EXPECT_FALSE(d.isPaused());
    d.step(0.1f);
    EXPECT_EQ(log.back(), "tick");
}

// The view of 960 by 640 pixels maps to a design size of half that. Touches count y from the top
// and the design from the bottom, so y = 80 becomes 320 - 80 = 240. Frame pixels are halved first:
// (480, 160) becomes (240, 80) and then (240, 240).
TEST_F(Frames, ViewAndTouchConversion) {
    Director& d = Director::shared();
    EXPECT_FALSE(d.hasView());
    d.attachView({960, 640});
    EXPECT_TRUE(d.hasView());
    EXPECT_EQ(d.winSize(), Size(480, 320));
    EXPECT_EQ(d.convertToDesign({0, 0}), Point(0, 320));
    EXPECT_EQ(d.convertToDesign({480, 320}), Point(480, 0));
    EXPECT_EQ(d.convertToDesign({100, 80}), Point(100, 240));
    EXPECT_EQ(d.frameToView({960, 640}), Point(480, 320));
    EXPECT_EQ(d.convertToDesign(d.frameToView({480, 160})), Point(240, 240));
    d.reloadAllTextures();
    d.restoreDrawingState();
    EXPECT_EQ(d.textureReloadCount(), 1u);
    EXPECT_EQ(d.drawingStateRestoreCount(), 1u);
}

// A reset drops the selectors even of a node that is in no scene and still referenced. Plain
// update targets stay, and the action manager must be among them, or actions started after a reset
// would never advance.
TEST_F(Frames, ResetEndsScenesAndNodeSchedulesButKeepsPlainUpdateTargets) {
    Recorder singleton("timers", &log);
    Scheduler::shared().scheduleUpdate(&singleton, 1, false);
    Ref<Ticker> orphan = autoreleased(new Ticker);
    orphan->schedule(&Ticker::tick);
    Director::shared().runWithScene(makeScene("a", &log));
    Director::shared().step(0.1f);
    Director::shared().pause();
    log.clear();
    Director::shared().reset();
    EXPECT_EQ(log, (std::vector<std::string>{"a exit", "a cleanup", "a gone"}));
    EXPECT_FALSE(Director::shared().isPaused());
    EXPECT_EQ(Director::shared().runningScene(), nullptr);
    EXPECT_FALSE(orphan->isScheduled(&Ticker::tick));
    EXPECT_TRUE(Scheduler::shared().hasUpdate(&ActionManager::shared()));
    log.clear();
    Director::shared().step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"timers"}));
}
