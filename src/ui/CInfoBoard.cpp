/*
 * Measures a text label first, then sizes a panel and a larger border around it and puts all three
 * on one parent. As siblings they don't follow each other, so moving the board places each one and
 * the destructor removes each one.
 */
#include "ui/CInfoBoard.h"

#include <algorithm>

#include "engine/ColorLayer.h"
#include "engine/TextLabel.h"

namespace {

constexpr int kZ = 1000;
constexpr float kFontSize = 11, kMinWidth = 100, kPadding = 6, kBorder = 2;

// Puts a layer, which ignores its anchor, with its centre on a point.
void Centre(eng::ColorLayer* layer, const eng::Point& centre) {
    eng::Size size = layer->contentSize();
    layer->setPosition(centre.x - size.width / 2, centre.y - size.height / 2);
}

}  // namespace

CInfoBoard::CInfoBoard(eng::Node* parent, const char* text) : m_parent(parent) {
    m_label = eng::TextLabel::create(text ? text : "", "Arial", kFontSize);
    eng::Size textSize = m_label->contentSize();
    // A text 80 wide and 14 high gives a panel of 100 by 20 and a border of 104 by 24.
    const float w = std::max(kMinWidth, textSize.width + kPadding), h = textSize.height + kPadding;
    m_border = eng::ColorLayer::create({255, 255, 255, 196}, w + 2 * kBorder, h + 2 * kBorder);
    m_panel = eng::ColorLayer::create({64, 32, 0, 196}, w, h);
    if (m_parent) {
        // The three share one z, so only the adding order ranks them: border, panel, text.
        m_parent->addChild(m_border.get(), kZ);
        m_parent->addChild(m_panel.get(), kZ);
        m_parent->addChild(m_label.get(), kZ);
    }
    SetPosition({0, 0});
}

CInfoBoard::~CInfoBoard() {
    m_label->removeFromParent(true);
    m_panel->removeFromParent(true);
    m_border->removeFromParent(true);
}

void CInfoBoard::SetPosition(const eng::Point& centre) {
    Centre(m_border.get(), centre);
    Centre(m_panel.get(), centre);
    m_label->setPosition(centre);
}

eng::Size CInfoBoard::GetSize() const { return m_panel->contentSize(); }
