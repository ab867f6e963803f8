#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "ReferencePlacement.h"
#include "Way.h"
#include "battlemodel/CMapGrid.h"

namespace {

// A map from rows (top row first): '.' road, 'B' building tile 3, 'L' land tile 2.
CMapGrid Map(const std::vector<std::string>& rows, int highland = 0) {
    const int w = static_cast<int>(rows[0].size()), h = static_cast<int>(rows.size());
    std::vector<int> building(w * h, 0), land(w * h, 0);
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) {
            if (rows[r][c] == 'B') building[c + r * w] = 3;
            if (rows[r][c] == 'L') land[c + r * w] = 2;
        }
    return CMapGrid(w, h, &building, &land, highland);
}

std::string Cells(const Path& p) {
    std::string s;
    for (const CRoad& r : p.GetRoads()) {
        Globaldef::Point b, e;
        r.GetBegPos(b);
        r.GetEndPos(e);
        s += "(" + std::to_string(b.x) + "," + std::to_string(b.y) + ">" + std::to_string(e.x) + "," +
             std::to_string(e.y) + ")";
    }
    return s;
}

}  // namespace

TEST(CMapGrid, CellValuesFromLayers) {
    const CMapGrid plain(3, 2);
    for (int v : plain.GetMapData().cells) EXPECT_EQ(v, 0);
    EXPECT_EQ(plain.GetMapData().cells.size(), 6u);

    const CMapGrid low = Map({"B.L", "..."}, 0);
    EXPECT_EQ(low.GetValue(0, 1), -3);
    EXPECT_EQ(low.GetValue(1, 1), 0);
    EXPECT_EQ(low.GetValue(2, 1), 2);
    // A highland value lifts land tiles only; roads stay roads and buildings keep their value.
    const CMapGrid high = Map({"B.L", "..."}, 7);
    EXPECT_EQ(high.GetValue(0, 1), -3);
    EXPECT_EQ(high.GetValue(1, 1), 0);
    EXPECT_EQ(high.GetValue(2, 1), 9);
    EXPECT_EQ(high.GetMapData().cells, (std::vector<int>{-3, 0, 9, 0, 0, 0}));

    std::vector<int> building{5, 0}, land{4, 4};  // a building tile wins over land at the same index
    const CMapGrid both(2, 1, &building, &land, 0);
    EXPECT_EQ(both.GetMapData().cells, (std::vector<int>{-5, 4}));
}

TEST(CMapGrid, IndexConversionPutsTheTopRowFirst) {
    const CMapGrid g(12, 8);
    EXPECT_EQ(g.GetPos(0, 0), 84);
    EXPECT_EQ(g.GetPos(11, 7), 11);
    EXPECT_EQ(g.GetPos(12, 0), -1);
    EXPECT_EQ(g.GetPos(0, 8), -1);
    EXPECT_EQ(g.GetPos(static_cast<unsigned>(-1), 0), -1);
    EXPECT_EQ(g.GetMapSize().x, 12);
    EXPECT_EQ(g.GetMapSize().y, 8);
}

TEST(CMapGrid, WalkTestsAndSoldierMarks) {
    CMapGrid g = Map({"B.L"});
    ASSERT_TRUE(g.AddSolider(1, 0));
    const unsigned out = 5;
    struct { unsigned x; bool road, fly; } cells[] = {{0, false, false}, {1, false, true}, {2, false, true}, {out, false, true}};
    for (auto c : cells) {
        EXPECT_EQ(g.IsRoad(c.x, 0), c.road) << c.x;
        EXPECT_EQ(g.IsFlyRoad(c.x, 0), c.fly) << c.x;
        EXPECT_TRUE(g.IsFlyDirectRoad(c.x, 0));
    }
    EXPECT_FALSE(g.AddSolider(1, 0));     // already taken
    EXPECT_FALSE(g.AddSolider(0, 0));     // building
    EXPECT_FALSE(g.AddSolider(out, 0));
    EXPECT_TRUE(g.AddSolider(2, 0));      // land
    EXPECT_TRUE(g.DeleteSolider(2, 0));
    EXPECT_EQ(g.GetValue(2, 0), 2);       // its land value back
    EXPECT_FALSE(g.DeleteSolider(2, 0));  // no soldier there now
    EXPECT_TRUE(g.DeleteSolider(1, 0));
    EXPECT_EQ(g.GetValue(1, 0), 0);
}

TEST(CMapGrid, PlacementKeepsEveryGroundRoute) {
    // Two ways round a block: one cell may be taken, not both.
    CMapGrid g = Map({"....", ".BB.", "...."});
    const std::vector<Entry> entries{Way(0, 1, 3, 1)};
    EXPECT_FALSE(g.CanPlaceSolider(0, 1, entries, {}));  // the entrance's from cell
    EXPECT_FALSE(g.CanPlaceSolider(3, 1, entries, {}));  // its to cell
    EXPECT_TRUE(g.CanPlaceSolider(1, 2, entries, {}));
    EXPECT_EQ(g.GetValue(1, 2), 0);  // the check gives the cell back
    ASSERT_TRUE(g.AddSolider(1, 2));
    EXPECT_FALSE(g.CanPlaceSolider(2, 0, entries, {}));
    EXPECT_FALSE(g.CanPlaceSolider(1, 1, entries, {}));  // building
    EXPECT_FALSE(g.CanPlaceSolider(1, 2, entries, {}));  // soldier
    EXPECT_FALSE(g.CanPlaceSolider(9, 9, entries, {}));
    // A fly-only entrance needs no road.
    EXPECT_TRUE(g.CanPlaceSolider(2, 0, {Way(0, 1, 3, 1, true)}, {}));
}

