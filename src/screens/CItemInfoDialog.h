// The item dialog: an item's description and jewel price on a framed panel, with one or two buttons.
#pragma once

#include <string>

#include "attr/TextColour.h"
#include "engine/Geometry.h"
#include "engine/Object.h"
#include "engine/Ref.h"

namespace eng {
class ColorLayer;
class Menu;
class Node;
class Sprite;
class TextLabel;
}  // namespace eng
class CItemInfoDialogCallBack;
class CMenuItemFrame;
struct Item;

// Not modal: it takes no touch itself; its buttons are a menu on the panel. Owned by the caller.
class CItemInfoDialog : public eng::Object {
public:
    // Shows the item on the parent, centred on the design centre; button2Name may be null.
    CItemInfoDialog(CItemInfoDialogCallBack& callBack, eng::Node* parent, const Item& item, const char* button1Name,
                    const char* button2Name);
    // Hides the dialog when it is still shown.
    ~CItemInfoDialog() override;

    // Centres the dialog on a point of the parent.
    void setPosition(const eng::Point& centre);
    // Reports the button's name to the caller, then hides.
    virtual void OnButton1Click(eng::Object* sender);
    virtual void OnButton2Click(eng::Object* sender);
    // Takes the dialog off the screen for good; nothing when already hidden.
    void OnHide();
    // Enables or disables the button of that frame name; other names change nothing.
    void EnableButton(const char* name, bool enabled);

    bool IsShown() const { return m_shown; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    // The panel and its border; null once hidden. The labels, icon and buttons are the panel's.
    eng::ColorLayer* GetPanel() const { return m_shown ? m_panel.get() : nullptr; }
    eng::ColorLayer* GetBorder() const { return m_shown ? m_border.get() : nullptr; }
    eng::TextLabel* GetTextLabel() const { return m_textLabel; }
    eng::TextLabel* GetPriceLabel() const { return m_priceLabel; }
    eng::Sprite* GetJewelIcon() const { return m_jewelIcon; }
    // The buttons' frame names; the second is empty without a second button.
    const std::string& GetButton1Name() const { return m_button1Name; }
    const std::string& GetButton2Name() const { return m_button2Name; }
    CMenuItemFrame* GetButton1() const { return m_button1; }
    CMenuItemFrame* GetButton2() const { return m_button2; }

private:
    // The panel's size from the text: at least 260 wide, 60 under the text for the buttons.
    void CalcSize();
    // Reports a name and hides.
    void Click(const std::string& name);

    eng::Node* m_parent;
    std::string m_text;
    eng::Ref<eng::ColorLayer> m_border;
    eng::Ref<eng::ColorLayer> m_panel;
    eng::TextLabel* m_textLabel = nullptr;
    eng::TextLabel* m_priceLabel = nullptr;
    eng::Sprite* m_jewelIcon = nullptr;
    TextColour m_colour;
    eng::Menu* m_menu = nullptr;
    CItemInfoDialogCallBack* m_callBack;
    int m_width = 0, m_height = 0;
    bool m_shown = true;
    std::string m_button1Name;
    CMenuItemFrame* m_button1 = nullptr;
    std::string m_button2Name;
    CMenuItemFrame* m_button2 = nullptr;
};
