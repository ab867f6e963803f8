// The shop list: up to 256 item ids filling a prefix; the first 0 ends the list.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class CShopItems {
public:
    static constexpr int kSlots = 256;

    // The id in slot i (0..255).
    uint16_t& operator[](int i) { return m_ids[static_cast<std::size_t>(i)]; }
    uint16_t operator[](int i) const { return m_ids[static_cast<std::size_t>(i)]; }

    // Puts id into the first empty slot; false when it is already listed before it or the list is full.
    bool AddItem(uint16_t id);
    // The number of leading non-zero slots.
    int GetTotalCount() const;
    // The listed ids in order.
    std::vector<uint16_t> ToItems() const { return {m_ids.begin(), m_ids.begin() + GetTotalCount()}; }

private:
    std::array<uint16_t, kSlots> m_ids{};
};
