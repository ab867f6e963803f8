// The item table "item.txt": items by 1-based id and the initial shop list.
#pragma once

#include <cstdint>
#include <vector>

#include "attr/Item.h"

class CIni;

class CItemData {
public:
    // The table of the process, read from "item.txt" on first use.
    static CItemData& Instance();

    CItemData() = default;
    // Reads the named table.
    explicit CItemData(const char* tableName);

    // Replaces the contents with the items and initial shop list of a table.
    void Load(CIni& table);
    // The item with that id, or null for 0 and ids past the last item.
    const Item* GetItem(uint16_t id) const;
    // The number of items.
    uint16_t MaxId() const { return static_cast<uint16_t>(m_items.size()); }
    // The ids of the initial shop list, in table order.
    const std::vector<uint16_t>& GetInitShop() const { return m_initShop; }
    // Adds the initial shop ids to the open slot's shop list, passing over listed ids; does not save.
    void InitShop() const;

private:
    std::vector<Item> m_items;
    std::vector<uint16_t> m_initShop;
};
