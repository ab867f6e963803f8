/*
 * Treats the first 0 as the end of the list, so AddItem finds duplicates and the free slot in one
 * pass.
 */
#include "state/CShopItems.h"

bool CShopItems::AddItem(uint16_t id) {
    for (uint16_t& slot : m_ids) {
        if (slot == 0) {
            slot = id;
            return true;
        }
        if (slot == id) return false;
    }
    return false;
}

int CShopItems::GetTotalCount() const {
    int count = 0;
    while (count < kSlots && m_ids[static_cast<std::size_t>(count)] != 0) ++count;
    return count;
}
