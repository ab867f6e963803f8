/*
 * Holds the item table in memory, with items addressed by 1-based id, together with the ids of the
 * initial shop list. Load reads numbered sections until one is missing, then filters the shop list
 * against the items found, so the items must be read first. InitShop later copies that list into
 * the open save slot.
 */
#include "rules/CItemData.h"

#include <string>

#include "datafile/CIni.h"
#include "state/CGStorageData.h"

namespace {
constexpr size_t kMaxItems = 65535;  // ids are 16-bit
}

CItemData& CItemData::Instance() {
    static CItemData data("item.txt");
    return data;
}

CItemData::CItemData(const char* tableName) {
    CIni table(tableName);
    Load(table);
}

void CItemData::Load(CIni& table) {
    m_items.clear();
    m_initShop.clear();
    for (size_t n = 1; n <= kMaxItems; ++n) {
        CSection* section = table.GetSection("item" + std::to_string(n));
        if (!section) break;
        Item item;
        item.Load(section->First());
        m_items.push_back(item);
    }
    CSection* shop = table.GetSection("initshop");
    if (!shop) return;
    for (const CRecord* record = shop->First(); record; record = shop->Next()) {
        const int id = record->ToInt("item");
        // With 40 items, ids 1 to 40 are kept, while 0 and 41 are dropped without ending the loop.
        if (id >= 1 && static_cast<size_t>(id) <= m_items.size()) m_initShop.push_back(static_cast<uint16_t>(id));
    }
}

const Item* CItemData::GetItem(uint16_t id) const {
    // Id 1 sits at index 0, so id 0 must be turned away before the subtraction.
    if (id == 0 || id > m_items.size()) return nullptr;
    return &m_items[id - 1u];
}

void CItemData::InitShop() const {
    CShopItems& shop = CGStorageData::Instance().shopItems;
    for (uint16_t id : m_initShop) shop.AddItem(id);
}
