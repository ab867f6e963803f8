/*
 * Builds a difficulty button from the shared menu item: the name picks a colour, the colour paints
 * the label, and a sprite laid over the item marks it as chosen. Select handles only the mark and
 * setEnabled only the label colour and the base item, so the two calls may come in either order.
 */
#include "screens/CLevelMenuItem.h"

#include <cstring>

#include "engine/Sprite.h"
#include "screens/DifficultyColour.h"
#include "ui/ChildNodes.h"

namespace {

constexpr int kLabelSize = 15;
constexpr eng::Color3 kGrey{127, 127, 127};

// The difficulty a button's name stands for; -1 for any other name.
int DifficultyOfName(const char* name) {
    static const char* const kNames[] = {"Normal", "Nightmare", "Hell"};
    for (int i = 0; i < 3; ++i)
        if (std::strcmp(name, kNames[i]) == 0) return i;
    return -1;
}

}  // namespace

CLevelMenuItem* CLevelMenuItem::itemFromLevel(const char* name, eng::Object* target, eng::MenuHandler handler) {
    return eng::autoreleased(new CLevelMenuItem(name, target, handler));
}

// The colour is worked out from m_name, so m_name must stay declared before m_colour. A null name
// becomes the empty text, which gives difficulty -1.
CLevelMenuItem::CLevelMenuItem(const char* name, eng::Object* target, eng::MenuHandler handler)
    : CMenuItemFrame("levelframe", target, handler, 3),
      m_name(name ? name : ""),
      m_colour(DifficultyColour(DifficultyOfName(m_name.c_str()))) {
    SetText(m_name.c_str(), "Arial", kLabelSize, m_colour);
}

CLevelMenuItem::~CLevelMenuItem() = default;

void CLevelMenuItem::Select(bool chosen) {
    if (m_mark) {
        m_mark->setVisible(chosen);
        return;
    }
    // Clearing a button that has no mark yet creates no sprite.
    if (!chosen) return;
    const eng::Rect rect = GetRect();
    m_mark = AddSprite("levelframe", {rect.size.width / 2, rect.size.height / 2});
}

eng::Sprite* CLevelMenuItem::AddSprite(const char* name, const eng::Point& point) {
    return AddFrameSprite(this, name, point);
}

void CLevelMenuItem::setEnabled(bool enabled) {
    SetTextColor(enabled ? m_colour : kGrey);
    CMenuItemFrame::setEnabled(enabled);
}

eng::TextLabel* CLevelMenuItem::AddLabel(const char* text, int size, const eng::Point& point,
                                         const eng::Color3& colour) {
    return AddArialLabel(this, text, size, point, colour);
}
