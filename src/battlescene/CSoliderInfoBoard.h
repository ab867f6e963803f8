// A board docked in a screen corner listing the twelve combat figures of a soldier level and, when
// the level has a next one, that level's figures beside them. Its two layers live on a parent node.
#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "rules/SoliderInfo.h"

namespace eng {
class ColorLayer;
class Node;
class TextLabel;
}  // namespace eng

class CSoliderInfoBoard {
public:
    // The screen corner; any other value counts as LOWER_LEFT.
    enum PLACEMENT { LOWER_LEFT = 0, LOWER_RIGHT = 1, UPPER_LEFT = 2, UPPER_RIGHT = 3 };

    // The board of the 1-based `level` of `levels` on parent at the corner; a level outside the
    // table shows the icons alone.
    CSoliderInfoBoard(eng::Node* parent, PLACEMENT placement, const std::vector<Globaldef::SoliderInfo>& levels,
                      int level);
    // Takes the board's pieces off the parent.
    ~CSoliderInfoBoard();
    CSoliderInfoBoard(const CSoliderInfoBoard&) = delete;
    CSoliderInfoBoard& operator=(const CSoliderInfoBoard&) = delete;

    // A panel point through the design-to-screen conversions.
    eng::Point GetPos(int x, int y) const;
    // A sprite of the frame name + ".png" centred at (x, y) on the panel (nothing when missing).
    void AddSprite(const std::string& name, int x, int y);
    // An "Arial" label of the size centred at (x, y) on the panel.
    eng::TextLabel* AddLabel(const char* text, int x, int y, int size);
    // The value as "%5d" and "%5.1f" write it.
    const std::string& IntToStr(int value);
    const std::string& FloatToStr(float value);

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    eng::Point GetOrigin() const { return m_origin; }
    eng::ColorLayer* GetBorder() const { return m_border.get(); }
    eng::ColorLayer* GetPanel() const { return m_panel.get(); }

private:
    // One row's texts and how its next value is coloured.
    struct Row;
    // The twelve rows of a level and its next level (null: none).
    std::vector<Row> Rows(const Globaldef::SoliderInfo& current, const Globaldef::SoliderInfo* next);
    // Writes a row: the current value, and with a next level "--" and the coloured next value.
    void WriteRow(const Row& row, bool withNext);

    int m_width;
    int m_height;
    eng::Node* m_parent;
    eng::Point m_origin;
    eng::Ref<eng::ColorLayer> m_border;
    eng::Ref<eng::ColorLayer> m_panel;
    std::string m_scratch;
};
