/*
 * Builds level panels under a parent node owned by the fixture and reads them back through the
 * positions of their labels. A test prepares a level table, constructs a board for one level and
 * one corner, then looks up labels by their centre: x 48 holds the current value, x 83 the
 * separator and x 113 the next level's value, with rows 20 points apart. A board adds its nodes to
 * the parent when it is built and takes them off when it is destroyed, so boards made in a loop
 * don't pile up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SoldierFixture.h"
#include "battlescene/CSoliderInfoBoard.h"
#include "engine/ColorLayer.h"
#include "engine/Sprite.h"
#include "engine/TextLabel.h"

namespace {

const eng::Color3 kWhite{255, 255, 255}, kGreen{0, 255, 0}, kRed{255, 0, 0}, kBlue{0, 0, 255};

class Board : public SoldierTest {
protected:
    void SetUp() override {
        SoldierTest::SetUp();
        parent = eng::Node::create();
        scene->addChild(parent.get());
    }
    // The panel's label centred at (x, y), or null.
    eng::TextLabel* At(const CSoliderInfoBoard& board, int x, int y) const {
        // The icons share the child list with the labels, so the cast filters them out. Positions
        // are compared exactly: a lookup one point off its row yields null.
        for (eng::Node* child : board.GetPanel()->children())
            if (auto* label = dynamic_cast<eng::TextLabel*>(child))
                if (label->position() == eng::Point(static_cast<float>(x), static_cast<float>(y))) return label;
        return nullptr;
    }
    std::string Text(const CSoliderInfoBoard& board, int x, int y) const {
        eng::TextLabel* label = At(board, x, y);
        return label ? label->string() : "(none)";
    }

    eng::Ref<eng::Node> parent;
};

TEST_F(Board, ALevelWithANextOneShowsBothColumnsColouredByChange) {
    Levels levels = Gun();
    levels[1].speed = 0.5f;
    levels[0].bonus.poison = Poison(30, 2.5f, 7);
    levels[1].bonus.poison = Poison(20, 2.5f, 7);
    levels[1].bonus.dazzle = Dazzle(40, 1.5f);
    CSoliderInfoBoard board(parent.get(), CSoliderInfoBoard::UPPER_RIGHT, levels, 1);
    EXPECT_EQ(board.GetWidth(), 140);
    EXPECT_EQ(board.GetBorder()->position(), eng::Point(336, 76));
    EXPECT_EQ(board.GetPanel()->position(), eng::Point(338, 78));
    EXPECT_EQ(board.GetBorder()->contentSize(), eng::Size(144, 244));
    EXPECT_EQ(board.GetPanel()->fillColor(), eng::Color4(64, 32, 0, 128));
    EXPECT_EQ(board.GetBorder()->fillColor(), eng::Color4(255, 255, 255, 128));
    EXPECT_EQ(Text(board, 48, 230), "   10");
    EXPECT_EQ(Text(board, 83, 230), "--");
    EXPECT_EQ(Text(board, 113, 230), "   20");
    EXPECT_EQ(At(board, 113, 230)->color(), kRed);
    EXPECT_EQ(At(board, 48, 230)->color(), kWhite);
    EXPECT_EQ(At(board, 113, 210)->color(), kWhite);  // equal air damage
    EXPECT_EQ(Text(board, 113, 130), "  0.5");
    // Speed falls from 1 to 0.5 and is green, while the fall in poison, from 30 to 20, is blue.
    EXPECT_EQ(At(board, 113, 130)->color(), kGreen);
    // 2.5 times 7 is 17.5, shown with its fraction cut off.
    EXPECT_EQ(Text(board, 48, 30), " 30%,  17");
    EXPECT_EQ(At(board, 113, 30)->color(), kBlue);
    EXPECT_EQ(Text(board, 113, 50), " 40%, 1.5");
    EXPECT_EQ(At(board, 113, 50)->color(), kRed);
    EXPECT_EQ(At(board, 113, 11), nullptr);
    EXPECT_EQ(Text(board, 48, 10), "    1");
    EXPECT_EQ(At(board, 48, 230)->fontSize(), 11);
}

TEST_F(Board, FinalLevelsHaveNoNextColumnAndLevelThreeComparesWithFour) {
    // Levels 6 and 9 end the two branches, so the board stays 80 wide instead of 140.
    for (int level : {6, 9}) {
        CSoliderInfoBoard board(parent.get(), CSoliderInfoBoard::LOWER_LEFT, Gun(), level);
        EXPECT_EQ(board.GetWidth(), 80) << level;
        EXPECT_EQ(At(board, 83, 230), nullptr);
    }
    CSoliderInfoBoard third(parent.get(), CSoliderInfoBoard::LOWER_RIGHT, Gun(), 3);
    EXPECT_EQ(Text(third, 113, 230), "   40");
    EXPECT_EQ(third.GetBorder()->position(), eng::Point(480 - 144, 0));
}

TEST_F(Board, TheMaximumLevelOfTheKindEndsTheComparison) {
    Levels levels = Gun();
    // The table still has an entry for level 3, but a maximum of 2 stops the board from comparing
    // with it.
    for (auto& l : levels) l.maxlevel = 2;
    CSoliderInfoBoard board(parent.get(), CSoliderInfoBoard::UPPER_LEFT, levels, 2);
    EXPECT_EQ(board.GetWidth(), 80);
    EXPECT_EQ(board.GetBorder()->position(), eng::Point(0, 320 - 244));
}

TEST_F(Board, WideValuesAreWrittenInFull) {
    Levels levels = Gun();
    levels[0].physical = 123456;
    // The column width is a minimum: longer numbers run past it, and 123456.75 is rounded to one
    // decimal as 123456.8.
    levels[0].range = 123456.75f;
    CSoliderInfoBoard board(parent.get(), static_cast<CSoliderInfoBoard::PLACEMENT>(7), levels, 1);
    EXPECT_EQ(board.GetOrigin(), eng::Point(0, 0));
    EXPECT_EQ(Text(board, 48, 230), "123456");
    EXPECT_EQ(Text(board, 48, 110), "123456.8");
    EXPECT_EQ(board.IntToStr(-1234567), "-1234567");
}

TEST_F(Board, TwelveIconsAndDestructionLeavesTheParentAsItWas) {
    {
        CSoliderInfoBoard board(parent.get(), CSoliderInfoBoard::LOWER_LEFT, Gun(), 1);
        EXPECT_EQ(parent->childCount(), 2u);
        int icons = 0;
        for (eng::Node* child : board.GetPanel()->children()) icons += dynamic_cast<eng::Sprite*>(child) != nullptr;
        EXPECT_EQ(icons, 12);
        // Twelve rows of three labels: current value, separator, next value. With the icons that
        // makes 48 children.
        EXPECT_EQ(board.GetPanel()->childCount(), 12u + 12u * 3u);
    }
    EXPECT_EQ(parent->childCount(), 0u);
    CSoliderInfoBoard none(parent.get(), CSoliderInfoBoard::LOWER_LEFT, Levels(), 1);  // no level: icons only
    EXPECT_EQ(none.GetPanel()->childCount(), 12u);
}

}  // namespace
