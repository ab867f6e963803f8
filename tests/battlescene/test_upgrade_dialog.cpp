/*
 * Drives a soldier's upgrade dialog mostly by taps at screen points, then checks its labels, its
 * buttons, the purse and the soldier's level. Each test calls Open first: it fills the gun's level
 * table, deploys the soldier and opens the dialog, and the label lookups and Press reach the
 * dialog through that soldier. Positions are written as panel points, and Screen turns them into
 * touch points. Tests change a copy of the table from Gun(), where index 0 is level 1. From level
 * 3 the path splits into 4, 5, 6 or 7, 8, 9.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SoldierFixture.h"
#include "battlescene/CSoliderProperty.h"
#include "engine/FrameShot.h"
#include "engine/Image.h"
#include "engine/TextLabel.h"
#include "support/NodeBoxes.h"
#include "support/TouchBelow.h"

namespace {

const eng::Color3 kWhite{255, 255, 255}, kGreen{0, 255, 0}, kRed{255, 0, 0};

class Dialog : public SoldierTest {
protected:
    // A soldier at `level` with its dialog open.
    CSolider::UpgradeDialog& Open(int level, int money, Levels levels = Gun()) {
        Table(Globaldef::SOLIDER_GUN) = levels;
        CGData::Instance().SetMoney(money);
        soldier = &Deploy({5, 4});
        if (level > 1) soldier->OnPropertyClick(nullptr, level);
        // Sets the purse a second time because the deploy and the level change come after the
        // first, and the dialog must open with exactly this amount.
        CGData::Instance().SetMoney(money);
        soldier->OnUpdateClick();
        return *soldier->GetUpgradeDialog();
    }
    CSolider::UpgradeDialog& Current() { return *soldier->GetUpgradeDialog(); }
    // The label with the text, or null.
    eng::TextLabel* Label(const std::string& text) {
        // The first match wins, so for a text that appears twice the order of GetLabels decides.
        // The overload with a point tells such labels apart.
        for (eng::TextLabel* label : Current().GetLabels())
            if (label->string() == text) return label;
        return nullptr;
    }
    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (eng::TextLabel* label : Current().GetLabels()) texts.push_back(label->string());
        return texts;
    }
    // The screen point of a panel point.
    eng::Point Screen(eng::Point panel) {
        // The panel is centred on (240, 160), so its lower left corner lies half its size away
        // from there. Were it 300 wide, the corner would be at x = 90 and panel x 80 would be
        // touched at 170.
        const eng::Rect rect = Current().GetPanel()->textureRect();
        return {panel.x + 240 - rect.size.width / 2, panel.y + 160 - rect.size.height / 2};
    }
    void Press(eng::Point panel) { touches.tap(Screen(panel)); }
    // The label with the text at the point, or null.
    eng::TextLabel* Label(const std::string& text, eng::Point at) {
        for (eng::TextLabel* label : Current().GetLabels())
            if (label->string() == text && label->position() == at) return label;
        return nullptr;
    }
    void ExpectLabel(const std::string& text, eng::Point at, eng::Color3 colour, bool left = true) {
        // A failed ASSERT leaves only this helper, not the calling test; it also keeps a null
        // label from being read below.
        eng::TextLabel* label = Label(text, at);
        ASSERT_NE(label, nullptr) << text << " at " << at.x << "," << at.y;
        EXPECT_EQ(label->color(), colour) << text;
        EXPECT_EQ(label->anchorPoint(), left ? eng::Point(0, 0.5f) : eng::Point(0.5f, 0.5f)) << text;
        EXPECT_EQ(label->fontSize(), 12) << text;
    }

    // Null until Open has run; Current dereferences it without a check.
    CSolider* soldier = nullptr;
};

// Panel points, not screen points. The two choices stand 50 to either side of x = 150, where a
// lone choice is placed.
const eng::Point kUpgrade{80, 28}, kClose{220, 28}, kFirst{100, 75}, kSecond{200, 75};

TEST_F(Dialog, ItComparesTheLevelWithTheNextOne) {
    auto& dialog = Open(1, 100);
    EXPECT_EQ(dialog.GetPanel()->parent(), battle);
    EXPECT_EQ(dialog.GetPanel()->position(), eng::Point(240, 160));
    EXPECT_EQ(dialog.ScreenPoint(kUpgrade), Screen(kUpgrade)) << "where a panel point shows";
    EXPECT_EQ(dialog.GetPanel()->opacity(), 196);
    ExpectLabel("DAMAGE(G)", {17, 190}, kWhite);
    // The figures column is centred on x = 105. When the two levels differ, the current figure
    // stands 16 to the left and the next one 16 to the right, here 10 at 89 and 20 at 121. A
    // figure that stays the same is shown once, at 105.
    ExpectLabel("10", {105 - 16, 190}, kWhite);
    ExpectLabel("20", {105 + 16, 190}, kGreen);
    ExpectLabel("DAMAGE(A)", {17, 175}, kWhite);
    ExpectLabel("5", {105, 175}, kWhite);
    ExpectLabel("RANGE", {17, 160}, kWhite);
    ExpectLabel("2.00", {105, 160}, kWhite);
    ExpectLabel("SPEED", {17, 145}, kWhite);
    ExpectLabel("1.00", {105, 145}, kWhite);
    ExpectLabel("gun2 (1)", {150, 230}, kWhite, false);
    ExpectLabel("FEE", {17, 130}, kWhite);
    ExpectLabel("20", {105, 130}, kWhite);
    EXPECT_TRUE(dialog.GetUpgradeButton()->isVisible());
    // The second choice button exists only where the path splits; with one next level it is null,
    // so tests must check before using it.
    EXPECT_EQ(dialog.GetChoiceButton(1), nullptr);
    EXPECT_EQ(dialog.GetMarker()->position(), eng::Point(150, 75));
}

// The panel is faded, yet nothing behind it shows: inside its rounded frame the dialog draws the
// same pixels over the map as over nothing.
TEST_F(Dialog, NothingOfTheMapShowsThroughThePanel) {
    auto& dialog = Open(1, 100);
    const eng::Rect box = WorldBox(*dialog.GetPanel());
    eng::FrameShot shot;
    const eng::Image overMap = shot.renderRunningScene();
    // Hiding the map between the two pictures is the only change, so a pixel that differs is one
    // where the map was visible.
    mapNode->setVisible(false);
    const eng::Image overNothing = shot.renderRunningScene();
    const int corner = 12, height = overMap.height();
    int inside = 0, outside = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < overMap.width(); ++x) {
            const bool differs = !(overMap.at(x, y) == overNothing.at(x, y));
            // Image rows count down from the top while scene y counts up, and the half takes the
            // middle of the pixel: in a picture 320 high, row 0 is at y = 319.5.
            const float wx = x + 0.5f, wy = height - (y + 0.5f);
            // Leaves out a 12 point border on each side, because the map may rightly show around
            // the frame's rounded corners.
            const bool inPanel = wx > box.origin.x + corner && wx < box.origin.x + box.size.width - corner &&
                                 wy > box.origin.y + corner && wy < box.origin.y + box.size.height - corner;
            (inPanel ? inside : outside) += differs;
        }
    // Without this check the next one would also pass if the map were not drawn at all.
    EXPECT_GT(outside, 1000) << "the map is drawn around the dialog";
    EXPECT_EQ(inside, 0);
}

TEST_F(Dialog, SmallerFiguresAreRedAndAirDamageCountsOnlyForFlyShooters) {
    Levels levels = Gun();
    levels[1].range = 1.5f;
    levels[1].fire = 9;
    levels[0].can_attack_fly = false;
    Open(1, 10, levels);
    ExpectLabel("2.00", {105 - 16, 160}, kWhite);
    ExpectLabel("1.50", {105 + 16, 160}, kRed);
    // The current level cannot hit flyers, so its air damage counts as 0, and the single figure at
    // 105 means that no second one is set against it.
    ExpectLabel("0", {105, 175}, kWhite);
    // The purse holds 10 and the fee is 20, so the fee turns red and the button is hidden.
    ExpectLabel("FEE", {17, 130}, kRed);
    EXPECT_FALSE(Current().GetUpgradeButton()->isVisible());
}

TEST_F(Dialog, FloatsWithinTheToleranceAreEqual) {
    Levels levels = Gun();
    levels[1].speed = 1.0f + 1e-7f;  // differs in float but prints the same
    Open(1, 100, levels);
    // Both speeds print as 1.00, and the lookup by text alone returns the first of them. It stands
    // at 89, the left place of a pair, and not at 105.
    EXPECT_EQ(Label("1.00")->position(), eng::Point(105 - 16, 145));
    EXPECT_EQ(Label("1.00")->color(), kWhite);
}

TEST_F(Dialog, AtLevelThreeBothBranchesAreOfferedEachAtItsOwnPrice) {
    auto& dialog = Open(3, 50);
    ASSERT_NE(dialog.GetChoiceButton(1), nullptr);
    EXPECT_EQ(dialog.GetChoiceButton(0)->position(), kFirst);
    EXPECT_EQ(dialog.GetChoiceButton(1)->position(), kSecond);
    EXPECT_EQ(dialog.GetMarker()->position(), kFirst);
    ExpectLabel("40", {105 + 16, 190}, kGreen);
    // The first branch is chosen to begin with and costs 100, more than the 50 in the purse.
    ExpectLabel("100", {105, 130}, kRed);
    EXPECT_FALSE(dialog.GetUpgradeButton()->isVisible());
    Press(kSecond);
    EXPECT_EQ(dialog.GetChoice(), 1);
    EXPECT_EQ(dialog.GetMarker()->position(), kSecond);
    // The choice replaces the figures of level 4 with those of level 7: damage 70 instead of 40,
    // and a fee of 40, which the purse can pay.
    ExpectLabel("70", {105 + 16, 190}, kGreen);
    ExpectLabel("gun7 (3)", {150, 230}, kWhite, false);
    ExpectLabel("40", {105, 130}, kWhite);
    EXPECT_TRUE(dialog.GetUpgradeButton()->isVisible());
    // Pays 50 - 40 = 10. The same dialog object stays open and now compares level 7 with level 8,
    // whose fee of 80 is out of reach again.
    Press(kUpgrade);
    EXPECT_EQ(soldier->GetLevel(), 7);
    EXPECT_EQ(CGData::Instance().GetMoney(), 10);
    EXPECT_EQ(dialog.GetLevel(), 7);
    EXPECT_EQ(dialog.GetChoiceButton(1), nullptr);
    EXPECT_EQ(dialog.GetMarker()->position(), eng::Point(150, 75));
    ExpectLabel("gun8 (4)", {150, 230}, kWhite, false);
    ExpectLabel("80", {105, 130}, kRed);
    EXPECT_FALSE(dialog.GetUpgradeButton()->isVisible());
}

TEST_F(Dialog, UpgradingAlongTheFirstBranchPaysEachLevelsPrice) {
    auto& dialog = Open(2, 1000);
    // No choice is pressed at level 3, so the branch chosen from the start leads on to level 4.
    for (int expected : {3, 4, 5, 6}) {
        Press(kUpgrade);
        EXPECT_EQ(soldier->GetLevel(), expected);
    }
    EXPECT_EQ(CGData::Instance().GetMoney(), 1000 - 30 - 100 - 50 - 60);
    EXPECT_FALSE(dialog.GetUpgradeButton()->isVisible());
    EXPECT_EQ(Label("FEE"), nullptr);
    ExpectLabel("gun6 (6)", {150, 230}, kWhite, false);
    Press(kUpgrade);  // a hidden button does nothing
    EXPECT_EQ(soldier->GetLevel(), 6);
}

TEST_F(Dialog, OnAFinalLevelEveryRowIsWhiteAndNothingIsOffered) {
    Levels levels = Gun();
    // Index 8 is level 9. The burn row below shows 17 because 2.5 times 7 is 17.5 and the fraction
    // is dropped; 30 is the percentage.
    levels[8].bonus.poison = Poison(30, 2.5f, 7);
    Open(9, 1000, levels);
    EXPECT_EQ(Label("FEE"), nullptr);
    EXPECT_FALSE(Current().GetUpgradeButton()->isVisible());
    EXPECT_EQ(Current().GetChoiceButton(0)->position(), eng::Point(150, 75));
    for (eng::TextLabel* label : Current().GetLabels()) EXPECT_EQ(label->color(), kWhite) << label->string();
    ExpectLabel("gun9 (6)", {150, 230}, kWhite, false);
    ExpectLabel("BURN 17 30%", {155, 190}, kWhite);
}

TEST_F(Dialog, ExtraRowsComeInOrderColouredByTheirFigures) {
    Levels levels = Gun();
    levels[0].critical = 20;
    levels[1].critical = 10;
    levels[1].bonus.poison = Poison(30, 2.5f, 7);
    levels[1].bonus.monster_speed = Poison(10, 1.0f, 50);
    levels[0].bonus.monster_speed = Poison(10, 1.0f, 50);
    // A splash of 1 gets no row, so the critical row follows the slowing one directly.
    levels[1].bonus.splash.value = 1;
    levels[1].bonus.dazzle = Dazzle(5, 0.5f);
    Open(1, 100, levels);
    // Extra rows start at y = 190 and go down by 12. The burn is new on the next level and
    // therefore green, the slowing is equal and white, and the critical falls from 20 to 10 and is
    // red.
    ExpectLabel("BURN 17 30%", {155, 190}, kGreen);
    ExpectLabel("SLOW DOWN 50 10%", {155, 178}, kWhite);
    ExpectLabel("CRITICAL 10", {155, 166}, kRed);
    ExpectLabel("FREEZE 0.5 5%", {155, 154}, kGreen);
    // Ground damage differs, 10 against 20, and so takes two labels: four captions, five figures,
    // the name, the fee pair and four extras make 16.
    EXPECT_EQ(Texts().size(), 16u);  // eight captions and values, the name, the fee pair, four extras
}

TEST_F(Dialog, SplashAboveOneGetsARow) {
    Levels levels = Gun();
    levels[1].bonus.splash.value = 3.7f;
    Open(1, 100, levels);
    ExpectLabel("SPLASH 3", {155, 190}, kGreen);
}

TEST_F(Dialog, TheUpgradeChecksTheMoneyAgain) {
    auto& dialog = Open(1, 100);
    ASSERT_TRUE(dialog.GetUpgradeButton()->isVisible());
    // The money drops while the button is still on show, and calling the handler directly reaches
    // its own check: 5 does not cover the fee of 20.
    CGData::Instance().SetMoney(5);
    dialog.OnButtonUpgrade(nullptr);
    EXPECT_EQ(soldier->GetLevel(), 1);
    EXPECT_EQ(dialog.GetLevel(), 1);
    EXPECT_EQ(CGData::Instance().GetMoney(), 5);
    EXPECT_FALSE(dialog.GetUpgradeButton()->isVisible());
}

TEST_F(Dialog, NothingUnderTheDialogReactsNotEvenWhereAHiddenButtonIs) {
    TouchBelow below;
    auto& dialog = Open(1, 10);
    ASSERT_FALSE(dialog.GetUpgradeButton()->isVisible());
    Press(kUpgrade);
    // This tap lands outside the panel and the next on a bare part of it; the dialog has to
    // swallow both.
    touches.tap({5, 5});
    Press({150, 150});
    EXPECT_EQ(below.seen, 0);
    EXPECT_TRUE(dialog.IsShown());
    EXPECT_EQ(soldier->GetLevel(), 1);
}

TEST_F(Dialog, ASecondFingerOnAButtonReachesNothingBelow) {
    TouchBelow below;
    auto& dialog = Open(1, 100);
    touches.began(1, Screen(kUpgrade));  // the dialog's menu follows this finger
    touches.began(2, Screen(kClose));
    touches.ended(2, Screen(kClose));
    EXPECT_EQ(below.seen, 0);
    EXPECT_TRUE(dialog.IsShown());
    touches.ended(1, Screen(kUpgrade));
    EXPECT_EQ(soldier->GetLevel(), 2) << "the first finger still presses its button";
    EXPECT_EQ(below.seen, 0);
}

TEST_F(Dialog, ClosingTakesThePanelAwayAndTheSoldiersNextTickDeletesIt) {
    TouchBelow below;
    auto& dialog = Open(1, 100);
    wave.reset(new CWave(mapNode, Grid(), 0));
    soldier->SetWave(wave.get());
    Press(kClose);
    EXPECT_FALSE(dialog.IsShown());
    // The panel has left the scene but the dialog object still exists, so the reference may be
    // used up to the soldier's tick and not after it.
    EXPECT_EQ(dialog.GetPanel()->parent(), nullptr);
    touches.tap({5, 5});
    EXPECT_EQ(below.seen, 1);
    soldier->tick(0.01f);
    EXPECT_EQ(soldier->GetUpgradeDialog(), nullptr);
}

}  // namespace
