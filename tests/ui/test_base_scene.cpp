/*
 * Drives a scene through its close button and the back key, and checks that OnClose runs once
 * however the two are mixed, that buttons and pictures land where asked, and that destruction
 * takes the scene out of the touch and key dispatchers. The fixture adds the frames before it
 * makes the screen, and runs a frame after the scene change before a test sends input.
 */
#include <string>

#include "UiTest.h"
#include "engine/KeyDispatcher.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"
#include "engine/TouchDriver.h"
#include "ui/CBaseScene.h"
#include "ui/CMenuItemFrame.h"

namespace {

// An item screen that counts its closes.
class Screen : public CBaseScene {
public:
    // The results go to variables outside the screen, so they can still be read once the screen is
    // gone.
    Screen(int* closes, bool* destroyed) : CBaseScene(nullptr), m_closes(closes), m_destroyed(destroyed) {}
    ~Screen() override { *m_destroyed = true; }
    void OnClose() override { ++*m_closes; }
    void Other(eng::Object*) { ++others; }
    int others = 0;

private:
    int* m_closes;
    bool* m_destroyed;
};

class ItemScene : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        AddFrame("close1.png", 30, 30);
        AddFrame("shop1.png", 60, 30);
        AddFrame("back.png", 50, 50);
        screen = eng::autoreleased(new Screen(&closes, &destroyed));
        eng::Director::shared().replaceScene(screen);
        Step(1);
    }
    // The point is the close button's position, which the layout test below checks; moving the
    // button means changing both.
    void TapClose() { eng::TouchDriver().tap({20, 295}); }
    bool Back() { return eng::KeyDispatcher::shared().keyDown(eng::KeyBack); }

    int closes = 0;
    bool destroyed = false;
    Screen* screen = nullptr;
};

TEST_F(ItemScene, TwoTapsOnCloseGiveOneClickAndOneClose) {
    TapClose();
    TapClose();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Effects("click.wav"), 1);
    EXPECT_TRUE(Back());  // after a close the back key is still taken, and does nothing
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Effects("click.wav"), 1);
}

TEST_F(ItemScene, BackKeyClosesOnceWithoutAClick) {
    EXPECT_TRUE(Back());
    EXPECT_TRUE(Back());
    // The close has already begun, so this tap gives neither a second close nor a click.
    TapClose();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Effects("click.wav"), 0);
    EXPECT_TRUE(screen->IsClosing());
}

TEST_F(ItemScene, MenuKeyIsNotHandled) {
    EXPECT_FALSE(eng::KeyDispatcher::shared().keyDown(eng::KeyMenu));
    EXPECT_EQ(closes, 0);
}

TEST_F(ItemScene, CloseButtonStandsInTheUpperLeftOfTheMenu) {
    eng::Menu* menu = screen->GetMenu();
    ASSERT_EQ(menu->parent(), screen);
    EXPECT_EQ(menu->zOrder(), 1);
    EXPECT_EQ(menu->position(), eng::Point(0, 0));
    ASSERT_EQ(menu->childCount(), 1u);
    EXPECT_EQ(menu->children()[0]->position(), eng::Point(20, 295));
    EXPECT_EQ(eng::TouchDispatcher::shared().priorityOf(screen), 0);
}

TEST_F(ItemScene, AddedButtonsAndPicturesGoWhereAsked) {
    CMenuItemFrame* shop = screen->AddMenuItem("shop", screen, &Screen::Other, {300, 40}, 3);
    EXPECT_EQ(shop->parent(), screen->GetMenu());
    EXPECT_EQ(shop->position(), eng::Point(300, 40));
    eng::TouchDriver().tap({300, 40});
    EXPECT_EQ(screen->others, 1);
    EXPECT_EQ(closes, 0);
    // A null parent puts the picture on the scene itself; a name without a frame gives null, not
    // an empty sprite.
    eng::Sprite* onScene = screen->AddSprite("back", {240, 160}, nullptr);
    EXPECT_EQ(onScene->parent(), screen);
    EXPECT_EQ(onScene->position(), eng::Point(240, 160));
    eng::Node* holder = eng::Node::create();
    screen->addChild(holder);
    EXPECT_EQ(screen->AddSprite("back", {1, 2}, holder)->parent(), holder);
    EXPECT_EQ(screen->AddSprite("nothing", {1, 2}, nullptr), nullptr);
}

TEST_F(ItemScene, DestructionLeavesBothDispatchers) {
    // Both base pointers are taken while the screen lives, since converting a pointer to a
    // destroyed object is not allowed; afterwards they serve only as addresses to look up.
    const eng::TouchDelegate* asTouch = screen;
    const eng::KeyDelegate* asKey = screen;
    eng::Director::shared().replaceScene(eng::Scene::create());
    Step(2);
    ASSERT_TRUE(destroyed);
    EXPECT_FALSE(eng::TouchDispatcher::shared().hasDelegate(asTouch));
    EXPECT_FALSE(eng::KeyDispatcher::shared().hasDelegate(asKey));
}

}  // namespace
