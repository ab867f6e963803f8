// The framed button: a sprite menu item from the numbered frames of one name, with an optional label.
#pragma once

#include "engine/Geometry.h"
#include "engine/SpriteMenuItem.h"

namespace eng {
class Sprite;
class TextLabel;
}  // namespace eng

class CMenuItemFrame : public eng::SpriteMenuItem {
public:
    // A new autoreleased item of the frames name1.png (else name.png), name2.png, name3.png; at most 3 states.
    static CMenuItemFrame* itemFromNormalFrame(const char* name, eng::Object* target, eng::MenuHandler selector,
                                               int states);
    // The same, with a handler of the target's own class.
    template <class T>
    static CMenuItemFrame* itemFromNormalFrame(const char* name, T* target, void (T::*selector)(eng::Object*),
                                               int states) {
        return itemFromNormalFrame(name, static_cast<eng::Object*>(target), eng::menuHandler(selector), states);
    }

    // An item of up to `states` pictures (normal, selected, disabled); a missing frame leaves that picture null.
    CMenuItemFrame(const char* name, eng::Object* target, eng::MenuHandler selector, int states);
    ~CMenuItemFrame() override;

    // The item's rectangle in its menu: its position less half the normal picture's size, with that size.
    eng::Rect GetRect() const;
    // The normal picture.
    eng::Sprite* GetSprite() const { return m_pictures[0]; }
    // The picture of state i (0 normal, 1 selected, 2 disabled), or null.
    eng::Sprite* GetPicture(int i) const { return i >= 0 && i < 3 ? m_pictures[i] : nullptr; }
    // Shows only picture i (0 normal, 1 selected, 2 disabled) when it exists; otherwise nothing.
    void SetDisplayFrame(int i);
    // Replaces the label by a TrueType label of the text centred on the item.
    void SetText(const char* text, const char* font, int size, const eng::Color3& color);
    // Recolours the label, if any.
    void SetTextColor(const eng::Color3& color);
    // The label, or null before SetText.
    eng::TextLabel* GetLabel() const { return m_label; }
    // The normal picture loops the animation `name` at `seconds` per frame.
    void SetAnimation(const char* name, float seconds);

private:
    eng::Rect m_rect;
    eng::Sprite* m_pictures[3] = {nullptr, nullptr, nullptr};
    eng::TextLabel* m_label = nullptr;
};
