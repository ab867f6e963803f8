/*
 * Pairs an icon, which is this sprite itself, with a digit label that is its sibling on the parent
 * rather than its child. So placing the entry moves both, and the destructor takes both off.
 */
#include "ui/CInfoText.h"

#include "core/TouchHelper.h"
#include "engine/AtlasLabel.h"

namespace {

const char kDigitAtlas[] = "label.png";
constexpr int kGlyphWidth = 10, kGlyphHeight = 20;
constexpr char kFirstGlyph = '.';
constexpr int kLabelZ = 2;

}  // namespace

CInfoText::CInfoText(eng::Node* parent, const char* icon, int width, DIRECTION direction)
    : m_parent(parent), m_direction(direction), m_width(width) {
    initWithFrameName(icon ? icon : "");
    m_label = eng::AtlasLabel::create("0", kDigitAtlas, kGlyphWidth, kGlyphHeight, kFirstGlyph);
    // The other methods use the label without a null check, so an empty one stands in.
    if (!m_label) m_label = eng::autoreleased(new eng::AtlasLabel);  // no atlas: the number shows nothing
    SetMapPos(m_cell);
    if (m_parent) {
        m_parent->addChild(this, 0);
        m_parent->addChild(m_label.get(), kLabelZ);
    }
}

CInfoText::~CInfoText() {
    m_label->removeFromParent(true);
    removeFromParent(true);
}

// The atlas holds no sign: values below 0 show as 0.
void CInfoText::SetValue(int value) { m_label->setString(std::to_string(value < 0 ? 0 : value)); }

void CInfoText::SetValue(const char* text) { m_label->setString(text ? text : ""); }

void CInfoText::SetMapPos(const Globaldef::Point& cell) {
    eng::Point centre = TouchHelper::ScreenConvert(cell);
    // The icon sits 10 above the cell's centre. From there the number is 20 right and 10 lower for
    // RIGHT, 20 higher for UP, and at the same point otherwise.
    setPosition(centre.x, centre.y + 10);
    switch (m_direction) {
        case RIGHT: m_label->setPosition(centre.x + 20, centre.y); break;
        case UP: m_label->setPosition(centre.x, centre.y + 30); break;
        default: m_label->setPosition(centre.x, centre.y + 10); break;
    }
    m_cell = cell;
}

void CInfoText::SetZOrder(int z) {
    if (m_parent) m_parent->reorderChild(this, z);
}
