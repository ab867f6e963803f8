/*
 * Sends finger events through a TouchDriver into the shared TouchDispatcher and compares the order
 * of delegate calls with an expected log. A touch is offered to delegates in priority order; those
 * that claim it in touchBegan receive its later phases, and a claiming delegate registered as
 * swallowing ends the offer. The later tests change or destroy delegates from inside callbacks,
 * where the dispatcher must not call one that is gone. All recorders of a test write to one log,
 * so order between delegates is visible.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Touch.h"
#include "engine/TouchDelegate.h"
#include "engine/TouchDispatcher.h"
#include "engine/TouchDriver.h"

namespace {

using Log = std::vector<std::string>;

// Logs every phase it sees as "name:phase:id"; claims when told to and runs an optional hook in touchBegan.
class Recorder : public eng::TouchDelegate {
public:
    Recorder(std::string name, Log& log, bool claims = true) : name_(std::move(name)), log_(log), claims_(claims) {}
    bool touchBegan(eng::Touch* t, eng::Event*) override {
        note("began", t);
        // The hook runs after the log entry and before the claim is returned, so it can alter the
        // dispatcher while the touch is still being offered.
        if (onBegan) onBegan();
        return claims_ && (onlyFinger < 0 || onlyFinger == t->id());
    }
    void touchMoved(eng::Touch* t, eng::Event*) override { note("moved", t); }
    void touchEnded(eng::Touch* t, eng::Event*) override {
        note("ended", t);
        if (onEnded) onEnded();
    }
    void touchCancelled(eng::Touch* t, eng::Event*) override { note("cancelled", t); }

    std::function<void()> onBegan, onEnded;
    int onlyFinger = -1;  // claims only this finger when set
    eng::Point lastLocation, lastPrevious;

private:
    // Keeps the locations as well, since the log only holds names, phases and finger ids.
    void note(const char* phase, eng::Touch* t) {
        log_.push_back(name_ + ":" + phase + ":" + std::to_string(t->id()));
        lastLocation = t->location();
        lastPrevious = t->previousLocation();
    }
    std::string name_;
    Log& log_;
    bool claims_;
};

// Deletes itself when a touch begins, and claims it.
class SelfDeleting : public eng::TouchDelegate {
public:
    explicit SelfDeleting(Log& log) : log_(log) {}
    bool touchBegan(eng::Touch* t, eng::Event*) override {
        log_.push_back("self:began:" + std::to_string(t->id()));
        // From here on no member may be used, which is why the log entry comes first and the
        // result is a constant.
        delete this;
        return true;
    }

private:
    Log& log_;
};

class TouchDispatch : public ::testing::Test {
protected:
    // The dispatcher is shared by the tests, so a finger left down, like finger 1 in
    // EachFingerIsItsOwnTouch, or a leftover delegate would leak into the next one. Recorders
    // local to a test body are already destroyed when this runs.
    void TearDown() override {
        dispatcher.cancelAllTouches();
        dispatcher.removeAllDelegates();
    }
    eng::TouchDispatcher& dispatcher = eng::TouchDispatcher::shared();
    eng::TouchDriver driver;
    Log log;
};

}  // namespace

// Lower numbers go first. Popup and battle share priority 0, and popup, added later, precedes
// battle. None of them claims, so the touch reaches all four although each is registered as
// swallowing.
TEST_F(TouchDispatch, BeganGoesByPriorityThenNewestFirst) {
    Recorder battle("battle", log, false), menu("menu", log, false), popup("popup", log, false), box("box", log, false);
    dispatcher.addDelegate(&battle, 0, true);
    dispatcher.addDelegate(&menu, -128, true);
    dispatcher.addDelegate(&popup, 0, true);
    dispatcher.addDelegate(&box, -129, true);
    driver.began(0, {10, 10});
    EXPECT_EQ(log, (Log{"box:began:0", "menu:began:0", "popup:began:0", "battle:began:0"}));
}

TEST_F(TouchDispatch, ClaimsSwallowAndRouteLaterPhases) {
    Recorder watcher("watcher", log), menu("menu", log), layer("layer", log);
    dispatcher.addDelegate(&layer, 0, true);
    dispatcher.addDelegate(&menu, -128, true);
    dispatcher.addDelegate(&watcher, -200, false);  // claims without swallowing
    driver.began(1, {5, 5});
    // Watcher and menu both claimed finger 1, so both get the later phases. Menu swallowed it, so
    // layer sees none of them.
    driver.moved(1, {6, 6});
    driver.ended(1, {7, 7});
    EXPECT_EQ(log, (Log{"watcher:began:1", "menu:began:1", "watcher:moved:1", "menu:moved:1", "watcher:ended:1",
                        "menu:ended:1"}));

    log.clear();
    // With menu gone nothing stops the touch before layer, and a cancel follows the same claims as
    // an end would.
    dispatcher.removeDelegate(&menu);
    driver.began(2, {5, 5});
    driver.cancelled(2, {5, 5});
    EXPECT_EQ(log, (Log{"watcher:began:2", "layer:began:2", "watcher:cancelled:2", "layer:cancelled:2"}));
}

TEST_F(TouchDispatch, EachFingerIsItsOwnTouch) {
    Recorder first("first", log), second("second", log);
    // First sees both fingers begin but turns finger 2 down, which lets it pass on to second. From
    // then on each finger has its own receiver.
    first.onlyFinger = 1;
    dispatcher.addDelegate(&second, 0, true);
    dispatcher.addDelegate(&first, -1, true);
    driver.began(1, {1, 1});
    driver.began(2, {2, 2});
    driver.moved(1, {3, 3});
    driver.moved(2, {3, 3});
    driver.ended(2, {4, 4});
    driver.moved(9, {4, 4});  // a finger that is not down
    EXPECT_EQ(log, (Log{"first:began:1", "first:began:2", "second:began:2", "first:moved:1", "second:moved:2",
                        "second:ended:2"}));
    // Finger 2 has ended and finger 9 never began, so only finger 1 counts.
    EXPECT_EQ(dispatcher.activeTouchCount(), 1u);
}

TEST_F(TouchDispatch, ReportsViewLocationsFromDesignPoints) {
    Recorder r("r", log);
    dispatcher.addDelegate(&r, 0, true);
    driver.began(0, {100, 300});
    // View coordinates run down from the top, design points up from the bottom: y becomes 320 -
    // 300 = 20 while x stays. The move below gives 320 - 280 = 40.
    EXPECT_EQ(r.lastLocation, eng::Point(100, 20));
    driver.moved(0, {110, 280});
    EXPECT_EQ(r.lastLocation, eng::Point(110, 40));
    EXPECT_EQ(r.lastPrevious, eng::Point(100, 20));
}

TEST_F(TouchDispatch, ABeganOnAFingerAlreadyDownCancelsItFirst) {
    Recorder r("r", log);
    dispatcher.addDelegate(&r, 0, true);
    driver.began(3, {1, 1});
    // No end was sent for the first touch, so its claimant gets a cancel before the new began and
    // is never left with a touch that doesn't finish.
    driver.began(3, {2, 2});
    EXPECT_EQ(log, (Log{"r:began:3", "r:cancelled:3", "r:began:3"}));
}

TEST_F(TouchDispatch, RegistrationIsUniqueAndUnknownRemovalIsHarmless) {
    Recorder r("r", log), stranger("stranger", log);
    EXPECT_TRUE(dispatcher.addDelegate(&r, 5, true));
    // The second registration is refused as a whole: the priority stays 5 rather than becoming -5.
    EXPECT_FALSE(dispatcher.addDelegate(&r, -5, false));
    EXPECT_EQ(dispatcher.priorityOf(&r), 5);
    dispatcher.removeDelegate(&stranger);
    EXPECT_EQ(dispatcher.delegateCount(), 1u);
    driver.tap({1, 1});
    EXPECT_EQ(log, (Log{"r:began:0", "r:ended:0"}));
}

TEST_F(TouchDispatch, AddedDuringDispatchFirstSeesTheNextTouch) {
    Recorder adder("adder", log, false), late("late", log, false);
    // Priority -1000 puts late ahead of adder, yet it joins after the offer has started and must
    // wait for the next touch.
    adder.onBegan = [&] { dispatcher.addDelegate(&late, -1000, true); };
    dispatcher.addDelegate(&adder, 0, true);
    driver.began(0, {1, 1});
    EXPECT_EQ(log, (Log{"adder:began:0"}));
    // Without this the hook would run again on the second touch.
    adder.onBegan = nullptr;
    driver.began(1, {1, 1});
    EXPECT_EQ(log, (Log{"adder:began:0", "late:began:1", "adder:began:1"}));
}

TEST_F(TouchDispatch, RemovedDuringDispatchIsNeverCalledAgain) {
    Recorder remover("remover", log, false), victim("victim", log), last("last", log, false);
    // Victim is next in line at priority 5 and would claim and swallow. Once removed it is
    // skipped, and last gets the touch instead.
    remover.onBegan = [&] { dispatcher.removeDelegate(&victim); };
    dispatcher.addDelegate(&last, 10, true);
    dispatcher.addDelegate(&victim, 5, true);
    dispatcher.addDelegate(&remover, 0, true);
    driver.began(0, {1, 1});
    EXPECT_EQ(log, (Log{"remover:began:0", "last:began:0"}));
}

TEST_F(TouchDispatch, DelegatesMayBeDeletedByCallbacks) {
    // Lives on the heap because killer deletes it. All three claim without swallowing, so each is
    // due an ended call when doomed disappears.
    auto* doomed = new Recorder("doomed", log);
    Recorder killer("killer", log), after("after", log);
    killer.onEnded = [&] { delete doomed; };
    doomed->onBegan = [&] {};
    dispatcher.addDelegate(&after, 1, false);
    dispatcher.addDelegate(doomed, 0, false);
    dispatcher.addDelegate(&killer, -1, false);
    driver.began(0, {1, 1});
    driver.ended(0, {1, 1});  // killer deletes doomed before doomed's turn
    EXPECT_EQ(log, (Log{"killer:began:0", "doomed:began:0", "after:began:0", "killer:ended:0", "after:ended:0"}));
    // Nobody called removeDelegate for doomed; its deletion alone took it off the list.
    EXPECT_EQ(dispatcher.delegateCount(), 2u);

    // Runs first, and returns true from a swallowing registration after deleting itself.
    dispatcher.addDelegate(new SelfDeleting(log), -5, true);
    log.clear();
    driver.began(1, {1, 1});
    EXPECT_EQ(log, (Log{"self:began:1", "killer:began:1", "after:began:1"})) << "a deleted swallower claims nothing";
}
