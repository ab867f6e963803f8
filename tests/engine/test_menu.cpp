/*
 * Drives menus with simulated touches and checks which item is activated and which touches go on
 * to the layer behind. The fixture runs a scene with a Catcher layer and a menu above it; items
 * report to one Receiver, so its list of senders shows activations and the Catcher's count shows
 * touches the menu declined. Items must be in the running scene before a touch, because menus and
 * layers are registered with the TouchDispatcher while they run.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteMenuItem.h"
#include "engine/TouchDispatcher.h"
#include "engine/TouchDriver.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

// The target of menu items: counts activations and runs an optional hook.
class Receiver : public Object {
public:
    void onTap(Object* sender) {
        // Recorded before the hook, which may destroy the menu and the sender with it. The
        // pointers are compared by the tests, never followed.
        senders.push_back(sender);
        if (hook) hook();
    }
    std::vector<Object*> senders;
    std::function<void()> hook;
};

// A touch-enabled layer at priority 0 that claims every touch.
class Catcher : public Layer {
public:
    Catcher() { setTouchEnabled(true); }
    bool touchBegan(Touch*, Event*) override {
        ++began;
        return true;
    }
    int began = 0;
};

// A sprite without a picture file: its texture rectangle alone gives it a size, which is all that
// hit tests need.
Sprite* picture(float w, float h) {
    Sprite* s = Sprite::create();
    s->setTextureRect({0, 0, w, h});
    return s;
}

class Menus : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = Scene::create();
        catcher = new Catcher;
        scene->addChild(catcher);
        // Gives up the reference from new, leaving the scene as the owner.
        catcher->release();
        menu = Menu::create();
        scene->addChild(menu, 1);
        Director::shared().runWithScene(scene);
        // The scene starts in this step; until then neither the menu nor the catcher is registered
        // for touches.
        Step(1, 0.1f);
    }
    // The position is the item's centre, so the default item at (100, 100) covers x 70 to 130 and
    // y 85 to 115.
    SpriteMenuItem* addItem(Point at, float w = 60, float h = 30, Menu* into = nullptr) {
        SpriteMenuItem* item =
            SpriteMenuItem::create(picture(w, h), picture(w, h), picture(w, h), &receiver, menuHandler(&Receiver::onTap));
        item->setPosition(at);
        (into ? into : menu)->addChild(item);
        return item;
    }
    Scene* scene = nullptr;
    Catcher* catcher = nullptr;
    Menu* menu = nullptr;
    Receiver receiver;
    TouchDriver touch;
};

}  // namespace

TEST_F(Menus, RegistersWhileRunningAtItsPriority) {
    EXPECT_TRUE(TouchDispatcher::shared().hasDelegate(menu));
    EXPECT_EQ(TouchDispatcher::shared().priorityOf(menu), Menu::kTouchPriority);
    // The scene's reference goes with the removal; this one keeps the menu alive for the last
    // question.
    Ref<Menu> keep(menu);
    menu->removeFromParent();
    EXPECT_FALSE(TouchDispatcher::shared().hasDelegate(menu));
}

TEST_F(Menus, HitTestsInTheItemsOwnSpace) {
    SpriteMenuItem* item = addItem({100, 100});
    item->setRotation(90);
    item->setScale(2);  // now 60 wide and 120 high on the screen
    // The turned item covers x 70 to 130 and y 40 to 160. Without the rotation it would end at y
    // 130 and miss this touch.
    touch.began(0, {100, 150});
    EXPECT_TRUE(item->isSelected());
    EXPECT_TRUE(item->selectedImage()->isVisible());
    EXPECT_FALSE(item->normalImage()->isVisible());
    touch.ended(0, {100, 150});
    EXPECT_FALSE(item->isSelected());
    EXPECT_EQ(receiver.senders, std::vector<Object*>{item});
    EXPECT_EQ(catcher->began, 0) << "the menu swallows";

    touch.tap({150, 100});  // inside the unrotated item, outside the rotated one
    EXPECT_EQ(receiver.senders.size(), 1u);
    EXPECT_EQ(catcher->began, 1);
}

TEST_F(Menus, HiddenDisabledOrPlainChildrenTakeNoTouch) {
    SpriteMenuItem* item = addItem({100, 100});
    Sprite* plain = picture(400, 300);
    plain->setPosition(240, 160);
    // It covers x 40 to 440 and y 10 to 310, so it would block the item if plain nodes took part
    // in the hit test.
    menu->addChild(plain, 5);  // above the item, but not an item

    const struct {
        const char* what;
        std::function<void(bool)> hide;
    } cases[] = {
        {"item hidden", [&](bool on) { item->setVisible(!on); }},
        {"item disabled", [&](bool on) { item->setEnabled(!on); }},
        {"menu hidden", [&](bool on) { menu->setVisible(!on); }},
        {"scene hidden", [&](bool on) { scene->setVisible(!on); }},
    };
    for (const auto& c : cases) {
        c.hide(true);
        touch.tap({100, 100});
        // Shown again before the next case, so that one cause at a time is tested.
        c.hide(false);
        EXPECT_TRUE(receiver.senders.empty()) << c.what;
    }
    // One touch per case reached the layer, also with the scene hidden: the menu heeds a hidden
    // ancestor, while the catcher is still asked.
    EXPECT_EQ(catcher->began, 4);
    touch.tap({100, 100});
    EXPECT_EQ(receiver.senders.size(), 1u);
}

TEST_F(Menus, ActivatesOnlyThePressedItemWhenTheFingerLiftsOverIt) {
    SpriteMenuItem* a = addItem({100, 100});
    SpriteMenuItem* b = addItem({200, 100});
    touch.began(0, {100, 100});
    touch.moved(0, {200, 100});
    EXPECT_FALSE(a->isSelected());
    EXPECT_FALSE(b->isSelected()) << "only the pressed item is ever selected";
    // No item is selected while the finger is away, but the press is remembered: moving back
    // further down selects it again.
    EXPECT_EQ(menu->selectedItem(), nullptr);
    touch.ended(0, {200, 100});
    EXPECT_TRUE(receiver.senders.empty()) << "lifting over another item activates nothing";

    touch.began(0, {100, 100});
    touch.moved(0, {300, 300});
    touch.ended(0, {300, 300});
    EXPECT_TRUE(receiver.senders.empty()) << "lifting outside activates nothing";

    touch.began(0, {100, 100});
    touch.moved(0, {200, 100});
    touch.moved(0, {105, 100});
    EXPECT_TRUE(a->isSelected()) << "back over the pressed item";
    touch.ended(0, {105, 100});
    EXPECT_EQ(receiver.senders, std::vector<Object*>{a});

    touch.began(0, {100, 100});
    // The lifting point itself is tested, not the selection left by the last move.
    touch.ended(0, {200, 100});  // lifted elsewhere without a move
    EXPECT_EQ(receiver.senders.size(), 1u);
    EXPECT_FALSE(a->isSelected());

    touch.began(0, {100, 100});
    touch.cancelled(0, {100, 100});
    EXPECT_FALSE(a->isSelected());
    EXPECT_EQ(menu->pressedItem(), nullptr);
    EXPECT_EQ(receiver.senders.size(), 1u);
}

TEST_F(Menus, FollowsOneTouchAtATime) {
    addItem({100, 100});
    touch.began(1, {100, 100});
    // The menu is still following touch 1, so it declines this one although it hits the same item.
    touch.began(2, {100, 100});
    EXPECT_EQ(catcher->began, 1) << "the second finger falls through";
    // Activates nothing; the single activation comes from touch 1 below.
    touch.ended(2, {100, 100});
    touch.ended(1, {100, 100});
    EXPECT_EQ(receiver.senders.size(), 1u);
}

TEST_F(Menus, AHandlerMayDestroyTheMenu) {
    addItem({100, 100});
    receiver.hook = [&] {
        // Runs inside the menu's own touch handling, which must still finish. The pointer must not
        // be used after this.
        menu->removeFromParent();  // the scene held the only reference
        Director::shared().replaceScene(Scene::create());
    };
    touch.tap({100, 100});
    Step(2, 0.1f);
    EXPECT_EQ(receiver.senders.size(), 1u);
    // The scene change also took the catcher off the dispatcher.
    EXPECT_EQ(TouchDispatcher::shared().delegateCount(), 0u);
}

TEST_F(Menus, AnInnerMenuGetsTheTouchFirst) {
    SpriteMenuItem* outer = addItem({100, 100}, 200, 200);
    Menu* inner = Menu::create();
    outer->addChild(inner, 10);  // added while running: registers now, after the outer menu
    // The outer item covers 0 to 200 on both axes, so its own space matches the screen here and
    // the button covers 80 to 120. The later registered inner menu is asked first and declines the
    // tap at (20, 20).
    SpriteMenuItem* button = addItem({100, 100}, 40, 40, inner);
    touch.tap({100, 100});  // the button's centre, inside both items
    EXPECT_EQ(receiver.senders, std::vector<Object*>{button});
    touch.tap({20, 20});  // only on the outer item
    EXPECT_EQ(receiver.senders.back(), outer);
}

TEST_F(Menus, ItemPicturesFollowTheState) {
    Receiver r;
    SpriteMenuItem* bare = SpriteMenuItem::create(picture(50, 20), nullptr, nullptr, &r, menuHandler(&Receiver::onTap));
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->contentSize(), Size(50, 20));
    EXPECT_EQ(bare->anchorPoint(), Point(0.5f, 0.5f));
    bare->selected();
    EXPECT_TRUE(bare->normalImage()->isVisible()) << "no selected picture: the normal one stays";
    bare->setEnabled(false);
    bare->activate();
    EXPECT_TRUE(r.senders.empty()) << "a disabled item calls nothing";
    // The normal picture is required; without it there is no item.
    EXPECT_EQ(SpriteMenuItem::create(nullptr, nullptr, nullptr, &r, nullptr), nullptr);

    SpriteMenuItem* full = addItem({0, 0});
    full->setEnabled(false);
    EXPECT_TRUE(full->disabledImage()->isVisible());
    EXPECT_FALSE(full->normalImage()->isVisible());
    full->setEnabled(true);
    EXPECT_TRUE(full->normalImage()->isVisible());
    // The three pictures stay children of the item, and a change of state switches their
    // visibility.
    EXPECT_EQ(full->childCount(), 3u);
}

TEST_F(Menus, TouchEnabledLayersRegisterWhileTheyRun) {
    auto* layer = new Layer;
    layer->setTouchEnabled(true);
    layer->setTouchPriority(-129);
    layer->setSwallowsTouches(true);
    // Enabling touches outside a running scene is merely remembered; the layer registers when it
    // enters.
    EXPECT_FALSE(TouchDispatcher::shared().hasDelegate(layer));
    scene->addChild(layer);
    layer->release();
    EXPECT_EQ(TouchDispatcher::shared().priorityOf(layer), -129);
    // While the layer runs, the switch takes effect at once, in both directions.
    layer->setTouchEnabled(false);
    EXPECT_FALSE(TouchDispatcher::shared().hasDelegate(layer));
    layer->setTouchEnabled(true);
    EXPECT_TRUE(TouchDispatcher::shared().hasDelegate(layer));
    Director::shared().replaceScene(Scene::create());
    Step(1, 0.1f);
    EXPECT_EQ(TouchDispatcher::shared().delegateCount(), 0u);
}

TEST_F(Menus, TouchesReachItemsThroughAScaledView) {
    Director::shared().attachView({960, 640});
    SpriteMenuItem* item = addItem({400, 280}, 40, 40);
    // The view is twice the design size, yet the point is not doubled; y alone is turned over, 320
    // - 280 = 40.
    EXPECT_EQ(TouchDriver::toView({400, 280}), Point(400, 40)) << "view points are design points";
    touch.tap({410, 290});
    EXPECT_EQ(receiver.senders, std::vector<Object*>{item});
    // The item ends at x 420, so this tap is 10 points outside.
    touch.tap({430, 280});
    EXPECT_EQ(receiver.senders.size(), 1u);
}
