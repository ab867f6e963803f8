// A difficulty button: the "levelframe" item with the difficulty's name, its colour and a choice mark.
#pragma once

#include <string>

#include "engine/Geometry.h"
#include "ui/CMenuItemFrame.h"

namespace eng {
class Sprite;
class TextLabel;
}  // namespace eng

class CLevelMenuItem : public CMenuItemFrame {
public:
    // A new autoreleased button named "Normal", "Nightmare" or "Hell".
    static CLevelMenuItem* itemFromLevel(const char* name, eng::Object* target, eng::MenuHandler handler);
    // The three-state "levelframe" item labelled with the name in its colour ("Arial" 15); no mark.
    CLevelMenuItem(const char* name, eng::Object* target, eng::MenuHandler handler);
    ~CLevelMenuItem() override;

    // Shows or hides the mark; the first choice creates it at the item's centre.
    void Select(bool chosen);
    // A sprite of the frame name.png on the item at point.
    eng::Sprite* AddSprite(const char* name, const eng::Point& point);
    // The label takes the item's colour while enabled and grey while disabled.
    void setEnabled(bool enabled) override;
    // An "Arial" label on the item at point; nothing calls it.
    eng::TextLabel* AddLabel(const char* text, int size, const eng::Point& point, const eng::Color3& colour);

    const std::string& GetName() const { return m_name; }
    const eng::Color3& GetColour() const { return m_colour; }
    // The choice mark, or null before the first choice.
    eng::Sprite* GetMark() const { return m_mark; }

private:
    eng::Sprite* m_mark = nullptr;
    std::string m_name;
    eng::Color3 m_colour;
};
