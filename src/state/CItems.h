// The saved inventory: 100 cells of item ids, 0 an empty cell.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class CItems {
public:
    static constexpr int kCells = 100;

    // The id in cell i (0..99).
    uint16_t& operator[](int i) { return m_ids[static_cast<std::size_t>(i)]; }
    uint16_t operator[](int i) const { return m_ids[static_cast<std::size_t>(i)]; }

    // Stores id in cell pos when that cell is valid and empty, else in the first empty cell; false when full.
    bool AddItem(uint16_t id, int pos);
    // All 100 ids in cell order, empty cells as 0.
    std::vector<uint16_t> ToItems() const { return {m_ids.begin(), m_ids.end()}; }

private:
    std::array<uint16_t, kCells> m_ids{};
};
