/*
 * Plays the frames once while the sprite follows its target; the end step then stops both actions
 * and removes the sprite.
 */
#include "battlemodel/CBlow.h"

#include "engine/FollowNode.h"
#include "engine/Sequence.h"

CBlow::CBlow(eng::Node* parent, const char* name, eng::Node* target, eng::Point start, int z, float factor)
    : CEffect(parent, name, start, z), m_target(target), m_factor(factor) {
    m_sprite->runAction(eng::FollowNode::create(target));
    m_sprite->runAction(eng::Sequence::create({PlayOnce(0.1f / factor), EndStep()}));
}
