/*
 * Checks the conversions between touch points and 40-unit grid cells, both for the fixed screen
 * and for a map shifted by an offset. Points become cells by division and cells become points at
 * their centre. The offset is static state that outlasts a test, so the fixture clears it before
 * and after each one.
 */
#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "core/Adapt.h"
#include "core/TouchHelper.h"
#include "engine/Touch.h"
#include "support/EngineTest.h"

namespace {

class TouchGrid : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The view is 12 by 8 cells, and its height of 320 is what the touch helper below uses to
        // flip y.
        eng::Director::shared().attachView({480, 320});
        TouchHelper::SetOffset({0, 0});
    }
    void TearDown() override {
        TouchHelper::SetOffset({0, 0});
        EngineTest::TearDown();
    }
    // A touch at a design point (view coordinates have y downward).
    static eng::Touch At(float x, float y) { return eng::Touch(0, {x, 320 - y}); }
};

void ExpectCell(Globaldef::Point c, int x, int y) {
    EXPECT_EQ(c.x, x);
    EXPECT_EQ(c.y, y);
}

TEST_F(TouchGrid, ScreenConvertTruncatesTowardZero) {
    ExpectCell(TouchHelper::ScreenConvert(eng::Point{39.9f, 40.0f}), 0, 1);
    // -20 / 40 is -0.5, which truncates to cell 0; the map conversion would give -1 for the same
    // x.
    ExpectCell(TouchHelper::ScreenConvert(eng::Point{-20.0f, 10.0f}), 0, 0);
    EXPECT_EQ(TouchHelper::ScreenConvert(Globaldef::Point{0, 0}), (eng::Point{20, 20}));
    // A centre is cell * 40 + 20: 11 gives 460 and 7 gives 300.
    EXPECT_EQ(TouchHelper::ScreenConvert(Globaldef::Point{11, 7}), (eng::Point{460, 300}));
}

TEST_F(TouchGrid, MapConvertRoundsDownAndHonoursTheOffset) {
    const struct {
        float x;
        // Rounding down keeps every cell 40 wide across zero: -40 is exactly -1, while -40.5 is
        // already -2.
        int cell;
    } cases[] = {{-40, -1}, {-40.5f, -2}, {-1, -1}, {-0.5f, -1}, {39.5f, 0}, {40, 1}};
    for (const auto& c : cases) EXPECT_EQ(TouchHelper::MapConvert(eng::Point{c.x, 0}).x, c.cell) << c.x;

    TouchHelper::SetOffset({-100, 0});
    // The centre of cell 3 is 140 on the map, and the offset of -100 puts it at 40 on the screen;
    // the next line goes the same way back.
    EXPECT_EQ(TouchHelper::MapConvert(Globaldef::Point{3, 2}), (eng::Point{40, 100}));
    ExpectCell(TouchHelper::MapConvert(eng::Point{40, 100}), 3, 2);
    EXPECT_EQ(TouchHelper::ScreenToMapPoint({40, 100}), (eng::Point{140, 100}));
    const eng::Touch t = At(40, 100);
    ExpectCell(TouchHelper::GetMapTouchPoint(&t), 3, 2);
    // The screen cell ignores the offset, so the same touch is column 1 here and column 3 on the
    // map.
    ExpectCell(TouchHelper::GetScreenTouchPoint(&t), 1, 2);
}

// Far points saturate to cells far off every map, and any cell's centre is computed without overflow.
TEST_F(TouchGrid, FarPointsAndCellsConvertWithoutOverflow) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float x;
        int screen, map;
    } cases[] = {{1e30f, 4096, 4096}, {-1e30f, -4096, -4096}, {3e9f, 4096, 4096}, {-3e9f, -4096, -4096},
                 {163839.0f, 4095, 4095}, {nan, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(TouchHelper::ScreenConvert(eng::Point{c.x, 0}).x, c.screen) << c.x;
        EXPECT_EQ(TouchHelper::MapConvert(eng::Point{c.x, 0}).x, c.map) << c.x;
    }
    TouchHelper::SetOffset({-100, 0});
    ExpectCell(TouchHelper::MapConvert(eng::Point{-1e30f, 1e30f}), -4096, 4096);
    // The expected centres are worked out in double because INT_MAX * 40 does not fit an int.
    EXPECT_EQ(TouchHelper::ScreenConvert(Globaldef::Point{INT_MAX, INT_MIN}),
              (eng::Point{static_cast<float>(INT_MAX * 40.0 + 20), static_cast<float>(INT_MIN * 40.0 + 20)}));
    // 4095 * 40 + 20 is 163820, less 100 for the offset; y has no offset.
    EXPECT_EQ(TouchHelper::MapConvert(Globaldef::Point{4095, -4096}), (eng::Point{163720, -163820}));
}

TEST_F(TouchGrid, TouchesOnTheBorderAreNotInTheMap) {
    const struct {
        float x, y;
        // Both limits are exclusive: x must lie between 1 and 479, y between 1 and 319.
        bool in;
    } cases[] = {{1, 100, false}, {479, 100, false}, {1.5f, 100, true}, {100, 1, false}, {100, 319, false},
                 {100, 318.5f, true}};
    for (const auto& c : cases) {
        const eng::Touch t = At(c.x, c.y);
        EXPECT_EQ(TouchHelper::TouchIsInMap(&t), c.in) << c.x << "," << c.y;
    }
    const eng::Touch t = At(20, 295);
    EXPECT_EQ(TouchHelper::GetGlTouchPoint(&t), (eng::Point{20, 295}));
}

TEST(Adapt, DesignSpaceIsTheScreen) {
    EXPECT_EQ(AdaptPoint({20, 295}), (eng::Point{20, 295}));
    EXPECT_FLOAT_EQ(AdaptX(479.5f), 479.5f);
    EXPECT_FLOAT_EQ(AdaptY(0.25f), 0.25f);
}

}  // namespace
