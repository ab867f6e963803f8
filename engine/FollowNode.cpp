/*
 * Recomputes the target's position from the followed node on every step, ignoring elapsed time, so
 * uneven frame times cause no drift.
 */
#include "engine/FollowNode.h"

namespace eng {

FollowNode* FollowNode::create(Node* followed, Point offset) { return autoreleased(new FollowNode(followed, offset)); }

void FollowNode::step(float) {
    Node* node = target();
    Node* followed = followed_.get();
    if (!node || !followed) return;
    node->setPosition(followed->positionAsSeenBy(*node) + offset_);
}

bool FollowNode::isDone() const { return !followed_.get(); }

}  // namespace eng
