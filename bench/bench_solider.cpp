// Cost of recomputing the current soldier tables from skills, equipment and level items.
#include <benchmark/benchmark.h>

#include "datafile/CIni.h"
#include "rules/CItemData.h"
#include "rules/CSoliderData.h"
#include "state/CGData.h"
#include "state/CGStorageData.h"

namespace {

// Items are loaded and every equipment slot is filled before the timed loop, so only the
// recomputation is measured.
void BM_UpdateSoliderInfo(benchmark::State& state) {
    CIni items(TD_TEST_ASSET_DIR "/item.txt");
    CItemData::Instance().Load(items);
    const uint16_t maxId = CItemData::Instance().MaxId();
    for (CEquipUnit& unit : CGStorageData::Instance().equip) {
        unit.slots = 5;
        for (size_t slot = 0; slot < unit.item.size(); ++slot) {
            // Ids start at 1 and wrap at maxId: with maxId 3, slots 0 to 4 get 1, 2, 3, 1, 2. An
            // empty item table gives 0 and avoids a modulo by zero.
            unit.item[slot] = maxId ? static_cast<uint16_t>(1 + slot % maxId) : 0;
        }
    }
    CIni table(TD_TEST_ASSET_DIR "/solider.txt");
    CSoliderData data(table);
    size_t levels = 0;
    for (int kind = 0; kind < 4; ++kind) levels += data.GetSoliderInfo(kind).size();
    for (auto _ : state) {
        data.UpdateSoliderInfo();
        benchmark::DoNotOptimize(data.GetSoliderInfo(0).data());
    }
    state.counters["levels"] = static_cast<double>(levels);
    // The equipment was written into the shared storage, so it is put back to defaults for
    // benchmarks that run later.
    CGStorageData::Instance() = CGStorageData();
}
BENCHMARK(BM_UpdateSoliderInfo)->Unit(benchmark::kMicrosecond);

}  // namespace
