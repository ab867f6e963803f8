// The tooltip of one item: its coloured description on a bordered board, with its gold and jewel prices.
#pragma once

#include <string>

#include "attr/Item.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace eng {
class ColorLayer;
class Node;
class Sprite;
class TextLabel;
}  // namespace eng

class CItemInfoBoard {
public:
    // A board for the item on `parent` (at z 1000), its layers at the parent's origin until placed.
    CItemInfoBoard(eng::Node* parent, const Item& item);
    // Takes every piece of the board off the screen; the parent is left as before the board.
    virtual ~CItemInfoBoard();
    CItemInfoBoard(const CItemInfoBoard&) = delete;
    CItemInfoBoard& operator=(const CItemInfoBoard&) = delete;

    // Centres the board on a point of the parent and lays out the price row; may be called again.
    void setPosition(const eng::Point& centre);
    // The panel's size from the text: 6 more than the text each way, at least 100 wide, whole pixels.
    void CalcSize();

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    const std::string& GetText() const { return m_text; }
    const TextColour& GetColour() const { return m_colour; }
    eng::ColorLayer* GetBorder() const { return m_border.get(); }
    eng::ColorLayer* GetPanel() const { return m_panel.get(); }
    eng::TextLabel* GetTextLabel() const { return m_textLabel; }
    eng::TextLabel* GetGoldLabel() const { return m_goldLabel; }
    eng::TextLabel* GetJewelLabel() const { return m_jewelLabel; }
    eng::Sprite* GetGoldIcon() const { return m_goldIcon; }
    eng::Sprite* GetJewelIcon() const { return m_jewelIcon; }

private:
    // Adds the price pictures and their labels to the panel; a missing frame gives an empty picture.
    void AddPrices(const Item& item);

    eng::Node* m_parent;
    std::string m_text;
    eng::Ref<eng::ColorLayer> m_border;  // on the parent
    eng::Ref<eng::ColorLayer> m_panel;   // on the parent; holds the pieces below
    eng::TextLabel* m_textLabel = nullptr;
    eng::TextLabel* m_goldLabel = nullptr;
    eng::TextLabel* m_jewelLabel = nullptr;
    eng::Sprite* m_goldIcon = nullptr;
    eng::Sprite* m_jewelIcon = nullptr;
    TextColour m_colour;
    int m_width = 0;
    int m_height = 0;
};
