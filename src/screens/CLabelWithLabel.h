// One row of the store: the product's text, its price and its button.
#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/Object.h"
#include "engine/Ref.h"

namespace eng {
class Node;
class TextLabel;
}  // namespace eng
class CMenuItemFrame;

class CLabelWithLabel : public eng::Object {
public:
    // Adds the two labels ("Arial" 15, z 0) and the button, alone in a menu at z 1, to the parent.
    CLabelWithLabel(eng::Node* parent, const std::string& leftText, const std::string& rightText,
                    const std::string& data, int width, int height, const char* buttonFrame);
    // Releases its labels and button; they stay on the parent.
    ~CLabelWithLabel() override;

    // The button: click, purchase of the product ("Can't make purchase" when refused); the
    // "review" and "freegold" buttons are disabled after it.
    virtual void OnClick(eng::Object* sender);

    // Whether the left label exists.
    bool IsOk() const { return m_left.get() != nullptr; }
    // Whether the point's y lies in the row's band (the whole screen width).
    bool IsIn(eng::Point q) const;
    // Lays the row out from its lower-left corner p; the button stays at x width - 70.
    void setPosition(eng::Point p);
    // Enables or disables the button.
    void Enable(bool on);
    // The product id.
    std::string GetData() const { return m_data; }

    eng::TextLabel* GetLeft() const { return m_left.get(); }
    eng::TextLabel* GetRight() const { return m_right.get(); }
    CMenuItemFrame* GetButton() const { return m_button.get(); }

private:
    eng::Ref<eng::TextLabel> m_left;
    eng::Ref<eng::TextLabel> m_right;
    eng::Ref<CMenuItemFrame> m_button;
    std::string m_data;
    int m_width;
    int m_height;
};
