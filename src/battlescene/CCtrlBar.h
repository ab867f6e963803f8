// A row (or column) of grid buttons from one cell that hands a touch to the button under it.
// Its touch routing is filled by the battle input work.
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

    // An empty bar at cell (0, 0) whose items get the z order `z`.
    CCtrlBar(int z, bool horizontal);
    virtual ~CCtrlBar();
    CCtrlBar(const CCtrlBar&) = delete;
    CCtrlBar& operator=(const CCtrlBar&) = delete;

    // Moves the bar and its items to a new first cell; the same cell does nothing.
    void SetMapPos(const Globaldef::Point& cell);
    Globaldef::Point GetMapPos() const { return m_cell; }
    // Appends an item after the last one; returns the number of items.
    int AddItem(const ItemPtr& item);
    // Removes item `index` (later ones move one cell back); returns the number of items.
    int DelItem(int index);
    // Removes the item; returns the number of items.
    int DelItem(const ItemPtr& item);
    // Removes every item.
    void Clear();
    // Item `index` shows state `state`; nothing for an index past the last item.
    void SetItemIndex(int index, int state);
    // Whether the cell lies on the bar.
    bool IsIn(const Globaldef::Point& cell) const;
    // Whether an item follows a touch.
    bool IsMyTouchEvent() const { return m_active != nullptr; }
    // Every item's tick, in order.
    void tick(float dt);
    // The item under a touch that begins takes it; true when one did.
    bool touchBegan(eng::Touch* touch, eng::Event* event);
    void touchMoved(eng::Touch* touch, eng::Event* event);
    void touchEnded(eng::Touch* touch, eng::Event* event);
    void touchCancelled(eng::Touch* touch, eng::Event* event);

    // The items, first to last.
    const std::vector<ItemPtr>& GetItems() const { return m_items; }

private:
    // Puts item i on its cell.
    void Place(int i);

    int m_z;
    Globaldef::Point m_cell;
    std::vector<ItemPtr> m_items;
    CItem* m_active = nullptr;
    bool m_horizontal;
};
