#include <gtest/gtest.h>

#include <vector>

#include "core/CTimerMgr.h"
#include "core/TimeCallback.h"
#include "support/EngineTest.h"

namespace {

// Records on which frame each of its timers fired.
struct Recorder : TimeCallback {
    void onTime(int id) override {
        fired.push_back(id);
        if (then) then(id);
    }
    std::vector<int> fired;
    std::function<void(int)> then;
};

// The 1-based frames in which a timer of `interval` fired over the given frame times.
std::vector<int> FiringFrames(float interval, const std::vector<float>& frames) {
    CTimerMgr mgr;
    Recorder r;
    mgr.addTimer(&r, 1, interval);
    std::vector<int> result;
    for (size_t i = 0; i < frames.size(); ++i) {
        const size_t before = r.fired.size();
        mgr.tick(frames[i]);
        EXPECT_LE(r.fired.size(), before + 1) << "more than one firing in a frame";
        if (r.fired.size() > before) result.push_back(static_cast<int>(i + 1));
    }
    return result;
}

TEST(Timers, RemaindersAreCarried) {
    EXPECT_EQ(FiringFrames(1.0f, std::vector<float>(6, 0.375f)), (std::vector<int>{3, 6}));
    EXPECT_EQ(FiringFrames(1.0f, std::vector<float>(8, 0.25f)), (std::vector<int>{4, 8}));
}

TEST(Timers, LongFrameCatchesUpOneFiringAFrame) {
    std::vector<float> frames{3.5f};
    frames.resize(1 + 60, 1.0f / 60);
    // Remainder 2.5 after the long frame, about 1.52 and 0.53 after the next two; then 1.0 again
    // after 28 more frames of 1/60 s.
    const std::vector<int> fired = FiringFrames(1.0f, frames);
    ASSERT_GE(fired.size(), 3u);
    EXPECT_EQ((std::vector<int>{fired[0], fired[1], fired[2]}), (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(fired.size(), 4u);
    EXPECT_EQ(fired[3], 3 + 29);
}

TEST(Timers, SameIdTwiceFiresTwiceAndDeletingStops) {
    CTimerMgr mgr;
    Recorder r, none;
    mgr.addTimer(&r, 7, 0.5f);
    mgr.addTimer(&r, 7, 0.5f);
    mgr.delTimer(&none);
    mgr.delTimer(&none, 7);
    mgr.tick(0.5f);
    EXPECT_EQ(r.fired, (std::vector<int>{7, 7}));
    mgr.delTimer(&r, 7);
    EXPECT_TRUE(mgr.HasTimers(&r));
    mgr.tick(0.5f);
    EXPECT_EQ(r.fired.size(), 3u);
    mgr.delTimer(&r, 7);
    EXPECT_FALSE(mgr.HasTimers(&r));
    mgr.tick(0.5f);
    EXPECT_EQ(r.fired.size(), 3u);
}

TEST(Timers, CallbacksMayChangeTimersDuringTheCalls) {
    CTimerMgr mgr;
    Recorder a, b;
    mgr.addTimer(&a, 1, 1.0f);
    mgr.addTimer(&b, 2, 1.0f);
    // Whichever of the two is called first deletes the other's timers and its own.
    Recorder* first = &a < &b ? &a : &b;
    Recorder* second = first == &a ? &b : &a;
    first->then = [&](int) {
        mgr.delTimer(second);
        mgr.delTimer(first);
        mgr.addTimer(first, 9, 1.0f);
    };
    mgr.tick(1.0f);
    EXPECT_EQ(first->fired.size(), 1u);
    EXPECT_TRUE(second->fired.empty()) << "a timer deleted earlier in the frame was still called";
    mgr.tick(1.0f);
    EXPECT_EQ(first->fired.back(), 9);
}

// An engine object taking timers: its handler may drop its last reference and go on using it.
TEST(Timers, AReceiverThatDropsItsLastReferenceFinishesItsCall) {
    struct NodeReceiver : eng::Node, TimeCallback {
        explicit NodeReceiver(bool* gone) : gone(gone) {}
        ~NodeReceiver() override { *gone = true; }
        void onTime(int) override {
            CTimerMgr* timers = mgr;
            bool* flag = gone;
            bool* end = aliveAtEnd;
            release();  // the owner lets go from inside the call
            *end = !*flag;
            timers->delTimer(this);
        }
        bool* gone;
        bool* aliveAtEnd = nullptr;
        CTimerMgr* mgr = nullptr;
    };
    CTimerMgr mgr;
    bool gone = false, aliveAtEnd = false;
    auto* receiver = new NodeReceiver(&gone);
    receiver->aliveAtEnd = &aliveAtEnd;
    receiver->mgr = &mgr;
    mgr.addTimer(receiver, 1, 0.5f);
    mgr.tick(1.0f);
    EXPECT_TRUE(aliveAtEnd);
    EXPECT_TRUE(gone);
}

class TimerFrames : public EngineTest {};

TEST_F(TimerFrames, StandStillWhileTheEngineIsPaused) {
    CTimerMgr mgr;
    Recorder r;
    mgr.addTimer(&r, 1, 0.5f);
    Step(20);
    eng::Director::shared().pause();
    Step(100);
    EXPECT_TRUE(r.fired.empty());
    eng::Director::shared().resume();
    Step(10);
    EXPECT_EQ(r.fired.size(), 1u);
}

TEST_F(TimerFrames, TheSharedManagerRunsAfterAnEngineReset) {
    CTimerMgr::Instance();
    eng::Director::shared().reset();
    Recorder r;
    CTimerMgr::Instance().addTimer(&r, 3, 0.25f);
    Step(15);
    CTimerMgr::Instance().delTimer(&r);
    EXPECT_EQ(r.fired, (std::vector<int>{3}));
}

}  // namespace
