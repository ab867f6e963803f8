#include <benchmark/benchmark.h>

#include <vector>

#include "battlemodel/CMapGrid.h"
#include "battlemodel/ReferencePlacement.h"

namespace {

// A 48 × 32 map with building walls that leave gaps, three entrances from the left edge to the
// right edge, and `enemies` walkers spread over the entrances' routes.
struct Scene {
    CMapGrid grid;
    std::vector<Entry> entries;
    std::vector<CMapGrid::Walker> walkers;
    Globaldef::Point probe;  // a road cell on the first route, away from its ends
};

Scene MakeScene(int enemies) {
    const int w = 48, h = 32;
    std::vector<int> building(w * h, 0);
    for (int x = 6; x < w - 6; x += 6)
        for (int r = 0; r < h; ++r)
            if ((r + x) % 11 > 2) building[x + r * w] = 1;  // a wall with gaps every 11 rows
    Scene s{CMapGrid(w, h, &building, nullptr, 0), {}, {}, {}};
    for (int y : {4, 16, 28}) {
        Entry e;
        e.fromX = 0;
        e.fromY = y;
        e.toX = w - 1;
        e.toY = h - 1 - y;
        s.entries.push_back(e);
    }
    std::vector<Path> routes(3);
    for (int i = 0; i < 3; ++i)
        s.grid.CalcRoad({s.entries[i].fromX, s.entries[i].fromY}, {s.entries[i].toX, s.entries[i].toY}, 0, routes[i]);
    for (int k = 0; k < enemies; ++k) {
        const Path& p = routes[k % 3];
        const CRoad& road = p.GetRoads()[static_cast<size_t>(k / 3) % p.GetRoads().size()];
        Globaldef::Point at;
        road.GetBegPos(at);
        s.walkers.push_back({at, s.entries[k % 3], CMapGrid::WALKS});
    }
    routes[0].GetRoads()[1].GetBegPos(s.probe);
    return s;
}

void BM_CanPlaceSolider(benchmark::State& state) {
    Scene s = MakeScene(static_cast<int>(state.range(0)));
    bool ok = false;
    for (auto _ : state) benchmark::DoNotOptimize(ok = s.grid.CanPlaceSolider(s.probe.x, s.probe.y, s.entries, s.walkers));
    state.counters["placeable"] = ok;
}

void BM_CanPlaceSolider_Reference(benchmark::State& state) {
    Scene s = MakeScene(static_cast<int>(state.range(0)));
    bool ok = false;
    for (auto _ : state)
        benchmark::DoNotOptimize(ok = reference::CanPlaceSolider(s.grid, s.probe.x, s.probe.y, s.entries, s.walkers));
    state.counters["placeable"] = ok;
}

}  // namespace

BENCHMARK(BM_CanPlaceSolider)->Arg(0)->Arg(25)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CanPlaceSolider_Reference)->Arg(0)->Arg(25)->Arg(100)->Unit(benchmark::kMicrosecond);
