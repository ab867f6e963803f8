#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "ui/CDefMessageBox.h"
#include "ui/CMenuItemFrame.h"

namespace {

// A plain box that shows the size of its panel.
struct PanelProbe : CDefMessageBox {
    using CDefMessageBox::CDefMessageBox;
    float Width() const { return GetPanelRect().size.width; }
};

// Whatever asks first for a frame loads the sheets: a framed button or a message box made before
// anything else of a process finds its pictures. Runs in a process of its own.
TEST(FirstFrames, AButtonOrABoxMadeFirstFindsItsPictures) {
    if (!std::getenv("TD_FIRST_FRAMES")) {
        const std::string self = std::string(TD_BINARY_DIR) + "/tests_ui";
        const std::string cmd = "TD_FIRST_FRAMES=1 " + self + " --gtest_filter=FirstFrames.* >/dev/null 2>&1";
        EXPECT_EQ(std::system(cmd.c_str()), 0);
        return;
    }
    eng::FileUtils::shared().setAssetRoot(TD_TEST_ASSET_DIR);
    CMenuItemFrame* start = CMenuItemFrame::itemFromNormalFrame("start", nullptr, nullptr, 3);
    EXPECT_NE(start->GetSprite(), nullptr);
    {
        PanelProbe box(nullptr);
        EXPECT_EQ(box.Width(), 300);
    }
    eng::AutoreleasePool::shared().drain();
}

}  // namespace
