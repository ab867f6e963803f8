// Keys and touches reach only the running scene's tree: a scene asked for and not yet entered, one
// superseded in its frame and one waiting below a pushed scene answer nothing.
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/KeyDelegate.h"
#include "engine/KeyDispatcher.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "engine/TouchDelegate.h"
#include "engine/TouchDispatcher.h"
#include "engine/TouchDriver.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

using Log = std::vector<std::string>;

// A screen that registers for keys and touches as it is built, as the game's screens do; it
// handles no key, so every delegate asked shows in the log.
class Screen : public Scene, public TouchDelegate, public KeyDelegate {
public:
    Screen(std::string name, Log& log, bool claims = false) : name_(std::move(name)), log_(log), claims_(claims) {
        KeyDispatcher::shared().addDelegate(this);
        TouchDispatcher::shared().addDelegate(this, 0, true);
    }
    bool onKeyDown(int) override { return note("key"), false; }
    bool touchBegan(Touch*, Event*) override { return note("began"), claims_; }
    void touchMoved(Touch*, Event*) override { note("moved"); }
    void touchEnded(Touch*, Event*) override { note("ended"); }
    void touchCancelled(Touch*, Event*) override { note("cancelled"); }

private:
    void note(const char* what) { log_.push_back(name_ + ":" + what); }
    std::string name_;
    Log& log_;
    bool claims_;
};

// A delegate that shows no node: input reaches it whatever runs.
class Plain : public KeyDelegate {
public:
    explicit Plain(Log& log) : log_(log) {}
    bool onKeyDown(int) override { return log_.push_back("plain:key"), false; }

private:
    Log& log_;
};

class InputStage : public EngineTest {
protected:
    Ref<Screen> screen(const char* name, bool claims = false) { return Ref<Screen>::adopt(new Screen(name, log, claims)); }
    // Who a back key and a tap reach now.
    Log asked() {
        log.clear();
        KeyDispatcher::shared().keyDown(KeyBack);
        touch.tap({10, 10});
        return log;
    }
    Director& director = Director::shared();
    TouchDriver touch;
    Log log;
};

}  // namespace

TEST_F(InputStage, OnlyTheRunningScenesTreeIsAsked) {
    Plain plain(log);
    KeyDispatcher::shared().addDelegate(&plain);
    Ref<Screen> map = screen("map");
    director.runWithScene(map.get());
    EXPECT_EQ(asked(), (Log{"plain:key"})) << "nothing runs before the first frame";
    Step();
    EXPECT_EQ(asked(), (Log{"map:key", "plain:key", "map:began"}));

    Ref<Screen> slots = screen("slots"), battle = screen("battle");
    director.replaceScene(slots.get());
    director.replaceScene(battle.get());  // the slot screen is superseded, the battle pending
    EXPECT_EQ(asked(), (Log{"map:key", "plain:key", "map:began"}));
    Step();
    EXPECT_EQ(asked(), (Log{"battle:key", "plain:key", "battle:began"}));

    Ref<Screen> store = screen("store");
    director.pushScene(store.get());
    EXPECT_EQ(asked(), (Log{"battle:key", "plain:key", "battle:began"}));
    Step();
    EXPECT_EQ(asked(), (Log{"store:key", "plain:key", "store:began"})) << "the scene below waits";
    director.popScene();
    Step();
    EXPECT_EQ(asked(), (Log{"battle:key", "plain:key", "battle:began"}));
    KeyDispatcher::shared().removeDelegate(&plain);
}

// A finger that a scene claimed and that is still down when a pushed scene covers it: the covered
// scene is told the touch is cancelled and sees no more of it; the pushed one never claimed it.
TEST_F(InputStage, AClaimedTouchIsCancelledForASceneThatStopsRunning) {
    Ref<Screen> map = screen("map", true), store = screen("store", true);
    director.runWithScene(map.get());
    Step();
    touch.began(0, {10, 10});
    director.pushScene(store.get());
    touch.moved(0, {12, 10});
    Step();
    touch.moved(0, {14, 10});
    touch.ended(0, {14, 10});
    EXPECT_EQ(log, (Log{"map:began", "map:moved", "map:cancelled"}));
}
