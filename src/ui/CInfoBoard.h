// A plain text board: a text on a dark brown panel inside a white border.
#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace eng {
class ColorLayer;
class Node;
class TextLabel;
}  // namespace eng

class CInfoBoard {
public:
    // A board of `text` on `parent`, centred on (0, 0).
    CInfoBoard(eng::Node* parent, const char* text);
    // Takes the board's pieces off the parent.
    virtual ~CInfoBoard();
    CInfoBoard(const CInfoBoard&) = delete;
    CInfoBoard& operator=(const CInfoBoard&) = delete;

    // Centres the board on a point of the parent.
    void SetPosition(const eng::Point& centre);
    // The panel's size (at least 100 wide, 6 wider and 6 taller than the text).
    eng::Size GetSize() const;
    // The dark panel behind the text.
    eng::ColorLayer* GetPanel() const { return m_panel.get(); }
    // The white border around the panel.
    eng::ColorLayer* GetBorder() const { return m_border.get(); }
    // The text.
    eng::TextLabel* GetLabel() const { return m_label.get(); }

private:
    eng::Node* m_parent;
    eng::Ref<eng::ColorLayer> m_border;
    eng::Ref<eng::ColorLayer> m_panel;
    eng::Ref<eng::TextLabel> m_label;
};
