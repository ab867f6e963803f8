/*
 * Plays a timed mark through a Speed action, so its rate can change later, while a second action
 * keeps the sprite on its target.
 */
#include "battlemodel/CHeadEffect.h"

#include "engine/FollowNode.h"
#include "engine/Speed.h"

CHeadEffect::CHeadEffect(eng::Node* parent, const char* name, eng::Node* target, eng::Point offset, int z,
                         float duration, float factor)
    : CEffect(parent, name, offset, z), m_target(target) {
    m_speed = RunMark(duration, factor);
    if (IsEnd() || !m_speed) return;
    m_sprite->runAction(eng::FollowNode::create(target, offset));
    const eng::Size own = m_sprite->contentSize();
    if (!target || own.width <= 0 || own.height <= 0) return;
    const eng::Size of = target->contentSize();
    const eng::Point anchor = target->anchorPointInPoints();
    // Shifts the anchor so that the mark centres on the target's picture wherever the target's own
    // anchor lies. For a target 60 wide anchored at 30 the result is 0.5; anchored at 0, a mark 20
    // wide gets -30 / 20 + 0.5 = -1, which moves it 30 to the right.
    m_sprite->setAnchorPoint({(-0.5f * of.width + anchor.x) / own.width + 0.5f,
                              (-0.5f * of.height + anchor.y) / own.height + 0.5f});
}

void CHeadEffect::SetAcc(float factor) {
    if (!IsEnd() && m_speed) m_speed->setRate(factor);
}
