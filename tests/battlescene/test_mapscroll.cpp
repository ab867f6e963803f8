#include <gtest/gtest.h>

#include "battlescene/MapScroll.h"

namespace {

TEST(MapScroll, OffsetStaysWithinTheMapsBounds) {
    struct {
        Globaldef::Point size;
        eng::Point offset, clamped;
    } cases[] = {
        // A screen-sized map scrolls 80 points vertically and not at all horizontally.
        {{12, 8}, {30, 50}, {0, 40}},
        {{12, 8}, {-30, -50}, {0, -40}},
        {{12, 8}, {0, 12.5f}, {0, 12.5f}},
        // A larger map: x in [-320, 0], y in [-120, 40].
        {{20, 10}, {-400, -200}, {-320, -120}},
        {{20, 10}, {-100, 20}, {-100, 20}},
        {{20, 10}, {1, 41}, {0, 40}},
        // Narrower or lower than the screen: the offset stays at the upper bound whatever the move.
        {{10, 8}, {-100, 0}, {0, 0}},
        {{10, 8}, {100, 0}, {0, 0}},
        {{12, 5}, {0, -100}, {0, 40}},
        {{12, 5}, {0, 100}, {0, 40}},
        {{12, 6}, {0, -10}, {0, 40}},
        {{0, 0}, {-5, -5}, {0, 40}},
    };
    for (const auto& c : cases) {
        const eng::Point got = ClampMapOffset(c.offset, c.size);
        EXPECT_EQ(got, c.clamped) << c.size.x << "x" << c.size.y << " (" << c.offset.x << ", " << c.offset.y
                                  << ") gave (" << got.x << ", " << got.y << ")";
    }
}

}  // namespace
