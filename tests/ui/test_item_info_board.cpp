/*
 * Checks the board that describes an item and shows its two prices. The fixture installs fixed
 * text metrics and the two icon frames before each test, so expected sizes are plain arithmetic on
 * the number of characters and lines. From there the tests follow the layout: text size gives
 * panel size, panel size gives the border and the offsets of the price row, and the position given
 * to the board moves panel and border together.
 */
#include <memory>
#include <string>

#include "UiTest.h"
#include "attr/Item.h"
#include "engine/ColorLayer.h"
#include "engine/Sprite.h"
#include "engine/TextLabel.h"
#include "engine/TextMetrics.h"
#include "ui/CItemInfoBoard.h"

namespace {

// Every character 5 pixels wide, every line 13 pixels high, so sizes follow from the text.
struct FixedMetrics : eng::TextMetrics {
    // Font name and size are ignored, so a line of 19 characters is 95 wide in whatever font the
    // label asks for.
    float lineWidth(const std::string&, float, const std::string& line) override { return 5.0f * line.size(); }
    float lineHeight(const std::string&, float) override { return 13.0f; }
};

class ItemInfoBoard : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The shared pointer refers to a member of this fixture, so TearDown has to clear it
        // before the fixture is destroyed.
        eng::TextMetrics::setShared(&metrics);
        AddFrame("bag_s.png", 16, 16);
        AddFrame("jewel_s.png", 16, 16);
    }
    void TearDown() override {
        eng::TextMetrics::setShared(nullptr);
        UiTest::TearDown();
    }
    // An item without attributes named by n characters: its description has three lines.
    static Item Named(std::size_t n) {
        Item item;
        item.name = std::string(n, 'a');
        return item;
    }
    FixedMetrics metrics;
};

TEST_F(ItemInfoBoard, SizeIsTheTextsPlusSixAtLeastAHundredWide) {
    struct Case {
        std::size_t chars;
        int width;
    } cases[] = {{1, 100}, {18, 100}, {19, 101}, {20, 106}, {40, 206}};
    // The width is 5 per character plus 6, but at least 100: 18 characters give 96 and are raised
    // to 100, while 19 give 101 and are the first to pass the floor.
    for (const Case& c : cases) {
        CItemInfoBoard board(scene, Named(c.chars));
        EXPECT_EQ(board.GetWidth(), c.width) << c.chars;
        EXPECT_EQ(board.GetHeight(), 3 * 13 + 6) << c.chars;
        EXPECT_EQ(board.GetPanel()->contentSize(), eng::Size(c.width, 45));
        EXPECT_EQ(board.GetBorder()->contentSize(), eng::Size(c.width + 4, 49));
        // The text is centred on the panel whatever its width.
        EXPECT_EQ(board.GetTextLabel()->position(), eng::Point(c.width * 0.5f, 22.5f));
    }
}

TEST_F(ItemInfoBoard, DescriptionInArial11WithItsColourAndBothPrices) {
    Item item = Named(4);
    item.physical = Unit(10, 0);
    item.range = Unit(1, 0);
    item.buy_gold = 0;
    item.buy_jewel = 0;
    CItemInfoBoard board(scene, item);
    TextColour colour;
    // GetDescribe also writes its colour through the reference, so colour holds a meaningful value
    // only after this line.
    EXPECT_EQ(board.GetText(), item.GetDescribe(colour));
    EXPECT_EQ(colour, TextColours::Green);
    EXPECT_EQ(board.GetColour(), TextColours::Green);
    eng::TextLabel* text = board.GetTextLabel();
    EXPECT_EQ(text->string(), board.GetText());
    EXPECT_EQ(text->fontName(), "Arial");
    EXPECT_EQ(text->fontSize(), 11);
    EXPECT_EQ(text->color(), eng::Color3(0, 255, 0));
    EXPECT_EQ(board.GetPanel()->fillColor(), eng::Color4(64, 32, 0, 196));
    EXPECT_EQ(board.GetBorder()->fillColor(), eng::Color4(255, 255, 255, 196));
    for (eng::TextLabel* price : {board.GetGoldLabel(), board.GetJewelLabel()}) {
        EXPECT_EQ(price->string(), "0");
        EXPECT_EQ(price->fontName(), "Arial");
        EXPECT_EQ(price->fontSize(), 11);
        // Prices are placed by their lower-left corner, so a longer number grows to the right and
        // does not shift its start.
        EXPECT_EQ(price->anchorPoint(), eng::Point(0, 0));
    }
    ASSERT_NE(board.GetGoldIcon(), nullptr);
    EXPECT_NE(board.GetGoldIcon()->displayFrame(), nullptr);
    // The text, the two icons and the two prices stand on the panel in that order.
    const auto& pieces = board.GetPanel()->children();
    ASSERT_EQ(pieces.size(), 5u);
    EXPECT_EQ(pieces[0], text);
    EXPECT_EQ(pieces[1], board.GetGoldIcon());
    EXPECT_EQ(pieces[2], board.GetJewelIcon());
    EXPECT_EQ(pieces[3], board.GetGoldLabel());
    EXPECT_EQ(pieces[4], board.GetJewelLabel());
}

