// A row of read-outs laid out from one grid cell to the right.
#pragma once

#include <vector>

#include "core/Point.h"
#include "ui/CInfoText.h"
#include "util/stshared_ptr.h"

class CInfoBar {
public:
    // An empty bar at cell (0, 0) whose entries get the z order `z`.
    explicit CInfoBar(int z);
    virtual ~CInfoBar();

    // Appends an entry after the entries' accumulated widths; returns the number of entries.
    int AddItem(const fund::stshared_ptr<CInfoText>& item);
    // Moves the bar to a cell; the entries follow, keeping their places in the row.
    void SetMapPos(const Globaldef::Point& cell);
    // The bar's first cell.
    Globaldef::Point GetMapPos() const { return m_cell; }
    // Drops every entry and empties the row (cell kept).
    void Clear();
    // The sum of the entries' widths.
    int GetTotalWidth() const { return m_totalWidth; }
    // The entries in the order they were added.
    const std::vector<fund::stshared_ptr<CInfoText>>& GetItems() const { return m_items; }

private:
    std::vector<fund::stshared_ptr<CInfoText>> m_items;
    int m_z;
    Globaldef::Point m_cell;
    int m_totalWidth = 0;
};
