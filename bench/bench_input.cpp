/*
 * Times two kinds of input work apart: parsing a tile map already read into memory, and passing a
 * touch along a list of delegates.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/TmxParser.h"
#include "engine/TouchDelegate.h"
#include "engine/TouchDispatcher.h"

namespace {

// The benchmark argument is an index into this list, 3 giving map_zlib.tmx, so the range
// registered below must match its length.
const char* const kEncodings[] = {"xml", "csv", "base64", "zlib", "gzip"};

// Parsing one small map of each encoding from memory.
void BM_ParseTmx(benchmark::State& state) {
    const std::string file = std::string(TD_FIXTURE_DIR) + "/tmx/map_" + kEncodings[state.range(0)] + ".tmx";
    const auto bytes = eng::FileUtils::shared().readFile(file);
    const std::string text(bytes->begin(), bytes->end());
    eng::TileMapInfo map;
    std::string error;
    for (auto _ : state) benchmark::DoNotOptimize(eng::parseTmx(text.data(), text.size(), nullptr, map, error));
    state.SetLabel(kEncodings[state.range(0)]);
}
BENCHMARK(BM_ParseTmx)->DenseRange(0, 4);

// A touch that begins and ends past `n` delegates that do not claim it.
class Idle : public eng::TouchDelegate {};

void BM_TouchDispatch(benchmark::State& state) {
    // Sized once and not grown afterwards, since the dispatcher is given the addresses of the
    // elements.
    std::vector<Idle> delegates(static_cast<std::size_t>(state.range(0)));
    eng::TouchDispatcher dispatcher;
    // The second argument cycles through -1, 0 and 1; with four delegates, two get -1.
    for (std::size_t i = 0; i < delegates.size(); ++i) dispatcher.addDelegate(&delegates[i], int(i % 3) - 1, true);
    for (auto _ : state) {
        dispatcher.touchBegan(0, {10, 10});
        dispatcher.touchEnded(0, {10, 10});
    }
    dispatcher.removeAllDelegates();
}
BENCHMARK(BM_TouchDispatch)->Arg(4)->Arg(64);

}  // namespace
