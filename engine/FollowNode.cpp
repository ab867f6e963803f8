#include "engine/FollowNode.h"

namespace eng {

FollowNode* FollowNode::create(Node* followed, Point offset) { return autoreleased(new FollowNode(followed, offset)); }

void FollowNode::step(float) {
    Node* node = target();
    Node* followed = followed_.get();
    if (!node || !followed || !followed->parent()) return;
    node->setPosition(followed->positionAsSeenBy(*node) + offset_);
}

bool FollowNode::isDone() const {
    const Node* followed = followed_.get();
    return !followed || !followed->parent();
}

}  // namespace eng
