// No object is destroyed while one of its own handlers runs, however its last reference goes.
#include <functional>
#include <string>
#include <vector>

#include "engine/ActionManager.h"
#include "engine/CallFunction.h"
#include "engine/Delay.h"
#include "engine/KeyDelegate.h"
#include "engine/KeyDispatcher.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Sequence.h"
#include "engine/TouchDriver.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

// A touch-enabled layer that also takes keys, ticks and menu taps. The handler named by `dropIn`
// runs the hook, then notes whether the probe is still alive at its own end.
class Probe : public Layer, public KeyDelegate {
public:
    Probe(bool* gone, bool* aliveAtEnd) : gone_(gone), aliveAtEnd_(aliveAtEnd) {
        setContentSize({480, 320});
        setTouchEnabled(true);
        setSwallowsTouches(true);
    }
    ~Probe() override { *gone_ = true; }

    bool onKeyDown(int) override { return run("key"), true; }
    bool touchBegan(Touch*, Event*) override { return run("touch began"), true; }
    void touchEnded(Touch*, Event*) override { run("touch ended"); }
    void tick(float) { run("selector"); }
    void update(float) override { run("update"); }
    void onTap(Object*) { run("menu"); }
    // Runs the hook when `handler` is the one named; touches nothing of the probe afterwards.
    void run(const std::string& handler) {
        if (handler != dropIn) return;
        bool* gone = gone_;
        bool* aliveAtEnd = aliveAtEnd_;
        const std::function<void()> then = hook;
        then();
        *aliveAtEnd = !*gone;
    }

    std::string dropIn;
    std::function<void()> hook;

private:
    bool* gone_;
    bool* aliveAtEnd_;
};

class Lifetime : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = Scene::create();
        Director::shared().runWithScene(scene.get());
        Step(1, 0.1f);
    }
    // A probe on the scene, held by the scene alone.
    Probe* addProbe() {
        auto* probe = new Probe(&gone, &aliveAtEnd);
        scene->addChild(probe);
        probe->release();
        return probe;
    }
    Ref<Scene> scene;
    TouchDriver touch;
    bool gone = false;
    bool aliveAtEnd = false;
};

}  // namespace

TEST_F(Lifetime, AHandlerThatDropsItsObjectsLastReferenceFinishesFirst) {
    const struct {
        const char* handler;
        std::function<void(Probe*)> arm;
        std::function<void()> fire;
    } cases[] = {
        {"key", [](Probe* p) { KeyDispatcher::shared().addDelegate(p); },
         [] { KeyDispatcher::shared().keyDown(KeyBack); }},
        {"touch began", [](Probe*) {}, [this] { touch.began(0, {10, 10}); }},
        {"touch ended", [](Probe*) {}, [this] { touch.tap({10, 10}); }},
        {"menu",
         [this](Probe* p) {
             Menu* menu = Menu::create();
             MenuItem* item = MenuItem::create(p, menuHandler(&Probe::onTap));
             item->setContentSize({100, 100});
             item->setPosition(50, 50);
             menu->addChild(item);
             scene->addChild(menu);
         },
         [this] { touch.tap({50, 50}); }},
        {"selector", [](Probe* p) { p->schedule(&Probe::tick); }, [] { Step(1, 0.1f); }},
        {"update", [](Probe* p) { p->scheduleUpdate(); }, [] { Step(1, 0.1f); }},
    };
    for (const auto& c : cases) {
        gone = aliveAtEnd = false;
        Probe* probe = addProbe();
        Ref<Probe> owner(probe);  // the last reference once the probe leaves the scene
        probe->dropIn = c.handler;
        probe->hook = [&owner, probe] {
            probe->removeFromParent();
            owner.reset();
        };
        c.arm(probe);
        c.fire();
        Step(1, 0.1f);
        EXPECT_TRUE(aliveAtEnd) << c.handler;
        EXPECT_TRUE(gone) << c.handler << ": released once its handler returned";
        scene->removeAllChildren();
        touch.cancelled(0, {10, 10});
    }
}

