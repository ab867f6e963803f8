// The bar's layout and item states; the touch routing is filled by the battle input work.
#include "battlescene/CCtrlBar.h"

CCtrlBar::CCtrlBar(int z, bool horizontal) : m_z(z), m_horizontal(horizontal) {}

CCtrlBar::~CCtrlBar() = default;

void CCtrlBar::Place(int i) {
    Globaldef::Point cell = m_cell;
    (m_horizontal ? cell.x : cell.y) += i;
    m_items[i]->SetMapPos(cell);
}

void CCtrlBar::SetMapPos(const Globaldef::Point& cell) {
    if (cell.x == m_cell.x && cell.y == m_cell.y) return;
    m_cell = cell;
    for (int i = 0; i < static_cast<int>(m_items.size()); ++i) Place(i);
}

int CCtrlBar::AddItem(const ItemPtr& item) {
    item->SetZOrder(m_z);
    m_items.push_back(item);
    Place(static_cast<int>(m_items.size()) - 1);
    return static_cast<int>(m_items.size());
}

int CCtrlBar::DelItem(int index) {
    const int count = static_cast<int>(m_items.size());
    if (index < 0 || index >= count) return count;
    if (m_active == m_items[index].get()) m_active = nullptr;
    m_items.erase(m_items.begin() + index);
    for (int i = index; i < count - 1; ++i) Place(i);
    return count - 1;
}

int CCtrlBar::DelItem(const ItemPtr& item) {
    for (int i = 0; i < static_cast<int>(m_items.size()); ++i)
        if (m_items[i].get() == item.get()) return DelItem(i);
    return static_cast<int>(m_items.size());
}

void CCtrlBar::Clear() {
    m_items.clear();
    m_active = nullptr;
}

void CCtrlBar::SetItemIndex(int index, int state) {
    if (index >= 0 && index < static_cast<int>(m_items.size())) m_items[index]->SetIndex(state);
}

bool CCtrlBar::IsIn(const Globaldef::Point& cell) const {
    const int count = static_cast<int>(m_items.size());
    if (m_horizontal) return cell.y == m_cell.y && cell.x >= m_cell.x && cell.x < m_cell.x + count;
    return cell.x == m_cell.x && cell.y >= m_cell.y && cell.y < m_cell.y + count;
}

void CCtrlBar::tick(float dt) {
    for (const ItemPtr& item : m_items) item->tick(dt);
}

// Touch routing: filled by the battle input work; until then the bar takes no touch.
bool CCtrlBar::touchBegan(eng::Touch*, eng::Event*) { return false; }
void CCtrlBar::touchMoved(eng::Touch*, eng::Event*) {}
void CCtrlBar::touchEnded(eng::Touch*, eng::Event*) {}
void CCtrlBar::touchCancelled(eng::Touch*, eng::Event*) {}
