/*
 * Centres a repeating mark on its target and keeps the speed action, so that later factor changes
 * reach the running frames.
 */
#include "battlemodel/CBodyEffect.h"

#include "engine/Speed.h"

CBodyEffect::CBodyEffect(eng::Node* target, const char* name, int z, float duration, float factor)
    : CEffect(target, name, eng::Point(), z) {
    m_speed = RunMark(duration, factor);
    // Without frames RunMark has already ended the effect and m_sprite is null, so nothing below
    // may touch it.
    if (!m_speed || !target) return;
    const eng::Size of = target->contentSize();
    m_sprite->setPosition(of.width / 2, of.height / 2);
    m_sprite->setOpacity(180);
}

void CBodyEffect::SetAcc(float factor) {
    if (!IsEnd() && m_speed) m_speed->setRate(factor);
}