TEST_F(Lifetime, ANodeMayBeRemovedInAnyFormFromItsOwnActionsCallback) {
    const struct {
        const char* form;
        std::function<void(Node*)> remove;
    } cases[] = {
        {"removed with clean-up", [](Node* n) { n->removeFromParent(true); }},
        {"removed without clean-up, then stopped",
         [](Node* n) {
             n->removeFromParent(false);
             n->stopAllActions();
         }},
        {"stopped, then removed without clean-up",
         [](Node* n) {
             n->stopAllActions();
             n->removeFromParent(false);
         }},
        {"its parent emptied", [this](Node*) { scene->removeAllChildren(); }},
        {"its parent's child removed without clean-up, then stopped",
         [this](Node* n) {
             scene->removeChild(n, false);
             n->stopAllActions();
         }},
    };
    for (const auto& c : cases) {
        gone = aliveAtEnd = false;
        Probe* probe = addProbe();
        probe->dropIn = "action";
        probe->hook = [&c, probe] {
            c.remove(probe);
            probe->setVisible(false);  // still usable until the callback returns
        };
        int after = 0;
        probe->runAction(Sequence::create({Delay::create(0.05f), CallFunction::create([probe] { probe->run("action"); }),
                                           CallFunction::create([&after] { ++after; })}));
        Step(2, 0.1f);
        EXPECT_TRUE(aliveAtEnd) << c.form;
        EXPECT_TRUE(gone) << c.form << ": released after the frame";
        EXPECT_EQ(after, 0) << c.form << ": a stopped chain goes no further";
    }
}

namespace {
// A scene that takes the keys from its construction on, as the screens do; its key handler asks
// for the next scene the way the router does (the director holds the only reference).
class KeyScene : public Scene, public KeyDelegate {
public:
    KeyScene(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {
        KeyDispatcher::shared().addDelegate(this);
    }
    ~KeyScene() override { log_.push_back(name_ + " gone"); }
    bool onKeyDown(int) override {
        std::vector<std::string>& log = log_;
        const std::string name = name_;
        auto* next = new KeyScene(log, name + "+");
        Director::shared().replaceScene(next);
        next->release();
        log.push_back(name + " asked");
        handled_ = true;  // a write into the scene after its request, as the screens do
        return true;
    }

private:
    std::vector<std::string>& log_;
    std::string name_;
    bool handled_ = false;
};
}  // namespace

TEST_F(Lifetime, ASupersededPendingSceneIsCleanedUpAndFreedAtTheFramesSceneChange) {
    std::vector<std::string> log;
    auto* first = new KeyScene(log, "map");
    Director::shared().replaceScene(first);
    first->release();
    Step(1, 0.1f);
    // Two presses in one frame both reach the running map, which asks twice; the last request
    // wins, and the scene it superseded goes first.
    KeyDispatcher::shared().keyDown(KeyBack);
    KeyDispatcher::shared().keyDown(KeyBack);
    EXPECT_EQ(log, (std::vector<std::string>{"map asked", "map asked"}));
    Step(1, 0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"map asked", "map asked", "map+ gone", "map gone"}));
    auto* running = dynamic_cast<KeyScene*>(Director::shared().runningScene());
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(KeyDispatcher::shared().delegateCount(), 1u);

    // A superseded scene whose child holds it until cleanup, with an action and a selector that
    // never ran: cleaned up and freed at the scene change, before the winner enters.
    struct Holder : Tracked {
        using Tracked::Tracked;
        void cleanup() override {
            scene.reset();
            Tracked::cleanup();
        }
        void tick(float) {}
        Ref<Scene> scene;
    };
    bool gone = false;
    const std::size_t scenesBefore = Scene::liveCount();
    auto* superseded = new Scene;
    auto* holder = autoreleased(new Holder(&gone));
    holder->scene = superseded;
    superseded->addChild(holder);
    holder->runAction(Delay::create(5));
    holder->schedule(&Holder::tick);
    Director::shared().replaceScene(superseded);
    superseded->release();
    Director::shared().replaceScene(Scene::create());
    EXPECT_FALSE(gone);
    Step(1, 0.1f);
    EXPECT_TRUE(gone);
    EXPECT_EQ(Scene::liveCount(), scenesBefore) << "the winner replaced the running scene";
    EXPECT_TRUE(ActionManager::shared().targets().empty());
    EXPECT_TRUE(Scheduler::shared().selectorTargets().empty());
}
