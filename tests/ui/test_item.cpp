/*
 * Checks a picture that stands on a grid cell and steps through numbered frames. The fixture
 * registers three 40 by 40 frames under a fresh name, and the tests compare the frame on the
 * sprite with the item's index, its cell and its hold on the parent node.
 */
#include <memory>

#include "UiTest.h"
#include "engine/Sprite.h"
#include "ui/CItem.h"

namespace {

class GridItem : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        name = FreshName("griditem");
        // File names count from 1 and states from 0, so state 0 shows the frame whose name ends in
        // 1.
        for (int i = 0; i < 3; ++i) frames[i] = AddFrame(name + std::to_string(i + 1) + ".png", 40, 40);
    }
    eng::SpriteFrame* Shown(const CItem& item) const { return item.GetSprite()->displayFrame(); }

    std::string name;
    eng::SpriteFrame* frames[3] = {};
};

TEST_F(GridItem, StandsOnCellZeroOfItsFatherShowingStateZero) {
    auto item = std::make_unique<CItem>(scene, name.c_str(), 2);
    EXPECT_EQ(item->GetSprite()->parent(), scene);
    EXPECT_EQ(item->GetSprite()->zOrder(), 0);
    EXPECT_EQ(item->GetSprite()->position(), eng::Point(20, 20));
    EXPECT_EQ(item->GetIndex(), 0);
    EXPECT_EQ(Shown(*item), frames[0]);
    item->SetMapPos({11, 7});
    // The sprite stands on the middle of a 40-pixel cell: 11 * 40 + 20 = 460 and 7 * 40 + 20 =
    // 300.
    EXPECT_EQ(item->GetSprite()->position(), eng::Point(460, 300));
    EXPECT_EQ(item->GetMapPos().x, 11);
    item->setPosition({5, 6});  // the cell stays
    EXPECT_EQ(item->GetSprite()->position(), eng::Point(5, 6));
    EXPECT_EQ(item->GetMapPos().y, 7);
}

TEST_F(GridItem, NextCyclesThroughItsOwnStatesOnly) {
    // A third frame exists, but the item was given two states, so Next must wrap from 1 to 0.
    CItem item(scene, name.c_str(), 2);
    EXPECT_EQ(item.Next(), 1);
    EXPECT_EQ(Shown(item), frames[1]);
    EXPECT_EQ(item.Next(), 0);
    EXPECT_EQ(Shown(item), frames[0]);
    EXPECT_EQ(item.Next(), 1);
}

TEST_F(GridItem, SetIndexIgnoresStatesOutsideTheRange) {
    CItem item(scene, name.c_str(), 3);
    ASSERT_TRUE(item.SetIndex(2));
    EXPECT_EQ(Shown(item), frames[2]);
    for (int bad : {-1, 3}) {
        EXPECT_FALSE(item.SetIndex(bad));
        EXPECT_EQ(item.GetIndex(), 2);
        EXPECT_EQ(Shown(item), frames[2]);
    }
    item.GetSprite()->setDisplayFrame(frames[0]);  // the current index is not redrawn
    EXPECT_TRUE(item.SetIndex(2));
    EXPECT_EQ(Shown(item), frames[0]);
}

TEST_F(GridItem, HoldsItsFatherAndLeavesItWhenDestroyed) {
    eng::Node* father = eng::Node::create();
    scene->addChild(father);
    // Counted after addChild, so the scene's own reference is already included.
    const int before = father->refCount();
    auto item = std::make_unique<CItem>(father, name.c_str(), 3);
    EXPECT_EQ(father->refCount(), before + 1);
    item->SetZOrder(4);
    EXPECT_EQ(item->GetSprite()->zOrder(), 4);
    item.reset();
    EXPECT_EQ(father->refCount(), before);
    EXPECT_EQ(father->childCount(), 0u);
}

TEST_F(GridItem, ANameWithoutFramesGivesAnEmptyPictureNotACrash) {
    CItem item(scene, FreshName("missing").c_str(), 2);
    EXPECT_EQ(Shown(item), nullptr);
    EXPECT_EQ(item.Next(), 1);
    EXPECT_EQ(Shown(item), nullptr);
}

}  // namespace
