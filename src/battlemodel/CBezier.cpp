/*
 * Flies a sprite along an arc and, once it lands, plays its frames on the target before ending the
 * effect.
 */
#include "battlemodel/CBezier.h"

#include "battlemodel/CBezierFlight.h"
#include "engine/BezierTo.h"
#include "engine/FollowNode.h"
#include "engine/Sequence.h"
#include "util/BindMember.h"
#include "util/CSpiderAction.h"

CBezier::CBezier(eng::Node* parent, const char* name, eng::Node* target, eng::Point start, int z, float factor)
    : CEffect(parent, name, start, z), m_target(target), m_factor(factor) {
    using Move = fund::BindMember0<CBezier, void (CBezier::*)()>;
    // With the target 100 to the right, the control points lie 33 and 66 along x, 80 above the
    // start and 80 above the target.
    const BezierFlight::Curve c = BezierFlight::Arc(start, PlaceOf(target), 80.0f, 80.0f);
    m_sprite->runAction(eng::Sequence::create({eng::BezierTo::create(0.4f / factor, c.c1, c.c2, c.end),
                                               CSpiderAction<Move>::Create(Move(this, &CBezier::OnEndMove))}));
}

void CBezier::OnEndMove() {
    if (IsEnd()) return;
    m_sprite->runAction(eng::Sequence::create({PlayOnce(0.1f / m_factor), EndStep()}));
    // Runs beside the frames; the end step stops all the sprite's actions, this one included.
    m_sprite->runAction(eng::FollowNode::create(m_target));
}
