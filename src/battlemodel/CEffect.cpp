/*
 * Gives effects a sprite on a parent node and the building blocks for its actions. Derived
 * constructors run actions on the sprite that close with EndStep, which leads through OnEnd to
 * Stop. A null m_sprite means the effect has ended, so code that may run later has to test IsEnd
 * first.
 */
#include "battlemodel/CEffect.h"

#include "core/CFrameMgr.h"
#include "engine/Animate.h"
#include "engine/FrameList.h"
#include "engine/Node.h"
#include "engine/Repeat.h"
#include "engine/Sequence.h"
#include "engine/Speed.h"
#include "util/BindMember.h"
#include "util/CSpiderAction.h"

namespace {
// Falls back to an empty sprite when there are no frames, so the constructor can place it without
// a test.
eng::Sprite* FirstFrameSprite(eng::FrameList* frames) {
    eng::Sprite* sprite = frames && frames->count() > 0 ? eng::Sprite::createWithFrame(frames->get(0)) : nullptr;
    return sprite ? sprite : eng::Sprite::create();
}
}  // namespace

CEffect::CEffect(eng::Node* parent, const char* name, eng::Point position, int z, CEffectCallBack* callback,
                 unsigned id)
    : m_parent(parent), m_frames(CFrameMgr::Instance().GetFrames(name)), m_callback(callback), m_id(id) {
    m_sprite = FirstFrameSprite(m_frames.get());
    if (m_parent) m_parent->addChild(m_sprite.get(), z);
    m_sprite->setPosition(position);
}

CEffect::~CEffect() { Stop(true); }

void CEffect::Stop(bool silent) {
    // A second Stop returns here, which keeps the callback from hearing of the end twice.
    if (!m_sprite) return;
    m_sprite->stopAllActions();
    m_sprite->removeFromParent(true);
    m_sprite.reset();
    // Comes last, so IsEnd is already true while the callback runs.
    if (!silent && m_callback) m_callback->OnEffectEnd(m_id);
}

void CEffect::SetCallback(CEffectCallBack* callback, unsigned id) {
    m_callback = callback;
    m_id = id;
}

int CEffect::FrameCount() const { return m_frames ? static_cast<int>(m_frames->count()) : 0; }

eng::TimedAction* CEffect::EndStep() {
    using End = fund::BindMember0<CEffect, void (CEffect::*)()>;
    return CSpiderAction<End>::Create(End(this, &CEffect::OnEnd));
}

eng::TimedAction* CEffect::PlayOnce(float delay) const { return eng::Animate::create(m_frames.get(), delay); }

eng::Point CEffect::PlaceOf(eng::Node* node) const { return node ? node->positionAsSeenBy(*m_sprite) : eng::Point(); }

void CEffect::EndEmpty() { Stop(false); }

eng::Speed* CEffect::RunMark(float duration, float factor) {
    const int n = FrameCount();
    // Must come before the division below, which would otherwise divide by zero.
    if (n == 0) {
        EndEmpty();
        return nullptr;
    }
    // Rounds down to whole passes: 4 frames take 0.8 s, so a duration of 3 s gives 3 passes, or
    // 2.4 s at factor 1.
    const int times = static_cast<int>(duration / (static_cast<float>(n) * 0.2f));
    eng::TimedAction* frames = eng::Repeat::create(PlayOnce(0.2f), static_cast<unsigned>(times > 1 ? times : 1));
    eng::Speed* speed = eng::Speed::create(eng::Sequence::create({frames, EndStep()}), factor);
    m_sprite->runAction(speed);
    return speed;
}
