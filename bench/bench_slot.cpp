// Cost of writing the open save slot.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "state/CGStorageData.h"
#include "state/SlotFile.h"

namespace {

// The slot keeps its default contents, so the encoding of an unfilled save is what gets timed.
void BM_SlotEncode(benchmark::State& state) {
    CGStorageData slot;
    for (auto _ : state) benchmark::DoNotOptimize(SlotFile::Encode(slot));
}
BENCHMARK(BM_SlotEncode);

void BM_SlotSave(benchmark::State& state) {
    const std::string path = (std::filesystem::temp_directory_path() / "td-bench-Save1.dat").string();
    CGStorageData slot;
    // The path is set once before the timed loop, so building it costs no measured time.
    slot.SetFullFileName(path.c_str());
    for (auto _ : state) benchmark::DoNotOptimize(slot.SetDirty(true));
    // Runs after the timed loop, leaving no bench file in the temporary directory.
    std::remove(path.c_str());
}
BENCHMARK(BM_SlotSave)->Unit(benchmark::kMicrosecond);

}  // namespace
