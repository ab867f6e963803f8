/*
 * Keeps hit points and shows them as the width of a bar picture following a target. Hurt and Heal
 * change the points, then call Update to redraw. Each redraw starts from the full rectangle and
 * anchor offset taken in the constructor, so rounding does not build up.
 */
#include "ui/CHp.h"

#include <algorithm>

#include "engine/FollowNode.h"
#include "engine/Sprite.h"
#include "util/Saturate.h"
#include "util/Truncate.h"

namespace {

const char kBarFrame[] = "hp.png";

// a / b, or 0 when b is 0 (a bar without a picture has no width).
float Ratio(float a, float b) { return b != 0 ? a / b : 0.0f; }

}  // namespace

CHp::CHp(eng::Node* parent, eng::Node* target, const eng::Point& offset, int hp, int regen)
    : m_parent(parent), m_offset(offset), m_hp(hp), m_max(hp), m_regen(regen) {
    eng::Sprite* bar = eng::Sprite::createWithFrameName(kBarFrame);
    m_bar = bar ? bar : eng::Sprite::create();
    if (m_parent) m_parent->addChild(m_bar.get());
    if (target) m_bar->runAction(eng::FollowNode::create(target, m_offset));
    m_full = m_bar->textureRect();
    if (target) {
        eng::Size size = target->contentSize();
        m_anchorOffset = target->anchorPointInPoints() - eng::Point(size.width / 2, size.height / 2);
    }
    m_bar->setAnchorPoint({0.5f + Ratio(m_anchorOffset.x, m_full.size.width),
                           0.5f + Ratio(m_anchorOffset.y, m_full.size.height)});
}

CHp::~CHp() { m_bar->removeFromParent(true); }

int CHp::Hurt(int damage) {
    // Widened before negating, because negating the lowest int would overflow.
    AddSaturated(m_hp, -static_cast<long long>(damage));
    if (m_hp < 0) m_hp = 0;
    Update();
    return m_hp;
}

void CHp::Heal(float seconds) {
    if (m_regen == 0) return;
    // At full points the fraction is dropped, so no healing is saved up for later damage.
    if (m_hp == m_max) {
        m_healRemainder = 0;
        return;
    }
    // With regen 50, max 200 and 0.5 seconds this is 5000, or half a point; the second such call
    // heals 1.
    float gained = m_regen * seconds * m_max;
    m_healRemainder = static_cast<float>(m_healRemainder + gained / 10000.0);
    const int whole = Globaldef::TruncToInt(m_healRemainder);
    if (whole <= 0) return;
    m_healRemainder -= static_cast<float>(whole);
    m_hp = static_cast<int>(std::min(static_cast<long long>(m_hp) + whole, static_cast<long long>(m_max)));
    Update();
}

void CHp::Update() {
    float width = m_max > 0 ? static_cast<float>(m_hp) * m_full.size.width / static_cast<float>(m_max) : 0.0f;
    m_bar->setTextureRect({m_full.origin.x, m_full.origin.y, width, m_full.size.height});
    if (m_hp <= 0) {
        m_bar->setVisible(false);
        return;
    }
    // Shifts the anchor so the left edge stays put: at 25 of 100 points a 40-wide bar is 10 wide,
    // keepLeft is 1.5, and anchor 2.0 times 10 gives the full bar's 20. Zero points returned
    // above, avoiding a division by zero.
    double keepLeft = static_cast<double>(m_max - m_hp) / (2.0 * m_hp);
    m_bar->setAnchorPoint({static_cast<float>(0.5 + keepLeft + Ratio(m_anchorOffset.x, width)),
                           0.5f + Ratio(m_anchorOffset.y, m_full.size.height)});
}

void CHp::SetZOrder(int z) {
    if (m_parent) m_parent->reorderChild(m_bar.get(), z);
}
