/*
 * Times a corner-to-corner path search for two search classes through one shared template, so that
 * both get the same grids, end points and call.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "battlemodel/CAStar.h"
#include "battlemodel/GridMaker.h"
#include "battlemodel/ReferenceAStar.h"

namespace {

gridmaker::Grid MakeGrid(const benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    // A nonzero third argument picks the serpentine walls.
    return state.range(2) ? gridmaker::Serpentine(w, h) : gridmaker::Open(w, h);
}

// A fresh node grid per search, as every route calculation makes one.
template <class Search>
void RunFindPath(benchmark::State& state) {
    const gridmaker::Grid g = MakeGrid(state);
    // A 12 by 8 grid is searched from (0, 0) to (11, 7).
    const Globaldef::Point from{0, 0}, to{g.w - 1, g.h - 1};
    std::vector<Globaldef::Point> out;
    for (auto _ : state) {
        Search search(g.w, g.h, CAStar::FOUR_WAYS);
        benchmark::DoNotOptimize(search.FindPath(from, to, gridmaker::RoadTest{&g}, out));
    }
    state.counters["cells"] = static_cast<double>(out.size());
}

void BM_FindPath(benchmark::State& state) { RunFindPath<CAStar>(state); }
void BM_FindPath_Reference(benchmark::State& state) { RunFindPath<reference::AStar>(state); }

// Arguments: width, height, maze (0 open, 1 serpentine walls).
void GridSizes(benchmark::internal::Benchmark* b) {
    // Two mazes by four sizes make eight runs for each search, the open grids first, from {12, 8,
    // 0} to {64, 64, 1}.
    for (int maze : {0, 1})
        for (auto [w, h] : {std::pair{12, 8}, {24, 16}, {48, 32}, {64, 64}}) b->Args({w, h, maze});
}

}  // namespace

BENCHMARK(BM_FindPath)->Apply(GridSizes);
BENCHMARK(BM_FindPath_Reference)->Apply(GridSizes);
