/*
 * Checks a modal message box through its whole life: it drops in, claims touches, takes one
 * button, flies out, hides and then calls its owner back. The fixture keeps the box in an Owner
 * that records results, and registers a touch delegate underneath that counts whatever slips past
 * the box. Time moves only through Step, so the tests can stop one frame before an animation ends.
 * A second group of tests runs with the director paused, where nothing moves and the callback
 * comes inside the tap itself. Several tests delete the box from within its own callback or a
 * pause notice.
 */
#include <algorithm>
#include <memory>
#include <vector>

#include "UiTest.h"
#include "engine/ColorLayer.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/TextLabel.h"
#include "engine/TouchDispatcher.h"
#include "engine/TouchDriver.h"
#include "state/CGData.h"
#include "ui/CDefMessageBox.h"
#include "ui/CInfoDialog.h"
#include "ui/CMessageBox.h"
#include "util/BindMember.h"

namespace {

// Declared ahead because the callback type names a member of Owner, while Owner in turn holds a
// Box built on that callback type.
class Owner;
using OwnerCallback = fund::BindMember0<Owner, void (Owner::*)(void*, int)>;
using Box = CMessageBox<OwnerCallback>;

// Opens boxes and hears their results; may delete the box from inside its callback.
class Owner {
public:
    void OnBox(void* box, int button) {
        results.push_back(button);
        // Compared before the reset below, which destroys the box and clears the member.
        EXPECT_EQ(box, this->box.get());
        if (deleteInCallback) this->box.reset();
    }
    OwnerCallback Callback() { return OwnerCallback(this, &Owner::OnBox); }

    std::unique_ptr<Box> box;
    std::vector<int> results;
    bool deleteInCallback = false;
};

// Whatever lies below the boxes: it takes every touch that reaches it.
class Below : public eng::TouchDelegate {
public:
    void Register() { eng::TouchDispatcher::shared().addDelegate(this, 0, true); }
    // The comma counts the touch first and then returns true to claim it.
    bool touchBegan(eng::Touch*, eng::Event*) override { return ++seen, true; }
    int seen = 0;
};

// A pause observer, as the battle is: it may resume the director or delete the box on the notice.
class PauseWatch : public CGDataCallBack {
public:
    // Joining and leaving are tied to the lifetime of this object, so no notice goes to a watch
    // that has left its test.
    PauseWatch() { CGData::Instance().Join(this); }
    ~PauseWatch() override { CGData::Instance().Leave(this); }
    void OnPauseChanged(int v) override {
        notices.push_back(v);
        if (resume) eng::Director::shared().resume();
        // Deletes the box while it is still handling the touch that caused this notice.
        if (owner) owner->box.reset();
    }
    std::vector<int> notices;
    bool resume = false;
    Owner* owner = nullptr;
};

// Panel 300 × 200, so at rest its lower-left corner is at (90, 60) on the screen.
constexpr eng::Point kOk{90 + 85, 60 + 32}, kCancel{90 + 215, 60 + 32}, kOutside{20, 20}, kOnPanel{240, 200};
constexpr int kDropFrames = 50, kFlyFrames = 30;  // 5/6 s and 1/2 s at 60 frames a second

class MessageBox : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        AddFrame("messagebox.png", 300, 200);
        AddFrame("chain.png", 22, 30);
        for (const char* name : {"ok1.png", "ok2.png", "ok3.png", "cancel1.png", "cancel2.png"}) AddFrame(name, 60, 30);
        parent = eng::Layer::create();
        scene->addChild(parent);
        // Registered before any box opens, so a count of zero shows that the box took the touch
        // ahead of an older delegate.
        below.Register();
    }
    void TearDown() override {
        // The box goes first, while its parent layer still exists. The director is shared, so a
        // pause left on here would carry over into the next test.
        owner.box.reset();
        eng::Director::shared().resume();
        UiTest::TearDown();
    }
    Box* Open(const char* first = "ok", const char* second = "cancel", unsigned char alpha = 128, float chain = 0) {
        // The new box is built before the assignment destroys the old one, so for a moment both
        // hang on the parent. Pointers to the old box and its pieces must not be used afterwards.
        owner.box = std::make_unique<Box>("messagebox", parent, owner.Callback(), first, second, alpha, chain);
        return owner.box.get();
    }
    void Tap(eng::Point p) { eng::TouchDriver().tap(p); }
    bool OnScreen(eng::Node* node) const {
        const auto& c = parent->children();
        // Only addresses are compared, so a node that has already been removed may be asked about.
        return std::find(c.begin(), c.end(), node) != c.end();
    }
    // Reaches the panel by adding a sprite and taking its parent. Each call leaves one more child
    // on the panel, which the child counts in the tests include.
    static eng::Node* Panel(Box* box) { return box->AddSprite("chain", {0, 0})->parent(); }
    static eng::Menu* MenuOf(eng::Node* panel) {
        for (eng::Node* child : panel->children())
            if (auto* menu = dynamic_cast<eng::Menu*>(child)) return menu;
        return nullptr;
    }

    eng::Layer* parent = nullptr;
    Owner owner;
    Below below;
};

