/*
 * Flies in a straight line to the place the target had at launch, then calls OnEndMove, which
 * plays the burst while the sprite follows the target.
 */
#include "battlemodel/CFire.h"

#include "engine/FollowNode.h"
#include "engine/MoveTo.h"
#include "engine/Sequence.h"
#include "util/BindMember.h"
#include "util/CSpiderAction.h"

CFire::CFire(eng::Node* parent, const char* name, eng::Node* target, eng::Point start, int z, float factor)
    : CEffect(parent, name, start, z), m_target(target), m_factor(factor) {
    using Move = fund::BindMember0<CFire, void (CFire::*)()>;
    // factor must be above 0; at 2 the flight takes 0.2 / 2 = 0.1 s.
    m_sprite->runAction(eng::Sequence::create({eng::MoveTo::create(0.2f / factor, PlaceOf(target)),
                                               CSpiderAction<Move>::Create(Move(this, &CFire::OnEndMove))}));
}

void CFire::OnEndMove() {
    if (IsEnd()) return;
    m_sprite->runAction(eng::Sequence::create({PlayOnce(0.1f / m_factor), EndStep()}));
    // Runs beside the frames, so the burst keeps up with a walking target.
    m_sprite->runAction(eng::FollowNode::create(m_target));
}
