/*
 * Flies a sprite straight to its target while a second action turns it, then ends the effect
 * through the base class's end step.
 */
#include "battlemodel/CArrow.h"

#include "engine/MoveTo.h"
#include "engine/RotateTowards.h"
#include "engine/Sequence.h"

CArrow::CArrow(eng::Node* parent, const char* name, eng::Node* target, eng::Point start, int z, float factor)
    : CEffect(parent, name, start, z), m_target(target), m_factor(factor) {
    const float d = 0.2f / factor;
    // PlaceOf is read once here, so the flight ends where the target stood at launch. At factor 2
    // it takes 0.1 s.
    m_sprite->runAction(eng::Sequence::create({eng::MoveTo::create(d, PlaceOf(target)), EndStep()}));
    m_sprite->runAction(eng::RotateTowards::create(d, target));
}

void CArrow::OnEndMove() {
    if (IsEnd()) return;
    m_sprite->runAction(eng::Sequence::create({eng::MoveTo::create(0.1f, PlaceOf(m_target)), EndStep()}));
    m_sprite->runAction(eng::RotateTowards::create(0.1f, m_target));
}
