/*
 * Builds a tooltip around its description: the text is measured, the size worked out from it, and
 * two layers made to that size. The border and the panel are siblings on the parent, while the
 * text, icons and price labels are children of the panel and use its coordinates. The constructor
 * centres the text, but the price row gets its places in setPosition, which therefore has to be
 * called after construction.
 */
#include "ui/CItemInfoBoard.h"

#include <string>

#include "engine/ColorLayer.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/TextLabel.h"
#include "ui/TextColour3.h"

namespace {

constexpr int kZ = 1000;
constexpr float kFontSize = 11;
constexpr int kMinWidth = 100, kPadding = 6, kBorder = 2;
constexpr uint8_t kOpacity = 196;
// The price row, from the panel's horizontal centre and its top.
constexpr float kGoldIconX = -27, kJewelIconX = 18, kIconDown = 23;
constexpr float kGoldLabelX = -17, kJewelLabelX = 28, kLabelDown = 31;

eng::TextLabel* MakeLabel(const std::string& text) { return eng::TextLabel::create(text, "Arial", kFontSize); }

// A sprite of the frame, or an empty one when the frame is missing, so the row keeps its pieces.
eng::Sprite* MakeIcon(const char* frame) {
    eng::Sprite* sprite = eng::Sprite::createWithFrameName(frame);
    return sprite ? sprite : eng::Sprite::create();
}

}  // namespace

CItemInfoBoard::CItemInfoBoard(eng::Node* parent, const Item& item) : m_parent(parent) {
    // GetDescribe also fills in m_colour, so it must run before the label is coloured.
    m_text = item.GetDescribe(m_colour);
    m_textLabel = MakeLabel(m_text);
    m_textLabel->setColor(ToColor3(m_colour));
    // Needs the label to exist, and both layers below need its result.
    CalcSize();
    m_border = eng::ColorLayer::create({255, 255, 255, kOpacity}, static_cast<float>(m_width + 2 * kBorder),
                                       static_cast<float>(m_height + 2 * kBorder));
    m_panel = eng::ColorLayer::create({64, 32, 0, kOpacity}, static_cast<float>(m_width), static_cast<float>(m_height));
    if (m_parent) {
        m_parent->addChild(m_border.get(), kZ);
        m_parent->addChild(m_panel.get(), kZ);
    }
    m_panel->addChild(m_textLabel, 0);
    m_textLabel->setPosition(m_width * 0.5f, m_height * 0.5f);
    AddPrices(item);
}

void CItemInfoBoard::AddPrices(const Item& item) {
    m_goldIcon = MakeIcon("bag_s.png");
    m_jewelIcon = MakeIcon("jewel_s.png");
    m_goldLabel = MakeLabel(std::to_string(item.buy_gold));
    m_jewelLabel = MakeLabel(std::to_string(item.buy_jewel));
    for (eng::Node* piece : {static_cast<eng::Node*>(m_goldIcon), static_cast<eng::Node*>(m_jewelIcon),
                             static_cast<eng::Node*>(m_goldLabel), static_cast<eng::Node*>(m_jewelLabel)})
        m_panel->addChild(piece, 0);
    // Anchored at the lower-left corner, a price grows to the right and starts at the same
    // distance from its icon whatever its length.
    m_goldLabel->setAnchorPoint({0, 0});
    m_jewelLabel->setAnchorPoint({0, 0});
}

CItemInfoBoard::~CItemInfoBoard() {
    m_panel->removeAllChildren(true);
    m_border->removeFromParent(true);
    m_panel->removeFromParent(true);
}

void CItemInfoBoard::CalcSize() {
    const eng::Size text = m_textLabel->contentSize();
    m_width = static_cast<int>(text.width + kPadding);
    // A text of 80.5 by 14 gives 86, raised to 100, and a height of 20.
    if (m_width < kMinWidth) m_width = kMinWidth;
    m_height = static_cast<int>(text.height + kPadding);
}

void CItemInfoBoard::setPosition(const eng::Point& centre) {
    // Integer halves keep these offsets whole: a width of 101 moves the panel left by 50.
    const int hw = m_width / 2, hh = m_height / 2;
    m_border->setPosition(centre.x - hw - kBorder, centre.y - hh - kBorder);
    m_panel->setPosition(centre.x - hw, centre.y - hh);
    // Measured inside the panel, from its middle and top: at 100 by 60 the gold icon lands on (23,
    // 37) and its label on (33, 29).
    const float mid = m_width * 0.5f, top = static_cast<float>(m_height);
    m_goldIcon->setPosition(mid + kGoldIconX, top - kIconDown);
    m_jewelIcon->setPosition(mid + kJewelIconX, top - kIconDown);
    m_goldLabel->setPosition(mid + kGoldLabelX, top - kLabelDown);
    m_jewelLabel->setPosition(mid + kJewelLabelX, top - kLabelDown);
}