TEST_F(MessageBox, TwoButtonsStandAThirdInFromEachSide) {
    Box* box = Open();
    eng::Node* panel = Panel(box);
    ASSERT_EQ(parent->childCount(), 2u);
    auto* dim = dynamic_cast<eng::ColorLayer*>(parent->children()[0]);
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(parent->children()[1], panel);
    EXPECT_EQ(dim->fillColor(), eng::Color4(64, 64, 64, 128));
    EXPECT_EQ(dim->contentSize(), eng::Size(480, 320));
    EXPECT_EQ(dim->zOrder(), 10);
    EXPECT_EQ(panel->zOrder(), 10);
    EXPECT_EQ(panel->opacity(), 210);
    // The chains have their lower-left corners at (6, h − 27) and (w − 28, h − 27).
    EXPECT_EQ(panel->children()[0]->position(), eng::Point(6 + 11, 173 + 15));
    // Positions are centres and a chain is 22 by 30, so 11 and 15 are added to the corner. For the
    // 300 by 200 panel the right corner is at 300 - 28 = 272 and 200 - 27 = 173.
    EXPECT_EQ(panel->children()[1]->position(), eng::Point(272 + 11, 173 + 15));
    eng::Menu* menu = MenuOf(panel);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->zOrder(), 10);
    ASSERT_EQ(menu->childCount(), 2u);
    EXPECT_EQ(menu->children()[0]->position(), eng::Point(85, 32));
    // The buttons mirror each other: 300 - 215 = 85, the distance of the first from the left edge.
    EXPECT_EQ(menu->children()[1]->position(), eng::Point(215, 32));
}

TEST_F(MessageBox, OneButtonIsCentredAndNoButtonMeansNoMenu) {
    Box* one = Open("ok", nullptr);
    eng::Node* panel = Panel(one);
    ASSERT_EQ(panel->childCount(), 4u);  // two chains, the sprite just added, the menu
    eng::Menu* menu = MenuOf(panel);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->childCount(), 1u);
    EXPECT_EQ(menu->children()[0]->position(), eng::Point(150, 32));

    // The chain offset of -30 lowers both chains by 30, to a corner height of 143.
    Box* none = Open(nullptr, nullptr, 128, -30);
    panel = Panel(none);
    EXPECT_EQ(panel->childCount(), 3u);
    EXPECT_EQ(MenuOf(panel), nullptr);
    EXPECT_EQ(panel->children()[0]->position(), eng::Point(17, 173 - 30 + 15));
}

TEST_F(MessageBox, DropsInWithABounceAndASound) {
    Box* box = Open();
    eng::Node* panel = Panel(box);
    // The panel starts 300 above its resting height of 160.
    EXPECT_EQ(panel->position(), eng::Point(240, 460));
    EXPECT_EQ(Effects("messagebox.wav"), 1);
    // It first reaches its rest after 30 frames, is 60 above it again at frame 40 and settles at
    // frame 50.
    Step(30);
    EXPECT_NEAR(panel->position().y, 160, 1e-3);
    Step(10);
    EXPECT_NEAR(panel->position().y, 220, 1e-3);
    // This brings the total to 49 frames, one short of the end, so the box must not be ready yet.
    Step(kDropFrames - 41);
    EXPECT_FALSE(box->IsReady());
    Step(1);
    EXPECT_NEAR(panel->position().y, 160, 1e-3);
    EXPECT_TRUE(box->IsReady());
}

