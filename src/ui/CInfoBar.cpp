/*
 * Keeps a running total of widths, which places a new entry; a move walks the row again from the
 * new cell.
 */
#include "ui/CInfoBar.h"

CInfoBar::CInfoBar(int z) : m_z(z) {}

CInfoBar::~CInfoBar() = default;

int CInfoBar::AddItem(const fund::stshared_ptr<CInfoText>& item) {
    if (!item) return static_cast<int>(m_items.size());
    item->SetZOrder(m_z);
    // Cell x 5 and entries 2 and 3 wide put the next at x 10.
    item->SetMapPos({m_cell.x + m_totalWidth, m_cell.y});
    m_items.push_back(item);
    m_totalWidth += item->GetWidth();
    return static_cast<int>(m_items.size());
}

void CInfoBar::SetMapPos(const Globaldef::Point& cell) {
    if (cell.x == m_cell.x && cell.y == m_cell.y) return;
    m_cell = cell;
    int x = m_cell.x;
    for (const auto& item : m_items) {
        item->SetMapPos({x, m_cell.y});
        x += item->GetWidth();
    }
}

void CInfoBar::Clear() {
    m_items.clear();
    m_totalWidth = 0;
}
