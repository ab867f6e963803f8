/*
 * Flies a sprite along a low arc to its target, then plays an explosion there. The constructor
 * starts three actions side by side: the flight that finishes in OnEndMove, the turning and the
 * looping frames. OnEndMove adds the follow and explosion actions, whose last step is EndStep.
 */
#include "battlemodel/CMissile.h"

#include "battlemodel/CBezierFlight.h"
#include "core/CFrameMgr.h"
#include "engine/Animate.h"
#include "engine/BezierTo.h"
#include "engine/FollowNode.h"
#include "engine/Repeat.h"
#include "engine/RotateTowards.h"
#include "engine/Sequence.h"
#include "util/BindMember.h"
#include "util/CSpiderAction.h"

CMissile::CMissile(eng::Node* parent, const char* name, eng::Node* target, eng::Point start, int z, float factor)
    : CEffect(parent, name, start, z), m_target(target), m_factor(factor) {
    using Move = fund::BindMember0<CMissile, void (CMissile::*)()>;
    // The factor divides both the flight time and the frame time, so it must not be 0; a factor of
    // 2 gives a flight of 0.1 seconds.
    const float d = 0.2f / factor;
    const BezierFlight::Curve c = BezierFlight::Arc(start, PlaceOf(target), 40.0f, 40.0f / 3);
    m_sprite->runAction(eng::Sequence::create(
        {eng::BezierTo::create(d, c.c1, c.c2, c.end), CSpiderAction<Move>::Create(Move(this, &CMissile::OnEndMove))}));
    m_sprite->runAction(eng::RotateTowards::create(d, target));
    m_sprite->runAction(eng::RepeatForever::create(PlayOnce(0.1f / factor)));
}

void CMissile::OnEndMove() {
    // An effect that has already ended starts no explosion.
    if (IsEnd()) return;
    m_sprite->runAction(eng::FollowNode::create(m_target));
    eng::FrameList* bomb = CFrameMgr::Instance().GetFrames("bombeffect");
    m_sprite->runAction(eng::Sequence::create({eng::Animate::create(bomb, 0.1f / m_factor), EndStep()}));
}