TEST_F(MessageBox, ATapWhileDroppingInIsClaimedAndLost) {
    Box* box = Open();
    Step(10);
    Tap(kOk);
    // Runs past the rest of the drop and a full flight, so a press that was merely delayed would
    // show up here.
    Step(kDropFrames + kFlyFrames);
    EXPECT_TRUE(owner.results.empty());
    EXPECT_FALSE(box->IsClosing());
    EXPECT_EQ(below.seen, 0);
    EXPECT_EQ(Effects("click.wav"), 0);
}

TEST_F(MessageBox, AButtonAtRestFliesThePanelOutThenCallsBack) {
    Box* box = Open();
    eng::Node* panel = Panel(box);
    eng::Node* dim = parent->children()[0];
    Step(kDropFrames);
    Tap(kOk);
    EXPECT_EQ(Effects("click.wav"), 1);
    EXPECT_TRUE(box->IsClosing());
    // One frame before the flight ends there must be no callback, though the panel is already far
    // up.
    Step(kFlyFrames - 1);
    EXPECT_TRUE(owner.results.empty());
    EXPECT_GT(panel->position().y, 400);
    Step(1);
    EXPECT_EQ(owner.results, std::vector<int>{1});
    EXPECT_FALSE(box->IsShown());
    EXPECT_FALSE(OnScreen(dim));
    EXPECT_FALSE(OnScreen(panel));
    EXPECT_EQ(panel->childCount(), 0u);
    EXPECT_FALSE(eng::TouchDispatcher::shared().hasDelegate(box));
    EXPECT_EQ(below.seen, 0);
    Tap(kOk);  // the box is gone: touches reach what lies below
    EXPECT_EQ(below.seen, 1);
}

TEST_F(MessageBox, TwoQuickTapsGiveOneCallbackWithTheFirstButton) {
    Open();
    Step(kDropFrames);
    Tap(kCancel);
    Tap(kOk);
    // Twice the flight time leaves room for a second callback, if the second tap had started one.
    Step(kFlyFrames * 2);
    EXPECT_EQ(owner.results, std::vector<int>{2});
    EXPECT_EQ(Effects("click.wav"), 1);
}

TEST_F(MessageBox, TouchesOffTheButtonsReachNothingBelow) {
    Box* box = Open();
    Step(kDropFrames);
    for (eng::Point p : {kOutside, kOnPanel}) Tap(p);
    EXPECT_EQ(below.seen, 0);
    EXPECT_TRUE(owner.results.empty());
    EXPECT_FALSE(box->IsClosing());
}

TEST_F(MessageBox, ASecondFingerOnAButtonReachesNothingBelow) {
    Box* box = Open();
    Step(kDropFrames);
    // One driver for both fingers, told apart by their ids, so that the touches overlap.
    eng::TouchDriver fingers;
    // The second finger tries the other button first and then the very button that the first
    // finger holds.
    for (eng::Point second : {kCancel, kOk}) {
        fingers.began(1, kOk);  // the buttons' menu follows this finger
        fingers.began(2, second);
        fingers.moved(2, kOutside);
        fingers.ended(2, kOutside);
        EXPECT_EQ(below.seen, 0) << "the box swallows a finger its menu cannot take";
        EXPECT_TRUE(owner.results.empty());
        EXPECT_FALSE(box->IsClosing());
        // Cancelled and not ended, so the first finger presses nothing and the next round starts
        // without a held touch.
        fingers.cancelled(1, kOk);
    }
    fingers.began(1, kCancel);
    fingers.began(2, kOk);
    fingers.ended(2, kOk);
    // The second finger has already lifted from the other button, and only this release may count.
    fingers.ended(1, kCancel);
    Step(kFlyFrames);
    EXPECT_EQ(owner.results, std::vector<int>{2}) << "the first finger still presses its button";
    EXPECT_EQ(below.seen, 0);
}

TEST_F(MessageBox, WithoutButtonsOrDimmingEveryTouchIsStillClaimed) {
    Box* box = Open(nullptr, nullptr, 0);
    // An alpha of 0 still creates the dimming layer, so its place among the children does not
    // change.
    EXPECT_EQ(dynamic_cast<eng::ColorLayer*>(parent->children()[0])->fillColor().a, 0);
    Step(kDropFrames);
    for (eng::Point p : {kOk, kOutside, kOnPanel}) Tap(p);
    EXPECT_EQ(below.seen, 0);
    EXPECT_TRUE(box->IsShown());
}

