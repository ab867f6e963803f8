/*
 * Checks that Rect::contains counts border points as inside, on a rectangle from x 10 to 40 and y
 * 20 to 60.
 */
#include <gtest/gtest.h>

#include "engine/Geometry.h"

TEST(Geometry, RectContainsIsInclusiveOnAllEdges) {
    const eng::Rect r(10, 20, 30, 40);
    EXPECT_TRUE(r.contains({10, 20}));
    EXPECT_TRUE(r.contains({40, 60}));
    EXPECT_TRUE(r.contains({10, 60}));
    EXPECT_TRUE(r.contains({40, 20}));
    EXPECT_FALSE(r.contains({9.99f, 30}));
    EXPECT_FALSE(r.contains({20, 60.01f}));
}