TEST_F(ItemInfoBoard, OddSizesSitHalfAPixelRightAndUpAndMovingKeepsThePriceRow) {
    Item item = Named(19);  // 101 x 45
    item.buy_gold = 120;
    item.buy_jewel = 3;
    CItemInfoBoard board(scene, item);
    board.setPosition({200, 160});
    // Half of 101 by 45 is 50.5 by 22.5, which would put the corner at (149.5, 137.5). The board
    // subtracts the whole numbers 50 and 22 instead.
    EXPECT_EQ(board.GetPanel()->position(), eng::Point(150, 138));  // spans 150..251 and 138..183
    EXPECT_EQ(board.GetBorder()->position(), eng::Point(148, 136));
    EXPECT_EQ(board.GetGoldLabel()->string(), "120");
    EXPECT_EQ(board.GetJewelLabel()->string(), "3");
    // The fractional point shows that only the half size is rounded: 31.5 becomes -18.5, not a
    // whole number. Returning to the first point shows that repeated moves add up no error.
    for (const eng::Point& p : {eng::Point(200, 160), eng::Point(31.5f, 290), eng::Point(200, 160)}) {
        board.setPosition(p);
        EXPECT_EQ(board.GetPanel()->position(), eng::Point(p.x - 50, p.y - 22));
        EXPECT_EQ(board.GetBorder()->position(), eng::Point(p.x - 52, p.y - 24));
        // Positions in the price row are relative to the panel, from its middle at 50.5 and its
        // top at 45, so they stay the same for each p.
        EXPECT_EQ(board.GetGoldIcon()->position(), eng::Point(50.5f - 27, 45 - 23));
        EXPECT_EQ(board.GetJewelIcon()->position(), eng::Point(50.5f + 18, 45 - 23));
        EXPECT_EQ(board.GetGoldLabel()->position(), eng::Point(50.5f - 17, 45 - 31));
        EXPECT_EQ(board.GetJewelLabel()->position(), eng::Point(50.5f + 28, 45 - 31));
    }
}

TEST_F(ItemInfoBoard, LayersStandOverTheParentsOtherChildrenAndLeaveItAsItWas) {
    eng::Node* below = eng::Node::create();
    // One below the board's order of 1000, so this node must stay first among the children.
    scene->addChild(below, 999);
    auto board = std::make_unique<CItemInfoBoard>(scene, Named(3));
    ASSERT_EQ(scene->childCount(), 3u);
    EXPECT_EQ(scene->children()[0], below);
    EXPECT_EQ(scene->children()[1], board->GetBorder());  // the panel is drawn over its border
    EXPECT_EQ(scene->children()[2], board->GetPanel());
    EXPECT_EQ(board->GetBorder()->zOrder(), 1000);
    EXPECT_EQ(board->GetPanel()->zOrder(), 1000);
    EXPECT_EQ(board->GetBorder()->position(), eng::Point(0, 0));  // unplaced until setPosition
    // This reference keeps the panel alive after the board is gone, so its child count can still
    // be read below.
    eng::Ref<eng::ColorLayer> panel(board->GetPanel());
    board.reset();
    ASSERT_EQ(scene->childCount(), 1u);
    EXPECT_EQ(scene->children()[0], below);
    EXPECT_EQ(panel->childCount(), 0u);
}

TEST_F(ItemInfoBoard, MissingPriceFramesLeaveEmptyIcons) {
    // Drops the icon frames that SetUp added. The icons must still be created, only without a
    // picture, so the panel keeps its five children.
    eng::SpriteFrameCache::shared().clear();
    CItemInfoBoard board(scene, Named(3));
    board.setPosition({240, 160});
    ASSERT_NE(board.GetGoldIcon(), nullptr);
    EXPECT_EQ(board.GetGoldIcon()->displayFrame(), nullptr);
    EXPECT_EQ(board.GetPanel()->childCount(), 5u);
}

}  // namespace
