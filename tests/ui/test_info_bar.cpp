/*
 * Checks an icon with a number beside it, and a bar that lays such entries out in a row of map
 * cells. Icon and number are two separate children of the scene, and both leave it when the last
 * shared pointer to the entry goes, so the tests read ownership from the scene's child count. The
 * bar holds a share of each entry and sets its cell from the widths of those before it.
 */
#include "UiTest.h"
#include "engine/AtlasLabel.h"
#include "ui/CInfoBar.h"
#include "ui/CInfoText.h"

namespace {

class InfoTexts : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        AddFrame("life.png", 30, 30);
    }
    fund::stshared_ptr<CInfoText> Text(int width, CInfoText::DIRECTION direction = CInfoText::RIGHT) {
        return fund::stshared_ptr<CInfoText>(new CInfoText(scene, "life.png", width, direction));
    }
};

TEST_F(InfoTexts, StartsAtZeroWithTheNumberAboveTheIcon) {
    auto text = Text(3);
    eng::AtlasLabel* label = text->GetLabel();
    EXPECT_EQ(label->string(), "0");
    EXPECT_EQ(label->contentSize(), eng::Size(10, 20));
    EXPECT_TRUE(label->missingCharacters().empty());
    EXPECT_EQ(text->parent(), scene);
    EXPECT_EQ(label->zOrder(), 2);
    // Cells are 40 apart with the first icon at 20, 30, so cell 2, 7 lies at 2 * 40 + 20 = 100 and
    // 7 * 40 + 30 = 310.
    EXPECT_EQ(text->position(), eng::Point(20, 30));
    EXPECT_EQ(label->position(), eng::Point(40, 20));
}

TEST_F(InfoTexts, ValuesAreDigitsOnly) {
    auto text = Text(3);
    const struct { int value; const char* shown; } cases[] = {{1234, "1234"}, {0, "0"}, {65535, "65535"}};
    for (const auto& c : cases) {
        text->SetValue(c.value);
        EXPECT_EQ(text->GetLabel()->string(), c.shown);
    }
    // Text is taken as well as a number; the label's font must have the slash, or it would be
    // listed as missing.
    text->SetValue("35/100");
    EXPECT_EQ(text->GetLabel()->string(), "35/100");
    EXPECT_TRUE(text->GetLabel()->missingCharacters().empty());
}

TEST_F(InfoTexts, TheNumberStandsByDirection) {
    // RIGHT shifts the number by 20, -10 from the icon and UP by 0, 20; the value 7 is neither and
    // leaves it on the icon's own point.
    const struct { int direction; eng::Point number; } cases[] = {
        {CInfoText::RIGHT, {120, 300}}, {CInfoText::UP, {100, 330}}, {7, {100, 310}}};
    for (const auto& c : cases) {
        auto text = Text(1, static_cast<CInfoText::DIRECTION>(c.direction));
        text->SetMapPos({2, 7});
        EXPECT_EQ(text->position(), eng::Point(100, 310));
        EXPECT_EQ(text->GetLabel()->position(), c.number) << c.direction;
        EXPECT_EQ(text->GetMapPos().x, 2);
    }
}

TEST_F(InfoTexts, LastOwnerTakesIconAndNumberOffTheParent) {
    auto text = Text(1);
    text->SetZOrder(5);
    EXPECT_EQ(text->zOrder(), 5);
    // The number is no child of the icon, so the icon's new order does not touch it.
    EXPECT_EQ(text->GetLabel()->zOrder(), 2);
    auto copy = text;
    text = fund::stshared_ptr<CInfoText>();
    // The copy still holds the entry, so icon and number both stay until it is emptied too.
    EXPECT_EQ(scene->childCount(), 2u);
    copy = fund::stshared_ptr<CInfoText>();
    EXPECT_EQ(scene->childCount(), 0u);
}

TEST_F(InfoTexts, BarLaysEntriesOutByTheirWidths) {
    CInfoBar bar(1);
    bar.SetMapPos({0, 7});
    auto a = Text(3), b = Text(3), c = Text(2);
    EXPECT_EQ(bar.AddItem(a), 1);
    EXPECT_EQ(bar.AddItem(b), 2);
    EXPECT_EQ(bar.AddItem(c), 3);
    EXPECT_EQ(a->GetMapPos().x, 0);
    EXPECT_EQ(b->GetMapPos().x, 3);
    // The third entry starts after the first two, at 3 + 3 = 6, and its own 2 make the total 8.
    EXPECT_EQ(c->GetMapPos().x, 6);
    EXPECT_EQ(c->GetMapPos().y, 7);
    EXPECT_EQ(c->zOrder(), 1);
    EXPECT_EQ(bar.GetTotalWidth(), 8);
}

TEST_F(InfoTexts, MovingABarMovesItsEntriesAlong) {
    CInfoBar bar(1);
    auto a = Text(3), b = Text(2);
    bar.AddItem(a);
    bar.AddItem(b);
    a->SetMapPos({9, 9});  // a bar at its own cell changes nothing
    // The bar starts at 0, 0, so this call leaves the entry's own 9 alone; the next one is a real
    // move and lays both out again.
    bar.SetMapPos({0, 0});
    EXPECT_EQ(a->GetMapPos().x, 9);
    bar.SetMapPos({1, 7});
    EXPECT_EQ(a->GetMapPos().x, 1);
    EXPECT_EQ(b->GetMapPos().x, 4);
    EXPECT_EQ(b->GetMapPos().y, 7);
    EXPECT_EQ(bar.GetMapPos().x, 1);
}

TEST_F(InfoTexts, ClearDropsTheBarsShares) {
    CInfoBar bar(1);
    // The bar is the only owner of this entry, so Clear destroys it.
    bar.AddItem(Text(3));
    auto kept = Text(2);
    bar.AddItem(kept);
    bar.Clear();
    EXPECT_TRUE(bar.GetItems().empty());
    EXPECT_EQ(bar.GetTotalWidth(), 0);
    EXPECT_EQ(kept.use_count(), 1);
    EXPECT_EQ(scene->childCount(), 2u);  // only the kept entry's icon and number remain
}

}  // namespace
