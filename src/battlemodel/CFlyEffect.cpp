/*
 * Moves an icon between two fixed points and ends on arrival, with the flight time taken from its
 * frame count.
 */
#include "battlemodel/CFlyEffect.h"

#include "engine/MoveTo.h"
#include "engine/Sequence.h"

CFlyEffect::CFlyEffect(eng::Node* parent, const char* name, eng::Point from, eng::Point to, int z, bool shrink)
    : CEffect(parent, name, from, z) {
    // Five frames give a flight of 0.5 s.
    m_sprite->runAction(
        eng::Sequence::create({eng::MoveTo::create(static_cast<float>(FrameCount()) * 0.1f, to), EndStep()}));
    const eng::Size own = m_sprite->contentSize();
    if (!shrink || own.width <= 0 || own.height <= 0) return;
    // A picture 40 wide gets scale 0.5; empty sizes have returned above, before the division.
    m_sprite->setScaleX(20 / own.width);
    m_sprite->setScaleY(20 / own.height);
}
