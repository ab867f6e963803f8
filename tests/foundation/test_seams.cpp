/*
 * Swaps the clock and the random generator for fixed functions and hands each back with a null
 * source. The sources are set through static calls, so each test restores the default before it
 * ends, or later tests would get scripted values.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "util/Random48.h"
#include "util/WallClock.h"

namespace {

long FixedTime() { return 1234; }
long FixedDraw() { return 77; }

TEST(Seams, ClockCanBeSetAndRestored) {
    WallClock::SetSource(&FixedTime);
    EXPECT_EQ(WallClock::Now(), 1234);
    WallClock::SetSource(nullptr);
    const long now = static_cast<long>(std::time(nullptr));
    EXPECT_LE(now, WallClock::Now());
    // Two seconds of slack allow for the clock ticking between the reads.
    EXPECT_LE(WallClock::Now(), now + 2);
}

TEST(Seams, SeedRepeatsTheSequenceAndDrawsCanBeScripted) {
    Random48::Seed(99);
    const long first = Random48::Draw();
    const long second = Random48::Draw();
    Random48::Seed(99);
    EXPECT_EQ(Random48::Draw(), first);
    EXPECT_EQ(Random48::Draw(), second);

    Random48::SetSource(&FixedDraw);
    EXPECT_EQ(Random48::Draw(), 77);
    Random48::SetSource(nullptr);
    Random48::Seed(99);
    EXPECT_EQ(Random48::Draw(), first);
}

}  // namespace
