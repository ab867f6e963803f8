/*
 * Checks a menu item whose pictures come from numbered sprite frames. Each test registers just the
 * frames it needs, builds an item through the fixture's Make and looks at the pictures, the label
 * or the rectangle that result. Tap and animation tests also put the item in a menu on the scene,
 * so that touches and time steps can reach it.
 */
#include "UiTest.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/TextLabel.h"
#include "engine/TouchDriver.h"
#include "ui/CMenuItemFrame.h"

namespace {

// A menu target that counts its taps.
class Taps : public eng::Object {
public:
    void OnTap(eng::Object* sender) {
        ++count;
        // Keeps the bare pointer for comparison and takes no reference to the sender.
        last = sender;
    }
    int count = 0;
    eng::Object* last = nullptr;
};

class FramedItem : public UiTest {
protected:
    CMenuItemFrame* Make(const char* name, int states = 3) {
        return CMenuItemFrame::itemFromNormalFrame(name, &taps, &Taps::OnTap, states);
    }
    Taps taps;
};

TEST_F(FramedItem, TakesUpToThreeNumberedFrames) {
    eng::SpriteFrame* f[4];
    for (int i = 0; i < 4; ++i) f[i] = AddFrame("btn" + std::to_string(i + 1) + ".png", 60, 30);
    // Five states are asked for and four frames exist, yet only three pictures may result.
    CMenuItemFrame* item = Make("btn", 5);
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(item->GetPicture(i), nullptr);
        EXPECT_EQ(item->GetPicture(i)->displayFrame(), f[i]);
    }
    EXPECT_EQ(item->childCount(), 3u);  // the fourth frame is never looked up
    EXPECT_EQ(item->GetSprite(), item->normalImage());
    EXPECT_EQ(item->contentSize(), eng::Size(60, 30));
}

TEST_F(FramedItem, NormalFrameFallsBackToThePlainName) {
    eng::SpriteFrame* plain = AddFrame("plain.png", 40, 20);
    // There is no frame numbered 1 or 2, so the normal picture must come from the plain name, the
    // selected one stays null and the third is still found.
    AddFrame("plain3.png", 40, 20);
    CMenuItemFrame* item = Make("plain");
    ASSERT_NE(item->GetSprite(), nullptr);
    EXPECT_EQ(item->GetSprite()->displayFrame(), plain);
    EXPECT_EQ(item->GetPicture(1), nullptr);  // a missing selected frame is no fallback
    EXPECT_NE(item->GetPicture(2), nullptr);
    EXPECT_EQ(item->selectedImage(), nullptr);
}

TEST_F(FramedItem, RectIsCentredOnThePositionWithTheNormalPictureSize) {
    AddFrame("wide1.png", 60, 30, 100, 200);
    CMenuItemFrame* item = Make("wide");
    item->setPosition(100, 32);
    // The position is the centre: 100 - 60 / 2 = 70 and 32 - 30 / 2 = 17.
    EXPECT_EQ(item->GetRect(), eng::Rect(70, 17, 60, 30));
}

TEST_F(FramedItem, SetDisplayFrameShowsOnlyExistingPictures) {
    AddFrame("tri1.png", 10, 10);
    AddFrame("tri3.png", 10, 10);
    CMenuItemFrame* item = Make("tri");
    // Gives one digit for each picture slot, 1 if visible. A missing picture counts as 0, so "001"
    // means that only the third is shown.
    auto visible = [&] {
        std::string v;
        for (int i = 0; i < 3; ++i) v += item->GetPicture(i) && item->GetPicture(i)->isVisible() ? '1' : '0';
        return v;
    };
    item->SetDisplayFrame(2);
    EXPECT_EQ(visible(), "001");
    for (int ignored : {3, -1, 1}) {  // out of range, or no selected picture
        item->SetDisplayFrame(ignored);
        EXPECT_EQ(visible(), "001") << ignored;
    }
    item->SetDisplayFrame(0);
    EXPECT_EQ(visible(), "100");
}

TEST_F(FramedItem, SetTextKeepsOneCentredLabel) {
    AddFrame("label1.png", 80, 40);
    CMenuItemFrame* item = Make("label");
    item->SetText("first", "Arial", 12, {1, 2, 3});
    item->SetText("second", "Arial", 14, {4, 5, 6});
    int labels = 0;
    for (eng::Node* child : item->children())
        if (dynamic_cast<eng::TextLabel*>(child)) ++labels;
    EXPECT_EQ(labels, 1);
    // Fetched after the second SetText, because the first label may have been replaced by then.
    eng::TextLabel* label = item->GetLabel();
    EXPECT_EQ(label->string(), "second");
    EXPECT_EQ(label->fontSize(), 14);
    EXPECT_EQ(label->position(), eng::Point(40, 20));
    EXPECT_EQ(label->color(), eng::Color3(4, 5, 6));
    item->SetTextColor({7, 8, 9});
    EXPECT_EQ(label->color(), eng::Color3(7, 8, 9));
}

TEST_F(FramedItem, SetTextColorWithoutLabelDoesNothing) {
    AddFrame("bare1.png", 10, 10);
    CMenuItemFrame* item = Make("bare");
    item->SetTextColor({1, 1, 1});
    EXPECT_EQ(item->GetLabel(), nullptr);
}

TEST_F(FramedItem, ATapCallsTheSelectorWithTheItem) {
    AddFrame("go1.png", 60, 30);
    CMenuItemFrame* item = Make("go");
    eng::Menu* menu = eng::Menu::createWithItem(item);
    // With the menu at the origin, the item's position equals the screen point that is tapped
    // below.
    menu->setPosition(0, 0);
    item->setPosition(100, 100);
    scene->addChild(menu);
    eng::TouchDriver().tap({100, 100});
    EXPECT_EQ(taps.count, 1);
    EXPECT_EQ(taps.last, item);
}

TEST_F(FramedItem, SetAnimationLoopsTheNormalPicture) {
    AddFrame("anim1.png", 10, 10);
    const std::string spin = FreshName("spin");
    eng::SpriteFrame* a = AddFrame(spin + "1.png", 10, 10);
    eng::SpriteFrame* b = AddFrame(spin + "2.png", 10, 10);
    CMenuItemFrame* item = Make("anim");
    scene->addChild(eng::Menu::createWithItem(item));
    item->SetAnimation(spin.c_str(), 0.1f);
    // The first step is half a frame long, so the checks fall in mid-frame at 0.05, 0.15 and 0.25
    // s, away from the switching moments. Two frames of 0.1 s make a loop of 0.2 s, and 0.25 s is
    // back in the first one.
    Step(1, 0.05f);
    EXPECT_EQ(item->GetSprite()->displayFrame(), a);
    Step(1, 0.1f);
    EXPECT_EQ(item->GetSprite()->displayFrame(), b);
    Step(1, 0.1f);  // and round again
    EXPECT_EQ(item->GetSprite()->displayFrame(), a);
}

}  // namespace
