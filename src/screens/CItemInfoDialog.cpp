/*
 * Builds a framed panel from an item's description and jewel price, and reports taps on its one or
 * two buttons to a callback. The constructor measures the text first, as the panel, border and
 * button positions derive from that size. A tap goes through Click, which calls the receiver and
 * then hides the dialog. Hiding is final: OnHide drops the child pointers, and m_shown keeps the
 * other methods from using them.
 */
#include "screens/CItemInfoDialog.h"

#include "attr/Item.h"
#include "core/Design.h"
#include "engine/ColorLayer.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextLabel.h"
#include "screens/CItemInfoDialogCallBack.h"
#include "ui/CMenuItemFrame.h"
#include "ui/TextColour3.h"

namespace {
constexpr int kZ = 1000;
constexpr float kFontSize = 16;
constexpr int kMinWidth = 260, kPadding = 6, kButtonRoom = 60, kBorder = 2;
constexpr float kButtonY = 25;
constexpr float kPriceGap = 15, kPriceDrop = 32;  // the price row: either side of the middle, below the top
constexpr int kStates = 3;
const eng::Color4 kBorderColour{255, 255, 255, 196};
const eng::Color4 kPanelColour{64, 32, 0, 196};
}  // namespace

CItemInfoDialog::CItemInfoDialog(CItemInfoDialogCallBack& callBack, eng::Node* parent, const Item& item,
                                 const char* button1Name, const char* button2Name)
    : m_parent(parent), m_callBack(&callBack) {
    m_text = item.GetDescribe(m_colour);
    m_textLabel = eng::TextLabel::create(m_text, "Arial", kFontSize);
    m_textLabel->setColor(ToColor3(m_colour));
    CalcSize();
    const float w = static_cast<float>(m_width), h = static_cast<float>(m_height);
    m_border = eng::ColorLayer::create(kBorderColour, w + 2 * kBorder, h + 2 * kBorder);
    m_panel = eng::ColorLayer::create(kPanelColour, w, h);
    if (m_parent) {
        m_parent->addChild(m_border.get(), kZ);
        m_parent->addChild(m_panel.get(), kZ);
    }
    m_panel->addChild(m_textLabel, 0);
    // The text is centred in the part above the button room: for h = 106 its middle lies at 83,
    // halfway between 60 and 106.
    m_textLabel->setPosition(w * 0.5f, (h + kButtonRoom) * 0.5f);

    m_jewelIcon = eng::Sprite::createWithFrameName("jewel.png");
    // An empty sprite stands in for a missing frame, so the later calls on the icon have an
    // object.
    if (!m_jewelIcon) m_jewelIcon = eng::Sprite::create();
    m_priceLabel = eng::TextLabel::create(std::to_string(item.buy_jewel), "Arial", kFontSize);
    m_panel->addChild(m_jewelIcon, 0);
    m_panel->addChild(m_priceLabel, 0);
    // Anchored at its left edge, the label grows to the right with a longer price, away from the
    // icon.
    m_priceLabel->setAnchorPoint({0, 0.5f});

    m_button1Name = button1Name ? button1Name : "";
    m_button1 = CMenuItemFrame::itemFromNormalFrame(m_button1Name.c_str(), this, &CItemInfoDialog::OnButton1Click,
                                                    kStates);
    m_menu = eng::Menu::createWithItem(m_button1);
    m_panel->addChild(m_menu, 0);
    m_menu->setPosition(w * 0.5f, kButtonY);
    if (button2Name) {
        // The menu sits at the panel's middle, so the buttons are offset from there: with w = 260
        // they land at 65 and 195.
        m_button1->setPosition(-w * 0.25f, 0);
        m_button2Name = button2Name;
        m_button2 = CMenuItemFrame::itemFromNormalFrame(m_button2Name.c_str(), this, &CItemInfoDialog::OnButton2Click,
                                                        kStates);
        m_menu->addChild(m_button2, 0);
        m_button2->setPosition(w * 0.25f, 0);
    }
    setPosition({kDesignCentreX, kDesignCentreY});
}

CItemInfoDialog::~CItemInfoDialog() { OnHide(); }

void CItemInfoDialog::CalcSize() {
    const eng::Size text = m_textLabel->contentSize();
    // A text of 100 by 40 gives 106 by 106, and the width is then raised to 260.
    m_width = static_cast<int>(text.width + kPadding);
    m_height = static_cast<int>(text.height + kPadding + kButtonRoom);
    if (m_width < kMinWidth) m_width = kMinWidth;
}

void CItemInfoDialog::setPosition(const eng::Point& p) {
    const int hw = m_width / 2, hh = m_height / 2;
    // The layers are placed by a corner, hence half the size off the centre; the border starts 2
    // further out and is 4 larger, which leaves an even frame.
    m_border->setPosition(p.x - hw - kBorder, p.y - hh - kBorder);
    m_panel->setPosition(p.x - hw, p.y - hh);
    if (!m_shown) return;
    const float w = static_cast<float>(m_width), h = static_cast<float>(m_height);
    m_jewelIcon->setPosition(w * 0.5f - kPriceGap, h - kPriceDrop);
    m_priceLabel->setPosition(w * 0.5f + kPriceGap, h - kPriceDrop);
}

void CItemInfoDialog::OnButton1Click(eng::Object*) { Click(m_button1Name); }

void CItemInfoDialog::OnButton2Click(eng::Object*) { Click(m_button2Name); }

void CItemInfoDialog::Click(const std::string& name) {
    // The receiver may delete this dialog during the call, so the flag is fetched beforehand and
    // held in a local; no member may be touched afterwards unless it is still true.
    const std::shared_ptr<const bool> alive = aliveFlag();
    m_callBack->OnItemInfoClick(name);
    if (*alive) OnHide();  // a caller that deleted the dialog has hidden it already
}

void CItemInfoDialog::OnHide() {
    if (!m_shown) return;
    m_shown = false;
    m_panel->removeAllChildren(true);
    m_border->removeFromParent(true);
    m_panel->removeFromParent(true);
    m_textLabel = m_priceLabel = nullptr;
    m_jewelIcon = nullptr;
    m_menu = nullptr;
    m_button1 = m_button2 = nullptr;
}

void CItemInfoDialog::EnableButton(const char* name, bool enabled) {
    if (!m_shown || !name) return;
    // With two buttons of the same name only the first is changed.
    if (m_button1Name == name)
        m_button1->setEnabled(enabled);
    else if (m_button2 && m_button2Name == name)
        m_button2->setEnabled(enabled);
}