TEST(CMapGrid, PlacementOnLandOrWithCoincidentEntrance) {
    CMapGrid g = Map({"L..", "..."});
    EXPECT_TRUE(g.CanPlaceSolider(0, 1, {Way(0, 0, 2, 0)}, {}));
    EXPECT_TRUE(g.CanPlaceSolider(1, 1, {Way(0, 0, 2, 0)}, {}));
    // An entrance whose from and to coincide can never be reached: no road cell is placeable.
    EXPECT_FALSE(g.CanPlaceSolider(1, 1, {Way(2, 1, 2, 1)}, {}));
    EXPECT_TRUE(g.CanPlaceSolider(0, 1, {Way(2, 1, 2, 1)}, {}));
}

TEST(CMapGrid, PlacementKeepsTheRoutesOfStandingEnemies) {
    CMapGrid g = Map({"...", "LLL", "..."});
    const Entry top = Way(0, 2, 2, 2);
    std::vector<CMapGrid::Walker> walkers{{{0, 2}, top, CMapGrid::WALKS}};
    EXPECT_TRUE(g.CanPlaceSolider(0, 2, {}, walkers));   // its own cell: the start is never tested
    EXPECT_FALSE(g.CanPlaceSolider(1, 2, {}, walkers));  // cuts it off
    walkers[0].cell = {2, 2};                            // already at its end
    EXPECT_TRUE(g.CanPlaceSolider(1, 2, {}, walkers));
    walkers = {{{0, 2}, top, CMapGrid::FLIES}};           // flyers cross land and soldiers
    EXPECT_TRUE(g.CanPlaceSolider(1, 2, {}, walkers));
    walkers.push_back({{0, 0}, Way(0, 0, 2, 0), CMapGrid::WALKS});
    EXPECT_FALSE(g.CanPlaceSolider(1, 0, {}, walkers));
}

TEST(CMapGrid, RoutesByFlyKind) {
    CMapGrid g = Map({"...", "BLB", "..."});
    ASSERT_TRUE(g.AddSolider(1, 0));
    Path p;
    EXPECT_TRUE(g.CalcRoad({1, 1}, {1, 1}, 0, p));  // equal cells: true, path untouched
    EXPECT_TRUE(p.GetRoads().empty());
    EXPECT_FALSE(g.CalcRoad({0, 0}, {2, 2}, CMapGrid::WALKS, p));
    EXPECT_TRUE(p.GetRoads().empty());
    ASSERT_TRUE(g.CalcRoad({0, 0}, {0, 2}, CMapGrid::FLIES, p));  // over the soldier and the land
    EXPECT_EQ(Cells(p), "(0,0>1,0)(1,0>1,2)(1,2>0,2)");
    ASSERT_TRUE(g.CalcRoad({0, 0}, {2, 2}, CMapGrid::FLIES_DIRECT, p));
    EXPECT_EQ(Cells(p), "(0,0>2,0)(2,0>2,2)");
}

// Random maps, entrances and walkers: the flood-based check answers as the literal searches do.
TEST(CMapGrid, PlacementAgreesWithTheLiteralSearches) {
    std::mt19937 rng(8);
    int placeable = 0, checked = 0;
    for (int round = 0; round < 150; ++round) {
        const int w = 3 + static_cast<int>(rng() % 14), h = 3 + static_cast<int>(rng() % 10);
        std::vector<int> building(w * h), land(w * h);
        const unsigned density = 10 + rng() % 35;
        for (int i = 0; i < w * h; ++i) {
            building[i] = rng() % 100 < density ? 1 : 0;
            land[i] = rng() % 100 < 10 ? 4 : 0;
        }
        CMapGrid g(w, h, &building, &land, 0);
        auto cell = [&] { return Globaldef::Point{static_cast<int>(rng() % w), static_cast<int>(rng() % h)}; };
        std::vector<Entry> entries;
        for (int e = 0; e < 3; ++e) {
            const Globaldef::Point a = cell(), b = cell();
            entries.push_back(Way(a.x, a.y, b.x, b.y, rng() % 5 == 0));
        }
        std::vector<CMapGrid::Walker> walkers;
        for (int k = 0; k < static_cast<int>(rng() % 6); ++k)
            walkers.push_back({cell(), entries[rng() % 3], static_cast<int>(rng() % 3)});
        for (int k = 0; k < 3; ++k) {
            const Globaldef::Point s = cell();
            if (rng() % 2) g.AddSolider(s.x, s.y);
        }
        for (int y = -1; y <= h; ++y)
            for (int x = -1; x <= w; ++x) {
                const bool fast = g.CanPlaceSolider(x, y, entries, walkers);
                ASSERT_EQ(fast, reference::CanPlaceSolider(g, x, y, entries, walkers))
                    << "round " << round << " cell " << x << "," << y;
                placeable += fast;
                ++checked;
            }
    }
    EXPECT_GT(placeable, checked / 10);
    EXPECT_LT(placeable, checked * 9 / 10);
}
