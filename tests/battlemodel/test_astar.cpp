/*
 * Checks the fast road search against routes written out by hand and against the slow reference
 * search on random grids. Small maps are drawn as text, turned into a Grid by FromRows and
 * searched through a walk test such as Road. Routes are compared as strings, so the exact cells
 * and their order count, not just the length.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "ReferenceAStar.h"
#include "battlemodel/CAStar.h"

namespace {

using Cells = std::vector<Globaldef::Point>;

// A grid of cell values as the map keeps them: 0 road, <0 building, -10000 soldier, >0 land.
struct Grid {
    int w, h;
    std::vector<int> v;
    int At(unsigned x, unsigned y) const { return v[x + y * w]; }
};

struct Road { const Grid* g; bool operator()(unsigned x, unsigned y) const { return g->At(x, y) == 0; } };
struct Fly {
    const Grid* g;
    bool operator()(unsigned x, unsigned y) const { int c = g->At(x, y); return c >= 0 || c == -10000; }
};
struct Direct { bool operator()(unsigned, unsigned) const { return true; } };

Grid FromRows(const std::vector<std::string>& rows) {  // top row first, '#' blocked
    Grid g{static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), {}};
    g.v.resize(g.w * g.h);
    // The last text row becomes y = 0, so y grows upwards.
    for (int y = 0; y < g.h; ++y)
        for (int x = 0; x < g.w; ++x) g.v[x + y * g.w] = rows[g.h - 1 - y][x] == '#' ? -1 : 0;
    return g;
}

// A failed search is recorded as a test failure but does not stop the test.
Cells Route(const Grid& g, Globaldef::Point from, Globaldef::Point to) {
    CAStar a(g.w, g.h, CAStar::FOUR_WAYS);
    Cells out;
    EXPECT_TRUE(a.FindPath(from, to, Road{&g}, out));
    return out;
}

std::string Str(const Cells& c) {
    std::string s;
    for (auto& p : c) s += "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
    return s;
}

}  // namespace

// Several four-step routes tie here. Trying x neighbours before y neighbours settles which one is
// returned.
TEST(CAStar, OpenGridRoutesRunAlongXThenY) {
    const Grid g = FromRows({"...", "...", "..."});
    EXPECT_EQ(Str(Route(g, {0, 0}, {2, 2})), "(0,0)(1,0)(2,0)(2,1)(2,2)");
    EXPECT_EQ(Str(Route(g, {2, 2}, {0, 0})), "(2,2)(1,2)(0,2)(0,1)(0,0)");
}

TEST(CAStar, GoesAroundABlockedCentre) {
    const Grid g = FromRows({"...", ".#.", "..."});
    // The ways below and above the centre cost the same; the lower one wins because y - 1 is tried
    // before y + 1.
    EXPECT_EQ(Str(Route(g, {0, 1}, {2, 1})), "(0,1)(0,0)(1,0)(2,0)(2,1)");
}

TEST(CAStar, FailuresLeaveTheOutputUntouched) {
    const Grid g = FromRows({".#.", ".#.", ".#."});
    CAStar a(g.w, g.h, CAStar::FOUR_WAYS);
    // A point outside the grid, so that a write to the output would show.
    const Cells before{{9, 9}};
    struct Case { Globaldef::Point from, to; } cases[] = {
        {{0, 0}, {2, 0}},   // walled off
        {{0, 0}, {1, 1}},   // unwalkable target
        {{0, 0}, {0, 0}},   // start is the target: it is closed before it can be reached
        {{-1, 0}, {0, 0}},  // outside the grid
        {{0, 0}, {3, 0}},
    };
    for (const Case& c : cases) {
        Cells out = before;
        EXPECT_FALSE(a.FindPath(c.from, c.to, Road{&g}, out)) << c.from.x << "," << c.to.x;
        EXPECT_EQ(Str(out), Str(before));
    }
}

// Placement relies on this: a walker may be standing on the very cell where a soldier is tried.
TEST(CAStar, StartCellIsNeverTested) {
    const Grid g = FromRows({"#.."});
    EXPECT_EQ(Str(Route(g, {0, 0}, {2, 0})), "(0,0)(1,0)(2,0)");
}

TEST(CAStar, EightWaysUsesDiagonalsAfterStraightSteps) {
    const Grid g = FromRows({"...", "...", "..."});
    CAStar a(3, 3, CAStar::EIGHT_WAYS);
    reference::AStar r(3, 3, 0);
    Cells fast, ref;
    ASSERT_TRUE(a.FindPath({0, 0}, {2, 2}, Road{&g}, fast));
    ASSERT_TRUE(r.FindPath({0, 0}, {2, 2}, Road{&g}, ref));
    EXPECT_EQ(Str(fast), Str(ref));
}

// Random grids: the fast search must give exactly the routes of the literal algorithm.
TEST(CAStar, AgreesWithTheLiteralSearchOnRandomGrids) {
    // The fixed seed gives the same grids on each run, so a reported round can be replayed.
    std::mt19937 rng(20261226);
    int compared = 0, found = 0;
    for (int round = 0; round < 3000; ++round) {
        const int w = 2 + static_cast<int>(rng() % 30), h = 2 + static_cast<int>(rng() % 20);
        Grid g{w, h, std::vector<int>(w * h, 0)};
        const int kind = round % 4;  // open, scattered buildings, maze-like walls, mixed cell values
        for (int i = 0; i < w * h; ++i) {
            const unsigned r = rng() % 100;
            if (kind == 1) g.v[i] = r < 25 ? -3 : 0;
            if (kind == 2) g.v[i] = r < 45 ? -1 : 0;
            // About 15 cells in 100 are buildings, 15 soldiers, 15 land and 55 road, so the road
            // and fly tests differ on many cells.
            if (kind == 3) g.v[i] = r < 15 ? -2 : r < 30 ? -10000 : r < 45 ? 7 : 0;
        }
        if (kind == 2)  // carve corridors so that long winding routes exist
            for (int y = 0; y < h; y += 2)
                for (int x = 0; x < w; ++x) if (rng() % 4) g.v[x + y * w] = 0;
        const Globaldef::Point from{static_cast<int>(rng() % w), static_cast<int>(rng() % h)};
        const Globaldef::Point to{static_cast<int>(rng() % w), static_cast<int>(rng() % h)};
        const int type = round % 7 == 0 ? 0 : 1;
        // Both objects serve three searches in a row, so state left over from one would show in
        // the next.
        CAStar fast(w, h, type == 0 ? CAStar::EIGHT_WAYS : CAStar::FOUR_WAYS);
        reference::AStar ref(w, h, type);
        auto check = [&](auto walk, const char* name) {
            // The marker point makes the comparison cover failed searches too: both must leave it
            // in place.
            Cells a{{-5, -5}}, b{{-5, -5}};
            const bool fa = fast.FindPath(from, to, walk, a);
            const bool fb = ref.FindPath(from, to, walk, b);
            // A fatal assertion leaves only the lambda, so the remaining rounds still run.
            ASSERT_EQ(fa, fb) << name << " round " << round;
            ASSERT_EQ(Str(a), Str(b)) << name << " round " << round;
            ++compared;
            found += fa;
        };
        check(Road{&g}, "road");
        check(Fly{&g}, "fly");
        check(Direct{}, "direct");
    }
    // With no mismatch, compared is 3000 × 3 = 9000, so more than 3000 searches must have found a
    // route.
    EXPECT_GT(found, compared / 3);  // the sample is not dominated by trivial failures
}
