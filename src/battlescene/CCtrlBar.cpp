/*
 * Keeps a line of items on consecutive grid cells and routes one touch at a time to them. An
 * item's cell follows from its index, so adding, removing or moving the bar places items through
 * the same rule. touchBegan picks the item by cell and remembers it in m_active; later phases go
 * to that item wherever the finger is. m_active does not own the item, so it must be cleared
 * whenever that item leaves the list.
 */
#include "battlescene/CCtrlBar.h"

#include "core/TouchHelper.h"

CCtrlBar::CCtrlBar(int z, bool horizontal) : m_z(z), m_horizontal(horizontal) {}

CCtrlBar::~CCtrlBar() = default;

Globaldef::Point CCtrlBar::CellOf(int index) const {
    return m_horizontal ? Globaldef::Point{m_cell.x + index, m_cell.y} : Globaldef::Point{m_cell.x, m_cell.y + index};
}

void CCtrlBar::Layout(int first) {
    for (int i = first; i < GetCount(); ++i) m_items[i]->SetMapPos(CellOf(i));
}

void CCtrlBar::SetMapPos(const Globaldef::Point& cell) {
    if (cell.x == m_cell.x && cell.y == m_cell.y) return;
    m_cell = cell;
    Layout(0);
}

int CCtrlBar::AddItem(const CCtrlBar::ItemPtr& item) {
    if (!item) return GetCount();
    item->SetZOrder(m_z);
    // Placed before the push, while GetCount() is still the new item's index: in a row at x = 5
    // with 3 items it gets x = 8.
    item->SetMapPos(CellOf(GetCount()));
    m_items.push_back(item);
    return GetCount();
}

int CCtrlBar::DelItem(int index) {
    if (index < 0 || index >= GetCount()) return GetCount();
    // Must precede the erase, which may destroy the item and leave m_active dangling.
    if (m_items[index].get() == m_active) m_active = nullptr;
    m_items.erase(m_items.begin() + index);
    Layout(index);
    return GetCount();
}

int CCtrlBar::DelItem(const CCtrlBar::ItemPtr& item) {
    for (int i = 0; i < GetCount(); ++i)
        if (m_items[i].get() == item.get()) return DelItem(i);
    return GetCount();
}

void CCtrlBar::Clear() {
    m_active = nullptr;
    std::vector<ItemPtr> items;
    items.swap(m_items);  // an item's destructor finds the bar already empty
}

void CCtrlBar::SetItemIndex(int index, int state) {
    if (index >= 0 && index < GetCount()) m_items[index]->SetIndex(state);
}

bool CCtrlBar::IsIn(const Globaldef::Point& cell) const { return IndexAt(cell) >= 0; }

// For a row of 3 items at (2, 0), cell (4, 0) gives 2, while (5, 0) and (4, 1) give -1.
int CCtrlBar::IndexAt(const Globaldef::Point& cell) const {
    const bool inLine = m_horizontal ? cell.y == m_cell.y : cell.x == m_cell.x;
    const int index = m_horizontal ? cell.x - m_cell.x : cell.y - m_cell.y;
    return inLine && index >= 0 && index < GetCount() ? index : -1;
}

CItem* CCtrlBar::GetItem(int index) const { return index >= 0 && index < GetCount() ? m_items[index].get() : nullptr; }

void CCtrlBar::tick(float dt) {
    for (std::size_t i = 0; i < m_items.size(); ++i) m_items[i]->tick(dt);
}

bool CCtrlBar::touchBegan(eng::Touch* touch, eng::Event* event) {
    const int index = IndexAt(TouchHelper::GetScreenTouchPoint(touch));
    if (index < 0) return false;
    ItemPtr item = m_items[index];
    if (!item->touchBegan(touch, event)) return false;
    m_active = item.get();
    return true;
}

void CCtrlBar::touchMoved(eng::Touch* touch, eng::Event* event) {
    if (m_active) m_active->touchMoved(touch, event);
}

void CCtrlBar::touchEnded(eng::Touch* touch, eng::Event* event) { Finish(touch, event, &CItem::touchEnded); }

void CCtrlBar::touchCancelled(eng::Touch* touch, eng::Event* event) { Finish(touch, event, &CItem::touchCancelled); }

void CCtrlBar::Finish(eng::Touch* touch, eng::Event* event, void (CItem::*phase)(eng::Touch*, eng::Event*)) {
    if (!m_active) return;
    ItemPtr item;  // keeps the item alive through a callback that empties the bar
    for (const auto& held : m_items)
        if (held.get() == m_active) item = held;
    // Forgotten before the call, so a callback already finds the bar without an active touch.
    m_active = nullptr;
    if (item) (item.get()->*phase)(touch, event);
}
