// Builds battle data from arbitrary table text and creates waves of both modes.
#include "battledata/CBattleData.h"
#include "battlemodel/CWave.h"
#include "datafile/CIni.h"
#include "state/CGData.h"
#include "util/Random48.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>

namespace {

// Resets the shared game data and seeds the generator from the level, so a run repeats for the
// same input. Up to six waves are made, each handed back to its battle before the wave number
// advances; a null wave ends the loop early.
void Play(const CIni& table, Globaldef::BATTLEMODE mode, int level) {
    CGData& data = CGData::Instance();
    data.Reset();
    data.SetLevel(level);
    Random48::Seed(level + 1);
    CBattleData battle(table, mode);
    std::set<int> marks;
    for (int n = 0; n < 6; ++n) {
        CWave* wave = battle.CreateWave(nullptr, nullptr, marks);
        if (wave == nullptr) break;
        battle.DeleteWave(wave);
        data.SetWave(data.GetWave() + 1);
    }
    (void)battle.GetReward(1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16)) return 0;
    const CIni table = CIni::FromText(std::string(reinterpret_cast<const char*>(data), size));
    // The first byte picks level 0 to 2 and is still part of the table text.
    const int level = size == 0 ? 0 : data[0] % 3;
    Play(table, Globaldef::BATTLEMODE_CLASSIC, level);
    Play(table, Globaldef::BATTLEMODE_ENDLESS, level);
    return 0;
}
