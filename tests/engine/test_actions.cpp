/*
 * Runs actions on nodes with chosen frame lengths and checks where the nodes end up, in what order
 * steps start and stop, and which actions still run. The fixture gives the director a scene that
 * has already entered; the tests hang nodes on it, start actions and step time. Starting an action
 * moves nothing, since its first progress comes with the next frame. Several tests remove or
 * delete a node from inside one of its own callbacks, after which the rest of its actions must end
 * without running. Callbacks write to locals of the test, so those must outlive the last step.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Animate.h"
#include "engine/BezierTo.h"
#include "engine/CallFunction.h"
#include "engine/Delay.h"
#include "engine/FollowNode.h"
#include "engine/MoveTo.h"
#include "engine/Place.h"
#include "engine/Ref.h"
#include "engine/Repeat.h"
#include "engine/RotateTowards.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/Speed.h"
#include "engine/Sprite.h"
#include "engine/StretchTo.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {
// A zero-length action whose stop reports, like the system's delegate action.
class StopProbe : public TimedAction {
public:
    explicit StopProbe(std::function<void()> fn) : TimedAction(0), fn_(std::move(fn)) {}
    // The function hangs on stop alone, so a sequence that stopped a step it had never reached
    // would show up as an extra call.
    void stop() override { fn_(); }

private:
    std::function<void()> fn_;
};

// Returned like the result of a create(), with no reference for the caller to release.
StopProbe* probe(std::function<void()> fn) { return autoreleased(new StopProbe(std::move(fn))); }

// A move that logs its starts, last update and stops.
class LoggedMove : public MoveBy {
public:
    LoggedMove(std::string name, float d, Point delta, std::vector<std::string>* log) : MoveBy(d, delta), name_(std::move(name)), log_(log) {}
    void startWithTarget(Node* t) override { log_->push_back(name_ + " start"); MoveBy::startWithTarget(t); }
    void stop() override { log_->push_back(name_ + " stop"); }
    void update(float t) override {
        // Compares with exactly 1, so the last update of a move must be passed 1 itself and not a
        // rounded value near it.
        if (t == 1) log_->push_back(name_ + " 1");
        MoveBy::update(t);
    }

private:
    std::string name_;
    std::vector<std::string>* log_;
};

class Actions : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = Scene::create();
        Director::shared().runWithScene(scene.get());
        // A frame of zero length lets the scene enter without using up any time, so the first step
        // of a test is the first that moves anything.
        Director::shared().step(0);
    }
    // Creates a plain node when given null. The scene holds the node, so the returned pointer is
    // good only until it is removed, unless the test keeps a reference.
    Node* addNode(Node* n = nullptr) {
        n = n ? n : Node::create();
        scene->addChild(n);
        return n;
    }
    Ref<Scene> scene;
};

void expectNear(Point a, Point b) {
    EXPECT_NEAR(a.x, b.x, 1e-3) << "x";
    EXPECT_NEAR(a.y, b.y, 1e-3) << "y";
}
}  // namespace

// The start frame is not lost: 0.25 s of a 1 s move by 10 already gives 2.5.
TEST_F(Actions, FirstStepComesInTheNextFrameWithItsWholeDt) {
    Node* n = addNode();
    n->runAction(MoveBy::create(1, {10, 0}));
    expectNear(n->position(), {0, 0});
    Step(1, 0.25f);
    expectNear(n->position(), {2.5f, 0});
    Step(3, 0.25f);
    expectNear(n->position(), {10, 0});
    EXPECT_EQ(n->runningActionCount(), 0u);
}

TEST_F(Actions, MovesPlaceAndBezier) {
    Node* a = addNode();
    a->setPosition(10, 10);
    a->runAction(MoveTo::create(1, {20, 30}));
    Node* b = addNode();
    b->runAction(Place::create({7, 8}));
    Node* c = addNode();
    // The curve starts at the node's (0, 0). At half time the weights are 1/8, 3/8, 3/8, 1/8, so x
    // = 37.5 + 12.5 = 50 and y = 37.5 + 37.5 = 75.
    c->runAction(BezierTo::create(1, {0, 100}, {100, 100}, {100, 0}));
    Step(1, 0.5f);
    expectNear(a->position(), {15, 20});
    expectNear(b->position(), {7, 8});
    expectNear(c->position(), {50, 75});
    Step(1, 0.5f);
    expectNear(c->position(), {100, 0});
}

// Time left over at a boundary passes through the zero-length step to the next move. Two frames of
// 0.6 s make 1.2 s: a ends at 1 s, the call sees x at its final 10, and b gets 0.2 s, which puts y
// at 2.
TEST_F(Actions, ZeroLengthStepBetweenMovesFiresOnceAtTheBoundary) {
    std::vector<std::string> log;
    Node* n = addNode();
    n->runAction(Sequence::create({autoreleased(new LoggedMove("a", 1, {10, 0}, &log)), probe([&] { log.push_back("call at " + std::to_string(int(n->position().x))); }),
                                   autoreleased(new LoggedMove("b", 1, {0, 10}, &log))}));
    Step(1, 0.6f);
    EXPECT_EQ(log, (std::vector<std::string>{"a start"}));
    log.clear();
    Step(1, 0.6f);  // crosses the boundary: leftover 0.2 s goes to b
    EXPECT_EQ(log, (std::vector<std::string>{"a 1", "a stop", "call at 10", "b start"}));
    expectNear(n->position(), {10, 2});
    log.clear();
    Step(2, 0.6f);
    EXPECT_EQ(log, (std::vector<std::string>{"b 1", "b stop"}));
    expectNear(n->position(), {10, 10});
}

// At 0.5 s only a has started, so it alone is stopped. The probe and b get neither a start nor a
// stop, and later frames add nothing.
TEST_F(Actions, SequenceStoppedEarlyStopsOnlyTheRunningStep) {
    std::vector<std::string> log;
    Node* n = addNode();
    n->runAction(Sequence::create({autoreleased(new LoggedMove("a", 1, {10, 0}, &log)), probe([&] { log.push_back("call"); }),
                                   autoreleased(new LoggedMove("b", 1, {0, 10}, &log))}));
    Step(1, 0.5f);
    n->stopAllActions();
    Step(3, 0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"a start", "a stop"}));
}

// Having no length does not make an action run at once: it waits for the next frame, and can be
// cancelled until then. The probe added afterwards shows that the node still accepts actions, and
// that one fires a single time in two frames.
TEST_F(Actions, StopAllCancelsPendingZeroLengthActions) {
    int calls = 0;
    Node* n = addNode();
    n->runAction(probe([&] { ++calls; }));
    n->runAction(CallFunction::create([&] { ++calls; }));
    n->stopAllActions();
    Step(2, 0.1f);
    EXPECT_EQ(calls, 0);
    n->runAction(probe([&] { ++calls; }));
    Step(2, 0.1f);
    EXPECT_EQ(calls, 1);
}

// A delay of 0 costs no frame, so both probes fire in one step.
TEST_F(Actions, SequenceOfZeroLengthStepsRunsAllAtOnceInOrder) {
    std::string log;
    Node* n = addNode();
    n->runAction(Sequence::create({probe([&] { log += "1"; }), Delay::create(0), probe([&] { log += "2"; })}));
    Step(1, 0.1f);
    EXPECT_EQ(log, "12");
}

TEST_F(Actions, CallbackThatRemovesItsNodeIsSafe) {
    bool gone = false;
    // Once the autorelease reference is gone the scene holds the only one, so the removal in the
    // callback destroys the node while its sequence is still on the way.
    Node* n = addNode(autoreleased(new Tracked(&gone)));
    int after = 0;
    n->runAction(Sequence::create({MoveBy::create(0.1f, {1, 0}), probe([n] { n->removeFromParent(); }),
                                   CallFunction::create([&] { ++after; })}));
    // A second action is still unfinished when the node goes, so the frame has to drop that one
    // too.
    n->runAction(MoveBy::create(1, {1, 0}));
    Step(1, 0.1f);
    EXPECT_TRUE(gone);
    EXPECT_EQ(after, 0);
}

TEST_F(Actions, CallbackThatDeletesTheOwnerIsSafe) {
    // An owner that holds the node through a reference and stops its actions when deleted.
    struct Owner {
        Ref<Node> node;
        ~Owner() {
            node->stopAllActions();
            node->removeFromParent();
        }
    };
    auto owner = std::make_unique<Owner>();
    owner->node = addNode();
    int later = 0;
    // The probe deletes the owner, whose destructor stops the very sequence that is calling it.
    // The step after the probe must then not run, even though it has no length and would fall in
    // the same frame.
    owner->node->runAction(Sequence::create({Delay::create(0.1f), probe([&] { owner.reset(); }), CallFunction::create([&] { ++later; })}));
    // This one is due in the same frame but was started later, so the stop from the first callback
    // has to reach it before its turn.
    owner->node->runAction(Sequence::create({Delay::create(0.1f), CallFunction::create([&] { ++later; })}));
    Step(3, 0.1f);
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(later, 0);
}

TEST_F(Actions, CallbackThatDeletesTheNodeByHandIsSafe) {
    auto* n = new Tracked;
    scene->addChild(n);
    // Gives up the reference from new and leaves the scene's. The holder then deletes the node
    // directly, whatever the count says, so the node has to leave its parent as it is destroyed.
    n->release();
    std::unique_ptr<Tracked> holder(n);
    n->runAction(Sequence::create({Delay::create(0.1f), probe([&] { holder.reset(); }), MoveBy::create(1, {1, 1})}));
    n->runAction(MoveBy::create(1, {1, 1}));
    Step(3, 0.1f);
    EXPECT_EQ(scene->childCount(), 0u);
}

// The deletion happens five levels down: sequence, spawn, repeat, endless repeat, speed. Each
// wrapper regains control after the callback and must notice the end instead of starting another
// pass, which would raise calls above 1. The first frame of 0.15 s already passes the 0.1 s move,
// so the other three would expose a survivor.
TEST_F(Actions, DeletingTheNodeByHandInsideNestedActionsEndsThemAll) {
    auto* n = new Tracked;
    scene->addChild(n);
    std::unique_ptr<Tracked> holder(n);
    int calls = 0;
    auto* chain = Sequence::create({MoveBy::create(0.1f, {1, 0}), CallFunction::create([&] {
                                        ++calls;
                                        holder.reset();
                                    }),
                                    MoveBy::create(0.1f, {1, 0})});
    n->runAction(Speed::create(RepeatForever::create(Repeat::create(Spawn::create({chain}), 2)), 1));
    Step(4, 0.15f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scene->childCount(), 0u);
}

TEST_F(Actions, CallbackThatRunsNewActionsOnItsNode) {
    Node* n = addNode();
    int calls = 0;
    // The function captures itself by reference, so it must stay in scope for as long as frames
    // can still call it.
    std::function<void()> again = [&] {
        if (++calls < 3) n->runAction(CallFunction::create(again));
    };
    n->runAction(CallFunction::create(again));
    Step(1, 0.1f);
    EXPECT_EQ(calls, 1) << "an action run during a frame steps in the next";
    Step(5, 0.1f);
    EXPECT_EQ(calls, 3);
}

// The rate scales each frame's time as it comes, so a change affects only what is left. The inner
// move covers 10 per second: 0.25 s at rate 2 gives 5, rate 0 holds it there, 1 s at rate 0.5 adds
// 5, and 0.5 s at rate 4 offers 2 s for the 1 s remaining, ending at 20.
TEST_F(Actions, SpeedRateCanChangeWhileRunning) {
    Node* n = addNode();
    Speed* speed = Speed::create(MoveBy::create(2, {20, 0}), 2);
    n->runAction(speed);
    Step(1, 0.25f);
    expectNear(n->position(), {5, 0});
    speed->setRate(0);
    Step(4, 0.25f);
    expectNear(n->position(), {5, 0});
    speed->setRate(0.5f);
    Step(2, 0.5f);
    expectNear(n->position(), {10, 0});
    speed->setRate(4);
    Step(1, 0.5f);
    expectNear(n->position(), {20, 0});
    EXPECT_EQ(n->runningActionCount(), 0u) << "done when the inner action is";
}

TEST_F(Actions, RepeatRepeatForeverAndSpawn) {
    Node* a = addNode();
    int passes = 0;
    a->runAction(Repeat::create(Sequence::create({MoveBy::create(1, {1, 0}), probe([&] { ++passes; })}), 3));
    Node* b = addNode();
    int loops = 0;
    b->runAction(RepeatForever::create(Sequence::create({MoveBy::create(1, {0, 1}), probe([&] { ++loops; })})));
    Node* c = addNode();
    int spawned = 0;
    c->runAction(Spawn::create({MoveBy::create(1, {1, 0}), Sequence::create({Delay::create(2), probe([&] { ++spawned; })})}));
    // After 2.5 s both repeats have finished two passes and are half way through the third. The
    // spawn lasts as long as its longest part: its move stops at 1 s, and the probe fires at 2 s.
    Step(5, 0.5f);
    EXPECT_EQ(passes, 2);
    expectNear(a->position(), {2.5f, 0});
    EXPECT_EQ(loops, 2);
    expectNear(b->position(), {0, 2.5f});
    expectNear(c->position(), {1, 0});
    EXPECT_EQ(spawned, 1);
    EXPECT_EQ(c->runningActionCount(), 0u);
    // The total is now 3.5 s, past the three passes of the counted repeat, while the endless one
    // goes on.
    Step(2, 0.5f);
    EXPECT_EQ(passes, 3);
    EXPECT_EQ(a->runningActionCount(), 0u);
    EXPECT_EQ(b->runningActionCount(), 1u);
}

// The position is read anew each frame and carried over from the leader's parent: 100 + 10 across
// and 10 + 5 up give (110, 15).
TEST_F(Actions, FollowEndsWhenTheFollowedNodeGoes) {
    Node* layer = addNode();
    layer->setPosition(100, 0);
    auto* leader = new Tracked;
    layer->addChild(leader);
    leader->release();
    std::unique_ptr<Tracked> owner(leader);
    Node* follower = addNode();
    leader->setPosition(10, 10);
    follower->runAction(FollowNode::create(leader, {0, 5}));
    Step(1, 0.1f);
    expectNear(follower->position(), {110, 15});
    leader->setPosition(20, 10);
    Step(1, 0.1f);
    expectNear(follower->position(), {120, 15});
    // Deletes the leader while it is being followed. The action must end by itself and leave the
    // follower where it last stood.
    owner.reset();
    Step(1, 0.1f);
    EXPECT_EQ(follower->runningActionCount(), 0u);
    expectNear(follower->position(), {120, 15});
}

TEST_F(Actions, RotateTowardsAndStretchTo) {
    Node* goal = addNode();
    goal->setPosition(100, 100);
    Node* arrow = addNode();
    arrow->runAction(RotateTowards::create(1, goal));
    Step(1, 0.5f);
    // The goal lies 45 degrees up to the right, and rotation counts clockwise, so half the turn is
    // -22.5.
    EXPECT_NEAR(arrow->rotation(), -22.5f, 1e-3);
    Step(1, 0.5f);
    EXPECT_NEAR(arrow->rotation(), -45, 1e-3) << "clockwise degrees: up-right is −45";

    Sprite* beam = Sprite::create();
    beam->setTextureRect(Rect(0, 0, 10, 4));
    scene->addChild(beam);
    goal->setPosition(0, 30);
    beam->runAction(StretchTo::create(1, {0, 0}, goal));
    Step(1, 0.5f);
    // Half way through, the scale is already the 30 to the goal over the 10 of the texture's
    // width, and the beam's centre lies midway at y = 15.
    EXPECT_NEAR(beam->scaleX(), 3, 1e-4);
    EXPECT_NEAR(beam->rotation(), -90, 1e-3);
    expectNear(beam->position(), {0, 15});
}

namespace {
// The x of each frame's rectangle serves as its name, so a test can tell which frame shows without
// a texture.
FrameList* framesNamed(std::initializer_list<float> xs) {
    FrameList* list = FrameList::create();
    for (float x : xs) list->append(SpriteFrame::create(nullptr, Rect(x, 0, 8, 8)));
    return list;
}
}  // namespace

TEST_F(Actions, AnimateShowsFramesAndPicksUpAReplacedList) {
    Sprite* s = Sprite::create();
    scene->addChild(s);
    Animation* walk = Animation::create(framesNamed({0, 8, 16, 24}), 0.25f);
    s->runAction(Animate::create(walk));
    Step(1, 0.3f);
    EXPECT_EQ(s->textureRect().origin.x, 8);
    // The running action takes up the new list without starting over: at 0.6 s, with 0.25 s per
    // frame, it shows index 2, which is 116.
    walk->setFrames(framesNamed({100, 108, 116, 124}));
    Step(1, 0.3f);
    EXPECT_EQ(s->textureRect().origin.x, 116);
    Step(3, 0.3f);
    EXPECT_EQ(s->textureRect().origin.x, 124) << "the last frame stays";
}

// Both actions set the frame in every step, and the one started later writes last, so its first
// frame, 50, is what remains.
TEST_F(Actions, TwoAnimationsOnOneSpriteRunInStartOrder) {
    Sprite* s = Sprite::create();
    scene->addChild(s);
    s->runAction(Animate::create(framesNamed({0, 1}), 1));
    s->runAction(Animate::create(framesNamed({50, 51}), 1));
    Step(1, 0.5f);
    EXPECT_EQ(s->textureRect().origin.x, 50);
}

// Time spent outside the scene is not saved up. After two idle frames, the first one in the scene
// gives 2.5 and not 7.5. A paused director holds the node in the same way.
TEST_F(Actions, ActionsOfANodeOutsideTheSceneWait) {
    Ref<Node> n = Node::create();
    n->runAction(MoveBy::create(1, {10, 0}));
    Step(2, 0.25f);
    expectNear(n->position(), {0, 0});
    scene->addChild(n.get());
    Step(1, 0.25f);
    expectNear(n->position(), {2.5f, 0});
    Director::shared().pause();
    Step(2, 0.25f);
    expectNear(n->position(), {2.5f, 0});
}

// Sixty additions of 1/60 need not give exactly 1 in floating point, yet each boundary must fall
// in its own frame: the thirds at frames 20, 40 and 60, the second at frame 60. The final position
// is compared without tolerance, and only the sequence with its second delay still runs.
TEST_F(Actions, BoundariesReachedBySmallFramesAreNotLate) {
    Node* n = addNode();
    int seq = 0, rep = 0;
    n->runAction(Sequence::create({Delay::create(1), probe([&] { ++seq; }), Delay::create(1)}));
    n->runAction(Repeat::create(Sequence::create({Delay::create(1.0f / 3), probe([&] { ++rep; })}), 3));
    Node* m = addNode();
    m->runAction(MoveBy::create(1, {1, 0}));
    Step(59, 1.0f / 60);
    EXPECT_EQ(seq, 0);
    EXPECT_EQ(rep, 2);
    Step(1, 1.0f / 60);
    EXPECT_EQ(seq, 1);
    EXPECT_EQ(rep, 3);
    EXPECT_EQ(m->position(), Point(1, 0));
    EXPECT_EQ(m->runningActionCount(), 0u);
    EXPECT_EQ(n->runningActionCount(), 1u);
}
