// The open save slot: gold and jewels, inventory, shop list, equipment, results, unlocks and counters.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "state/CBattleResult.h"
#include "state/CEquipUnit.h"
#include "state/CGameData.h"
#include "state/CItems.h"
#include "state/CMoney.h"
#include "state/CPurchaseData.h"
#include "state/CShopItems.h"
#include "state/CStatistics2.h"

class CGStorageData {
public:
    static constexpr int kEquipUnits = 32;

    // The open slot of the process.
    static CGStorageData& Instance();

    CMoney money;                                 // gold and jewels
    CItems items;                                 // the inventory
    CShopItems shopItems;                         // the shop list
    std::array<CEquipUnit, kEquipUnits> equip{};  // indexed by soldier kind
    CBattleResult battleResult;                   // best results per battle and difficulty
    CPurchaseData purchase;                       // the store state
    CGameData gameData;                           // unlocked soldier kinds and skill states
    CStatistics2 statistics;                      // counters

    // Sets the path to the writable directory followed by name.
    void SetFileName(const char* name);
    // Sets the path unchanged.
    void SetFullFileName(const char* path) { m_path = path ? path : ""; }
    // The slot file's full path; empty when none is set.
    const std::string& GetPath() const { return m_path; }

    // Reads the slot file, dropping the purchase requests of products that are not this build's
    // packs; on failure the slot is Reset, its purchase requests dropped (they belong to the file
    // read before) and false is returned. A file that exists and is refused (not a
    // regular file, not a saved game) gives its reason in `refused` when given; a missing one none.
    bool Load(std::string* refused = nullptr);
    // Loads from a file image as Load does from the file's bytes.
    bool LoadImage(const uint8_t* data, size_t size);
    // Writes the slot file as a whole when dirty and a path is set; false (still dirty) when it fails.
    bool Save();
    // Sets the dirty flag, then saves; returns what Save returns.
    bool SetDirty(bool dirty) {
        m_dirty = dirty;
        return Save();
    }
    // True while there are changes not yet written.
    bool IsDirty() const { return m_dirty; }
    // Whether the file is a slot the player deleted, kept only for the purchases it still waits for.
    bool IsDeleted() const { return purchase.deleted == CPurchaseData::kDeleted; }
    // New-game records except the store state and the review-prompt counter; path and dirty flag stay.
    void Reset();

private:
    // A failed load: new-game records and no purchase requests.
    void LoadFailed();

    std::string m_path;
    bool m_dirty = false;
};