TEST_F(MessageBox, WhilePausedItIsReadyAtOnceAndEveryTouchLowersThePause) {
    PauseWatch watch;
    // Paused before the box opens, because this decides whether it drops in or stands at rest from
    // the start.
    eng::Director::shared().pause();
    Box* box = Open();
    EXPECT_EQ(Panel(box)->position(), eng::Point(240, 160));
    EXPECT_TRUE(box->IsReady());
    EXPECT_EQ(Effects("messagebox.wav"), 0);
    Tap(kOutside);
    Tap(kOnPanel);
    // Each tap gives one notice with value 0, even when it hits no button.
    EXPECT_EQ(watch.notices, (std::vector<int>{0, 0}));
    EXPECT_TRUE(owner.results.empty());
    Tap(kOk);  // still paused: the callback comes at once and the box hides without moving
    EXPECT_EQ(watch.notices.size(), 3u);
    EXPECT_EQ(owner.results, std::vector<int>{1});
    EXPECT_FALSE(box->IsShown());
    // The pieces have left the parent although the owner still holds the box object.
    EXPECT_EQ(parent->childCount(), 0u);
    EXPECT_EQ(below.seen, 0);
}

TEST_F(MessageBox, APauseNoticeThatResumesLetsTheButtonFlyOut) {
    PauseWatch watch;
    watch.resume = true;
    eng::Director::shared().pause();
    Open();
    Tap(kCancel);
    EXPECT_EQ(watch.notices, std::vector<int>{0});
    // The notice resumed the director before the button was handled, so the press takes the
    // animated way and the result has to wait for the flight.
    EXPECT_TRUE(owner.results.empty());
    Step(kFlyFrames);
    EXPECT_EQ(owner.results, std::vector<int>{2});
}

TEST_F(MessageBox, DeletedInMidFlightItNeverCallsBack) {
    Open();
    Step(kDropFrames);
    Tap(kOk);
    // A third of the flight is done, so the callback is still pending when the box is deleted.
    Step(10);
    owner.box.reset();
    EXPECT_EQ(parent->childCount(), 0u);
    Step(kFlyFrames * 2);
    EXPECT_TRUE(owner.results.empty());
}

TEST_F(MessageBox, ACallbackMayDeleteItsOwnBox) {
    owner.deleteInCallback = true;
    Open();
    Step(kDropFrames);
    Tap(kOk);
    // The extra frames run after the callback has deleted the box, so anything still scheduled for
    // it would fire here.
    Step(kFlyFrames + 5);
    EXPECT_EQ(owner.results, std::vector<int>{1});
    EXPECT_EQ(owner.box, nullptr);
    EXPECT_EQ(parent->childCount(), 0u);
    // The touch reaches the delegate below only if the deleted box has left the dispatcher.
    Tap(kOk);
    EXPECT_EQ(below.seen, 1);
}

TEST_F(MessageBox, ACallbackMayDeleteItsOwnBoxWhilePaused) {
    owner.deleteInCallback = true;
    eng::Director::shared().pause();
    Open();
    // No Step follows: while paused the result arrives during the tap, with the box's code still
    // on the call stack.
    Tap(kOk);
    EXPECT_EQ(owner.results, std::vector<int>{1});
    EXPECT_EQ(owner.box, nullptr);
    EXPECT_EQ(parent->childCount(), 0u);
}

// A box that closes on a tap anywhere, as the help box and the wave preview do.
class TapBox : public Box {
public:
    TapBox(eng::Node* parent, OwnerCallback callback) : Box("messagebox", parent, callback, nullptr, nullptr, 128) {}
    bool touchBegan(eng::Touch* touch, eng::Event* event) override {
        // The base handles the touch first, but its answer is dropped. Returning true claims the
        // touch, so that touchEnded follows.
        Box::touchBegan(touch, event);
        return true;
    }
    void touchEnded(eng::Touch*, eng::Event*) override {
        if (GetClickSound()) CAudio::Instance().ButtonClick();
        // Must stay the last statement: while paused it runs the callback at once, which may
        // delete this object.
        ShowHideAnimation(1);
    }
};

TEST_F(MessageBox, ACallbackMayDeleteItsOwnBoxFromTheBoxsTouchHandling) {
    owner.deleteInCallback = true;
    for (bool paused : {true, false}) {
        owner.results.clear();
        if (paused) eng::Director::shared().pause();
        owner.box = std::make_unique<TapBox>(parent, owner.Callback());
        Step(kDropFrames);
        Tap(kOnPanel);  // while paused the callback runs inside the box's own touch-ended handler
        // Lifts the pause so that the second round and its flight run in normal time.
        eng::Director::shared().resume();
        Step(kFlyFrames);
        EXPECT_EQ(owner.results, std::vector<int>{1}) << paused;
        EXPECT_EQ(owner.box, nullptr) << paused;
        EXPECT_EQ(parent->childCount(), 0u) << paused;
    }
}

