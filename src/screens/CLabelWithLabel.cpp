/*
 * Draws one store row, a text, a price and a button, and passes a tap on the button to the store
 * with the row's product id. The labels and the menu are children of the parent, so setPosition
 * moves each piece itself. IsIn takes its band from the left label and so follows the last
 * setPosition.
 */
#include "screens/CLabelWithLabel.h"

#include "core/Adapt.h"
#include "core/CAudio.h"
#include "engine/Menu.h"
#include "engine/MessageBox.h"
#include "engine/TextLabel.h"
#include "screens/CInAppProxy.h"
#include "ui/CMenuItemFrame.h"

namespace {
constexpr float kFontSize = 15;
constexpr int kTextInset = 10;     // left edge of the text from the row's x
constexpr int kPriceInset = 20;    // left edge of the price from the row's middle
constexpr int kButtonFromEnd = 70; // the button's centre from the row's right end
}  // namespace

CLabelWithLabel::CLabelWithLabel(eng::Node* parent, const std::string& leftText, const std::string& rightText,
                                 const std::string& data, int width, int height, const char* buttonFrame)
    : m_data(data), m_width(width), m_height(height) {
    m_left = eng::TextLabel::create(leftText, "Arial", kFontSize);
    m_right = eng::TextLabel::create(rightText, "Arial", kFontSize);
    parent->addChild(m_left.get(), 0);
    parent->addChild(m_right.get(), 0);
    m_button = CMenuItemFrame::itemFromNormalFrame(buttonFrame, this, &CLabelWithLabel::OnClick, 3);
    eng::Menu* menu = eng::Menu::createWithItem(m_button.get());
    parent->addChild(menu, 1);
    menu->setPosition(0, 0);
}

CLabelWithLabel::~CLabelWithLabel() = default;

void CLabelWithLabel::OnClick(eng::Object*) {
    CAudio::Instance().ButtonClick();
    if (!CInAppProxy::Instance().Purchase(m_data)) eng::messageBox("Can't make purchase", "Vardenhold");
    // These two offers are switched off after the tap whether or not Purchase granted them.
    if (m_data == "review" || m_data == "freegold") Enable(false);
}

bool CLabelWithLabel::IsIn(eng::Point q) const {
    if (!m_left) return false;
    const float y = m_left->position().y;
    const int h = m_height / 2;
    // Only y counts, and the upper edge is excluded so that neighbouring rows share no point: with
    // height 40, a middle of 300 covers 280 up to just below 320.
    return y - h <= q.y && q.y < y + h;
}

void CLabelWithLabel::setPosition(eng::Point p) {
    if (!m_left || !m_right) return;
    const float middle = p.y + m_height / 2;
    // Labels are placed by their middle, so half the width is added to fix the left edge: with p.x
    // 20 and width 480 the text starts at 30 and the price at 280.
    m_left->setPosition(p.x + kTextInset + m_left->contentSize().width / 2, middle);
    m_right->setPosition(p.x + kPriceInset + m_width / 2 + m_right->contentSize().width / 2, middle);
    m_button->setPosition(AdaptPoint({static_cast<float>(m_width - kButtonFromEnd), middle}));
}

void CLabelWithLabel::Enable(bool on) { m_button->setEnabled(on); }
