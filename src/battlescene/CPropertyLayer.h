// The pop-up's layer over the running scene: a range circle around a map cell, up to three items on
// the neighbour cells, and the touches that click them or close the pop-up.
#pragma once

#include <memory>
#include <vector>

#include "core/Point.h"
#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/Ref.h"
#include "rules/SoliderInfo.h"
#include "util/stshared_ptr.h"

class CItem;
class CSoliderInfoBoard;

// Slot s of a pop-up stands at (40·x, −40·y) pixels from the centre: 0 the cell itself, then the
// neighbours clockwise from the left one (1 left, 3 above, 5 right, 7 below, even slots diagonal).
extern const Globaldef::Point GridOffsets[9];

class CPropertyLayer : public eng::Layer {
public:
    // An item and the slot it stands in (0 while it has none).
    struct PlacedItem {
        fund::stshared_ptr<CItem> item;
        int slot = 0;
    };

    // A pop-up around cell with a circle of range cells in colour, on the screen at the cell's centre.
    CPropertyLayer(const Globaldef::Point& cell, float range, const eng::Color4& colour);
    // The same; the level table and the level are not used.
    CPropertyLayer(const Globaldef::Point& cell, float range, const eng::Color4& colour,
                   const std::vector<Globaldef::SoliderInfo>& levels, int level);
    // Closes, then drops the batch node.
    ~CPropertyLayer() override;

    // The range circle: state switches, colour, circle of (range + 0.3) cells, switches restored.
    void draw() override;
    // Claims a touch inside the square; any other closes the pop-up and goes on below.
    bool touchBegan(eng::Touch* touch, eng::Event* event) override;
    // Priority 0, swallowing: it sees a touch before the battle layer, which registered earlier.
    void registerWithTouchDispatcher() override;
    // Clicks the items of the slot where the finger lifts, then closes.
    void touchEnded(eng::Touch* touch, eng::Event* event) override;

    // The circle's radius in cells.
    void SetRange(float range);
    // The circle's colour; its alpha stays.
    void setColor(eng::Color3 colour) override;
    // Moves the pop-up onto a cell (with the map's scroll offset) and places the items again.
    void SetPos(const Globaldef::Point& cell);
    // The node the items' sprites live in.
    eng::Node* GetSpriteBatchNode() const { return m_batchNode.get(); }
    // Adds an item and places every item again; false, adding nothing, once three are held.
    bool AddItem(const fund::stshared_ptr<CItem>& item);
    // Gives each item the first free neighbour from its start, away from the screen's edges.
    void PlaceItem();
    // The first free slot of eight from slot (start mod 8) + 1, wrapping; taken. 0 when none is free.
    static int GetItemPos(int start, bool free[9]);
    // The number of offset (dx, dy) in the clockwise square spiral of `rings` rings; -1 beyond it.
    static int FoundGrid(int dx, int dy, int rings);
    // The spiral number of a map cell inside the touch square, else -1.
    int WhichGrid(const Globaldef::Point& cell) const;
    // Whether a map cell lies inside the touch square (at least one cell around the centre).
    bool IsTouchIn(const Globaldef::Point& cell) const;
    // Drops the stat board, leaves the parent and releases the items; the layer itself lives on.
    void Close();
    // The corner for a stat board away from the cell: 3 (upper right) left of the screen's middle, else 2.
    int GetSoliderInfoBoardPos(const Globaldef::Point& cell) const;

    float GetRange() const { return m_range; }
    Globaldef::Point GetCell() const { return m_cell; }
    const eng::Color4& GetColour() const { return m_colour; }
    const std::vector<PlacedItem>& GetItems() const { return m_items; }

private:
    // Half the side of the touch square, in cells.
    float TouchRange() const;

    std::unique_ptr<CSoliderInfoBoard> m_infoBoard;
    eng::Ref<eng::Node> m_batchNode;
    eng::Color4 m_colour;
    float m_range;
    Globaldef::Point m_cell;
    std::vector<PlacedItem> m_items;
};
