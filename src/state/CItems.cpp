/*
 * Fills inventory cells, falling back to a scan from cell 0 when the wanted cell is invalid or
 * taken.
 */
#include "state/CItems.h"

bool CItems::AddItem(uint16_t id, int pos) {
    if (pos >= 0 && pos < kCells && m_ids[static_cast<std::size_t>(pos)] == 0) {
        m_ids[static_cast<std::size_t>(pos)] = id;
        return true;
    }
    for (uint16_t& cell : m_ids) {
        if (cell == 0) {
            cell = id;
            return true;
        }
    }
    return false;
}
