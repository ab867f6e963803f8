// The item dialog: its size from the text, its layout, its buttons and its removal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ItemScreenTest.h"
#include "attr/Item.h"
#include "engine/ColorLayer.h"
#include "engine/Scene.h"
#include "engine/TextLabel.h"
#include "engine/TextMetrics.h"
#include "screens/CItemInfoDialog.h"
#include "screens/CItemInfoDialogCallBack.h"
#include "ui/CMenuItemFrame.h"

namespace {

// Ten pixels a character, twenty a line.
struct FixedMetrics : eng::TextMetrics {
    // Fixed sizes make the expected widths plain arithmetic, independent of the fonts installed.
    float lineWidth(const std::string&, float, const std::string& line) override { return 10.0f * line.size(); }
    float lineHeight(const std::string&, float) override { return 20; }
};

// Records each button name and whether the dialog was still up when the call came, which is how
// the order of report and removal is tested. The pointer is null until Open() sets it, hence the
// check before use.
struct Clicks : CItemInfoDialogCallBack {
    void OnItemInfoClick(const std::string& name) override {
        names.push_back(name);
        shownAtClick = dialog && dialog->IsShown();
    }
    std::vector<std::string> names;
    CItemInfoDialog* dialog = nullptr;
    bool shownAtClick = false;
};

class ItemDialog : public ItemScreenTest {
protected:
    void SetUp() override {
        ItemScreenTest::SetUp();
        // Has to be in place before a dialog is built, since the panel takes its size from the
        // measured text.
        eng::TextMetrics::setShared(&metrics);
        scene = eng::Scene::create();
        eng::Director::shared().runWithScene(scene);
        Step();
        item.name = "Short";
        item.buy_gold = 40;
        item.buy_jewel = 15;
    }
    // A null second name gives a dialog with one button. The caller owns the dialog and can delete
    // it at a chosen moment; the recorder follows the one opened last.
    std::unique_ptr<CItemInfoDialog> Open(const char* second = "cancel") {
        auto dialog = std::make_unique<CItemInfoDialog>(clicks, scene, item, "buy", second);
        clicks.dialog = dialog.get();
        return dialog;
    }

    FixedMetrics metrics;
    eng::Scene* scene = nullptr;
    Item item;
    Clicks clicks;
};

TEST_F(ItemDialog, AShortTextGetsTheLeastWidthCentredWithATwoPixelFrame) {
    auto dialog = Open();
    const eng::Size text = dialog->GetTextLabel()->contentSize();
    // Guards the case itself: with the 6 pixels of margin the text must stay below 260, or the
    // width check would not be testing the minimum.
    ASSERT_LT(text.width + 6, 260);
    EXPECT_EQ(dialog->GetWidth(), 260);
    EXPECT_EQ(dialog->GetHeight(), static_cast<int>(text.height) + 66);
    const int w = dialog->GetWidth(), h = dialog->GetHeight();
    // The screen centre is (240, 160). A width of 260 puts the panel's left edge at 240 - 130 =
    // 110; the border starts at 108 and is 264 wide. The halves are integer divisions, so an odd
    // size is rounded down.
    EXPECT_EQ(dialog->GetPanel()->position(), eng::Point(240.0f - w / 2, 160.0f - h / 2));
    EXPECT_EQ(dialog->GetPanel()->contentSize(), eng::Size(w, h));
    EXPECT_EQ(dialog->GetBorder()->position(), eng::Point(240.0f - w / 2 - 2, 160.0f - h / 2 - 2));
    EXPECT_EQ(dialog->GetBorder()->contentSize(), eng::Size(w + 4, h + 4));
    EXPECT_EQ(dialog->GetPanel()->zOrder(), 1000);
    // The item also costs 40 gold, which the label leaves out.
    EXPECT_EQ(dialog->GetPriceLabel()->string(), "15") << "the jewel price only";
    EXPECT_EQ(dialog->GetPriceLabel()->position(), eng::Point(w * 0.5f + 15, h - 32.0f));
    EXPECT_EQ(dialog->GetJewelIcon()->position(), eng::Point(w * 0.5f - 15, h - 32.0f));
}

TEST_F(ItemDialog, AWideTextWidensThePanelAndButtonsShareTheBottom) {
    // The name is the longest line: 30 characters of 10 pixels plus the margin of 6 give 306,
    // above the minimum of 260.
    item.name = std::string(30, 'W');  // 300 pixels
    auto dialog = Open();
    EXPECT_EQ(dialog->GetWidth(), 306);
    const float w = 306;
    // Two buttons sit at a quarter and three quarters of the width, 76.5 and 229.5 here; a single
    // one sits in the middle at 153.
    EXPECT_EQ(dialog->GetButton1()->worldPosition(), dialog->GetPanel()->convertToWorldSpace({w * 0.25f, 25}));
    EXPECT_EQ(dialog->GetButton2()->worldPosition(), dialog->GetPanel()->convertToWorldSpace({w * 0.75f, 25}));
    auto single = Open(nullptr);
    EXPECT_EQ(single->GetButton2(), nullptr);
    EXPECT_EQ(single->GetButton1()->worldPosition(), single->GetPanel()->convertToWorldSpace({w * 0.5f, 25}));
}

TEST_F(ItemDialog, AButtonReportsItsNameBeforeTheDialogGoes) {
    auto dialog = Open();
    // Counted with the dialog up. Panel and border are separate children of the scene, so closing
    // takes away two.
    const size_t children = scene->childCount();
    TapNode(dialog->GetButton2());
    EXPECT_EQ(clicks.names, (std::vector<std::string>{"cancel"}));
    // The callback must still find the dialog shown, so hiding has to come after the report.
    EXPECT_TRUE(clicks.shownAtClick);
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(scene->childCount(), children - 2);
    dialog.reset();  // already hidden: nothing more is removed
    EXPECT_EQ(scene->childCount(), children - 2);
}

TEST_F(ItemDialog, DeletingAShownDialogTakesItOff) {
    const size_t before = scene->childCount();
    auto dialog = Open();
    EXPECT_EQ(scene->childCount(), before + 2);
    dialog.reset();
    EXPECT_EQ(scene->childCount(), before);
    // Deleting is not an answer: the nodes go, but no button name is reported.
    EXPECT_TRUE(clicks.names.empty());
}

}  // namespace
