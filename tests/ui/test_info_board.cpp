/*
 * Checks a text board built from a label, a panel behind it and a border behind the panel. Sizes
 * follow the measured text, a position given to the board is its centre, and the three nodes join
 * and leave the scene with the board object.
 */
#include <memory>

#include "UiTest.h"
#include "engine/ColorLayer.h"
#include "engine/TextLabel.h"
#include "ui/CInfoBoard.h"

namespace {

using InfoBoard = UiTest;

TEST_F(InfoBoard, ShortTextsGetTheMinimumWidth) {
    CInfoBoard board(scene, "hi");
    const eng::Size text = board.GetLabel()->contentSize();
    ASSERT_GT(text.height, 0);
    // The panel is the text plus 6 each way, with a width floor of 100. The border adds another 4,
    // which is 2 on each side.
    EXPECT_EQ(board.GetSize(), eng::Size(100, text.height + 6));
    EXPECT_EQ(board.GetBorder()->contentSize(), eng::Size(104, text.height + 10));
    EXPECT_EQ(board.GetLabel()->fontName(), "Arial");
    EXPECT_EQ(board.GetLabel()->fontSize(), 11);
    EXPECT_EQ(board.GetPanel()->fillColor(), eng::Color4(64, 32, 0, 196));
    EXPECT_EQ(board.GetBorder()->fillColor(), eng::Color4(255, 255, 255, 196));
}

TEST_F(InfoBoard, LongTextsWidenThePanelAndTheBoardIsCentred) {
    CInfoBoard board(scene, "a rather long line of text for a board of its own");
    const eng::Size text = board.GetLabel()->contentSize();
    // Above 94 the text plus 6 passes the floor of 100, so the next check really tests widening.
    ASSERT_GT(text.width, 94);
    EXPECT_EQ(board.GetSize().width, text.width + 6);
    board.SetPosition({240, 160});
    const eng::Size panel = board.GetSize();
    EXPECT_EQ(board.GetPanel()->position(), eng::Point(240 - panel.width / 2, 160 - panel.height / 2));
    EXPECT_EQ(board.GetBorder()->position(), eng::Point(240 - panel.width / 2 - 2, 160 - panel.height / 2 - 2));
    EXPECT_EQ(board.GetLabel()->position(), eng::Point(240, 160));
}

TEST_F(InfoBoard, PiecesStandAtZ1000AndLeaveWithTheBoard) {
    auto board = std::make_unique<CInfoBoard>(scene, "x");
    ASSERT_EQ(scene->childCount(), 3u);
    for (eng::Node* piece : scene->children()) EXPECT_EQ(piece->zOrder(), 1000);
    EXPECT_EQ(scene->children().back(), board->GetLabel());  // the text above the panel above the border
    EXPECT_EQ(scene->children().front(), board->GetBorder());
    board.reset();
    EXPECT_EQ(scene->childCount(), 0u);
}

}  // namespace
