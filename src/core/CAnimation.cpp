/*
 * Nests a sprite's frame animation in a repeat action and that in a speed action, so a change of
 * game speed only has to set the outer action's rate.
 */
#include "core/CAnimation.h"

#include "engine/Animate.h"
#include "engine/Repeat.h"
#include "engine/Speed.h"
#include "engine/Sprite.h"

namespace {
constexpr float kFrameTime = 0.2f;
}

CAnimation::CAnimation(eng::Node* parent, const char* name, eng::Point position, int repeat)
    : CBase(parent, name, position, 0) {
    // Must come first: it fills m_frames and m_sprite, which the lines below use.
    Init();
    eng::Animate* animate = eng::Animate::create(m_frames.get(), kFrameTime);
    eng::Action* loop = nullptr;
    if (repeat < 0)
        loop = eng::RepeatForever::create(animate);
    else
        loop = eng::Repeat::create(animate, static_cast<unsigned>(repeat));
    m_repeat = loop;
    m_speed = eng::Speed::create(loop, GetAccRate());
    m_sprite->runAction(m_speed.get());
}

CAnimation::~CAnimation() {
    m_repeat.reset();
    m_speed.reset();
    if (m_sprite) m_sprite->stopAllActions();
}

// The argument is ignored and the rate read through GetAccRate; the null test covers a call before
// m_speed exists.
void CAnimation::SetAcc(float) {
    if (m_speed) m_speed->setRate(GetAccRate());
}

void CAnimation::setPosition(eng::Point position) {
    if (m_sprite) m_sprite->setPosition(position);
}
