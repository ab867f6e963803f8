/*
 * Plays a mark's frames once at a fixed place, then ends the effect.
 */
#include "battlemodel/CCriEffect.h"

#include "engine/Sequence.h"

CCriEffect::CCriEffect(eng::Node* parent, const char* name, eng::Point position, int z)
    : CEffect(parent, name, position, z) {
    m_sprite->runAction(eng::Sequence::create({PlayOnce(0.2f), EndStep()}));
}
