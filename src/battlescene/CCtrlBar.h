// A straight row or column of grid buttons that hands a touch to the button under it.
#pragma once

#include <vector>

#include "core/Point.h"
#include "ui/CItem.h"
#include "util/stshared_ptr.h"

namespace eng {
class Event;
class Touch;
}  // namespace eng

class CCtrlBar {
public:
    using ItemPtr = fund::stshared_ptr<CItem>;

    // An empty bar at cell (0, 0) whose items' sprites get the z order `z`; item i sits at
    // cell + i along the row (horizontal) or the column.
    CCtrlBar(int z, bool horizontal);
    virtual ~CCtrlBar();
    CCtrlBar(const CCtrlBar&) = delete;
    CCtrlBar& operator=(const CCtrlBar&) = delete;

    // Moves the bar to a cell, the items following; the current cell does nothing.
    void SetMapPos(const Globaldef::Point& cell);
    // The cell of the first item.
    Globaldef::Point GetMapPos() const { return m_cell; }
    // Appends an item after the last one; returns the number of items.
    int AddItem(const ItemPtr& item);
    // Removes item `index`, moving the later ones one cell back; returns the number of items.
    int DelItem(int index);
    // Removes the item when the bar holds it; returns the number of items.
    int DelItem(const ItemPtr& item);
    // Removes every item.
    void Clear();
    // Shows state `state` on item `index`; nothing for an index that is not an item's.
    void SetItemIndex(int index, int state);
    // Whether the cell lies on the bar's items.
    bool IsIn(const Globaldef::Point& cell) const;
    // Whether an item follows a touch.
    bool IsMyTouchEvent() const { return m_active != nullptr; }
    // Ticks every item in order.
    void tick(float dt);

    // A touch on an item's screen cell goes to that item; true when the item takes it.
    bool touchBegan(eng::Touch* touch, eng::Event* event);
    // The taken touch moves: passed to its item.
    void touchMoved(eng::Touch* touch, eng::Event* event);
    // The taken touch ends: passed to its item, which then follows no touch.
    void touchEnded(eng::Touch* touch, eng::Event* event);
    // The taken touch is cancelled: passed to its item, which then follows no touch.
    void touchCancelled(eng::Touch* touch, eng::Event* event);

    // The number of items.
    int GetCount() const { return static_cast<int>(m_items.size()); }
    // The items, first to last.
    const std::vector<ItemPtr>& GetItems() const { return m_items; }
    // Item `index`, or null.
    CItem* GetItem(int index) const;
    // The item that follows the touch in progress, or null.
    CItem* GetActive() const { return m_active; }
    // The item under a screen cell, or -1.
    int IndexAt(const Globaldef::Point& cell) const;

private:
    // The cell of item `index`.
    Globaldef::Point CellOf(int index) const;
    // Puts every item from `first` on its cell.
    void Layout(int first);
    // Passes the end or cancel of the taken touch to its item, then forgets it.
    void Finish(eng::Touch* touch, eng::Event* event, void (CItem::*phase)(eng::Touch*, eng::Event*));

    int m_z;
    Globaldef::Point m_cell;
    std::vector<ItemPtr> m_items;
    CItem* m_active = nullptr;
    bool m_horizontal;
};
