#include <climits>
#include <memory>

#include "UiTest.h"
#include "engine/Sprite.h"
#include "ui/CHp.h"

namespace {

class HpBar : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The rectangle starts at 8, 16 rather than 0, 0, so a shrunken bar that lost its place on
        // the sheet would show.
        AddFrame("hp.png", 40, 6, 8, 16);
        enemy = eng::Sprite::create();
        enemy->setContentSize({30, 50});
        enemy->setPosition(200, 100);
        scene->addChild(enemy);
    }
    std::unique_ptr<CHp> Bar(int hp, int regen = 0, eng::Point offset = {0, 25}) {
        return std::make_unique<CHp>(scene, enemy, offset, hp, regen);
    }
    // The visible bar's left end in the scene.
    static float LeftEnd(const CHp& bar) {
        const eng::Sprite* s = bar.GetSprite();
        // The anchor moves as the width shrinks, so the position alone does not tell where the bar
        // begins.
        return s->position().x - s->anchorPoint().x * s->contentSize().width;
    }

    eng::Sprite* enemy = nullptr;
};

TEST_F(HpBar, FollowsItsTargetCentreWhateverTheTargetsAnchor) {
    enemy->setAnchorPoint({0, 0});  // the target's centre is now 15, 25 right of and above its position
    auto bar = Bar(100);
    // The sprite's position stays at the target's position plus the offset, and the shift to the
    // target's centre goes into the anchor: 0.5 - 15/40 = 0.125 across.
    EXPECT_FLOAT_EQ(bar->GetSprite()->anchorPoint().x, 0.5f + -15.0f / 40);
    EXPECT_FLOAT_EQ(bar->GetSprite()->anchorPoint().y, 0.5f + -25.0f / 6);
    Step(2);
    EXPECT_EQ(bar->GetSprite()->position(), eng::Point(200, 125));
    enemy->setPosition(260, 90);
    Step(1);
    EXPECT_EQ(bar->GetSprite()->position(), eng::Point(260, 115));
    // The bar's centre sits on the target's centre plus the offset.
    const eng::Sprite* s = bar->GetSprite();
    EXPECT_FLOAT_EQ(s->position().x + (0.5f - s->anchorPoint().x) * 40, 260 + 15);
    EXPECT_FLOAT_EQ(s->position().y + (0.5f - s->anchorPoint().y) * 6, 115 + 25);
}

TEST_F(HpBar, ShrinksFromTheRightKeepingItsLeftEnd) {
    auto bar = Bar(200);
    Step(2);
    const float left = LeftEnd(*bar);
    EXPECT_EQ(bar->Hurt(100), 100);
    EXPECT_EQ(bar->GetSprite()->textureRect(), eng::Rect(8, 16, 20, 6));
    // Half the points leave 20 of 40 wide. The left end was 0.5 * 40 = 20 left of the position; at
    // width 20 that takes an anchor of 1.
    EXPECT_FLOAT_EQ(bar->GetSprite()->anchorPoint().x, 1.0f);
    EXPECT_FLOAT_EQ(LeftEnd(*bar), left);
    // 150 is more than the 100 points left, so the result stops at 0 and the bar is hidden.
    EXPECT_EQ(bar->Hurt(150), 0);
    EXPECT_EQ(bar->GetHp(), 0);
    EXPECT_FALSE(bar->GetSprite()->isVisible());
    EXPECT_EQ(bar->GetSprite()->textureRect().size.width, 0);
}

TEST_F(HpBar, RegeneratesWholePointsAndCarriesFractions) {
    auto bar = Bar(200, 50);  // 1 point a second
    bar->Hurt(10);
    bar->Heal(0.6f);
    EXPECT_EQ(bar->GetHp(), 190);
    bar->Heal(0.6f);  // 1.2 carried: one point, 0.2 left
    EXPECT_EQ(bar->GetHp(), 191);
    // 0.2 + 0.9 = 1.1 gives one more point; without the carry it would stay at 191.
    bar->Heal(0.9f);
    EXPECT_EQ(bar->GetHp(), 192);
    bar->Heal(100);  // never above max
    EXPECT_EQ(bar->GetHp(), 200);
    EXPECT_EQ(bar->GetSprite()->textureRect().size.width, 40);
}

TEST_F(HpBar, HealAtFullDropsTheCarriedFraction) {
    auto bar = Bar(200, 50);
    bar->Hurt(1);
    bar->Heal(1.5f);  // back to full, 0.5 carried
    ASSERT_EQ(bar->GetHp(), 200);
    bar->Heal(0.1f);  // at full: the fraction is dropped
    bar->Hurt(1);
    // Had the 0.5 been kept, 0.5 + 0.6 would give a point and bring the bar back to 200.
    bar->Heal(0.6f);  // 0.6 alone is no whole point
    EXPECT_EQ(bar->GetHp(), 199);
}

TEST_F(HpBar, WithoutRegenHealChangesNothing) {
    auto bar = Bar(200, 0);
    bar->Hurt(50);
    bar->Heal(1000);
    EXPECT_EQ(bar->GetHp(), 150);
}

// Hits and healing of the int range's extremes stay within it: a negative damage as large as an int
// holds, or a regeneration whose share of a second exceeds the int range, saturate.
TEST_F(HpBar, ExtremeHitsAndHealingStayInTheIntRange) {
    auto bar = Bar(INT_MAX, INT_MAX);
    EXPECT_EQ(bar->Hurt(INT_MIN), INT_MAX);
    EXPECT_EQ(bar->Hurt(INT_MAX), 0);
    bar->Heal(1e30f);
    EXPECT_EQ(bar->GetHp(), INT_MAX);
    EXPECT_EQ(bar->Hurt(INT_MAX - 1), 1);
    bar->Heal(1000);
    EXPECT_EQ(bar->GetHp(), INT_MAX);
}

TEST_F(HpBar, DestructionTakesThePictureOffItsParent) {
    auto bar = Bar(10);
    eng::Sprite* picture = bar->GetSprite();
    ASSERT_EQ(picture->parent(), scene);
    bar.reset();
    // The picture may already be freed, so its pointer is only compared, not followed.
    for (eng::Node* child : scene->children()) EXPECT_NE(child, picture);
}

TEST_F(HpBar, SetZOrderReordersThePicture) {
    auto bar = Bar(10);
    bar->SetZOrder(7);
    EXPECT_EQ(bar->GetSprite()->zOrder(), 7);
}

}  // namespace
