// Loads arbitrary bytes as a slot file; a loaded slot encoded and loaded again must give the same image.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "state/CGStorageData.h"
#include "state/SlotFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CGStorageData slot;
    if (!slot.LoadImage(data, size)) return 0;
    const std::vector<uint8_t> image = SlotFile::Encode(slot);
    if (image.size() != SlotFile::kSize) std::abort();
    CGStorageData again;
    if (!again.LoadImage(image.data(), image.size())) std::abort();
    if (SlotFile::Encode(again) != image) std::abort();
    // Exercise the readers on values that came from outside.
    for (int battle = 0; battle <= 33; ++battle) {
        slot.battleResult.GetRank(battle);
        slot.battleResult.IsEnableEndless(battle);
    }
    slot.battleResult.GetMaxLevel();
    slot.shopItems.ToItems();
    for (const CEquipUnit& unit : slot.equip) {
        if (unit.GetOpenSlots() > CEquipUnit::kSlots) std::abort();
    }
    return 0;
}
