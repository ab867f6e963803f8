// One read-out of the battle's information bar: an icon with a number beside it.
#pragma once

#include <string>

#include "core/Point.h"
#include "engine/Sprite.h"

namespace eng {
class AtlasLabel;
}

class CInfoText : public eng::Sprite {
public:
    // Where the number stands: right of the icon, above it, or (any other value) on it.
    enum DIRECTION : int { RIGHT = 0, UP = 1 };

    // An icon of the frame `icon` (".png" included) with the number "0", `width` cells wide, on `parent`.
    CInfoText(eng::Node* parent, const char* icon, int width, DIRECTION direction);
    // Takes the number and the icon off the parent.
    ~CInfoText() override;

    // Shows the value's decimal digits.
    void SetValue(int value);
    // Shows the text unchanged.
    void SetValue(const char* text);
    // Places the icon and the number on the cell and stores it.
    void SetMapPos(const Globaldef::Point& cell);
    // The entry's cell.
    Globaldef::Point GetMapPos() const { return m_cell; }
    // Reorders the icon in the parent; the number keeps its z.
    void SetZOrder(int z);
    // The number of cells the entry takes in a bar.
    int GetWidth() const { return m_width; }
    // The number label.
    eng::AtlasLabel* GetLabel() const { return m_label.get(); }

private:
    eng::Node* m_parent;
    eng::Ref<eng::AtlasLabel> m_label;
    Globaldef::Point m_cell;
    DIRECTION m_direction;
    int m_width;
};