TEST_F(MessageBox, APauseNoticeMayDeleteTheBoxBeingTouched) {
    PauseWatch watch;
    watch.owner = &owner;
    eng::Director::shared().pause();
    Open();
    Tap(kOk);
    EXPECT_EQ(owner.box, nullptr);
    // The notice comes before the button's result, so a box deleted there reports nothing.
    EXPECT_TRUE(owner.results.empty());
    EXPECT_EQ(parent->childCount(), 0u);
}

TEST_F(MessageBox, DeletingAHiddenBoxRemovesNothingMore) {
    Box* box = Open();
    Step(kDropFrames);
    Tap(kOk);
    Step(kFlyFrames);
    ASSERT_FALSE(box->IsShown());
    eng::Node* other = eng::Node::create();
    // Given the same order of 10 as the box's own pieces, so it would be caught if the box removed
    // something by its place and not by identity.
    parent->addChild(other, 10);
    owner.box.reset();
    EXPECT_TRUE(OnScreen(other));
    EXPECT_EQ(owner.results.size(), 1u);
}

TEST_F(MessageBox, AddedPicturesAndLabelsGoOnThePanel) {
    AddFrame("star.png", 20, 10);
    Box* box = Open();
    eng::Node* panel = Panel(box);
    eng::Sprite* star = box->AddSprite("star", {100, 50});
    EXPECT_EQ(star->parent(), panel);
    EXPECT_EQ(star->zOrder(), 0);
    // The point given is the lower-left corner, and half of 20 by 10 is added to reach the centre:
    // (110, 55).
    EXPECT_EQ(star->position(), eng::Point(110, 55));
    // A name without a frame returns null, so callers must test the result before using it.
    EXPECT_EQ(box->AddSprite("nothing", {0, 0}), nullptr);
    eng::TextLabel* corner = box->AddLabel("X 3", {180, 30}, true, 20);
    eng::TextLabel* centred = box->AddLabel("Quit?", {150, 120}, false, 25);
    EXPECT_EQ(corner->anchorPoint(), eng::Point(0, 0));
    EXPECT_EQ(centred->anchorPoint(), eng::Point(0.5f, 0.5f));
    EXPECT_EQ(corner->parent(), panel);
    EXPECT_EQ(corner->zOrder(), 10);
    EXPECT_EQ(corner->position(), eng::Point(180, 30));
    EXPECT_EQ(centred->fontName(), "Arial");
    EXPECT_EQ(centred->fontSize(), 25);
}

TEST_F(MessageBox, ThePlainBoxHasOneOkButton) {
    CDefMessageBox plain(parent);
    eng::Node* panel = plain.AddSprite("chain", {0, 0})->parent();
    EXPECT_EQ(dynamic_cast<eng::ColorLayer*>(parent->children()[0])->fillColor().a, 128);
    eng::Menu* menu = MenuOf(panel);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->childCount(), 1u);
    EXPECT_EQ(menu->children()[0]->position(), eng::Point(150, 32));
    Step(kDropFrames);
    Tap(kOnPanel);
    EXPECT_TRUE(plain.IsShown());
    // The centre of the single button on the screen: 90 + 150 and 60 + 32.
    Tap({240, 92});
    Step(kFlyFrames);
    EXPECT_FALSE(plain.IsShown());
}

TEST_F(MessageBox, TheQuestionBoxOpensAndCallsBackWithTheTappedButton) {
    auto dialog = std::make_unique<CInfoDialog<OwnerCallback>>("messagebox", parent, owner.Callback(), "ok", "cancel", 128);
    // The dialog must be in owner.box before it reports, because OnBox compares the sender with
    // that pointer. From here on it is used and destroyed as a Box.
    owner.box = std::move(dialog);
    Box* box = owner.box.get();
    EXPECT_TRUE(box->IsShown());
    EXPECT_TRUE(OnScreen(Panel(box)));
    Step(kDropFrames);
    Tap(kCancel);
    Step(kFlyFrames);
    EXPECT_EQ(owner.results, std::vector<int>{2});
    EXPECT_FALSE(box->IsShown());
}

}  // namespace
