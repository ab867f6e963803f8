/*
 * Each step measures the line from the fixed point to the other node and sets the target's x
 * scale, rotation and position to cover it. The elapsed time is ignored, and nothing changes once
 * either node is gone.
 */
#include "engine/StretchTo.h"

#include <cmath>

#include "engine/RotateTowards.h"

namespace eng {

StretchTo* StretchTo::create(float duration, Point from, Node* to) { return autoreleased(new StretchTo(duration, from, to)); }

void StretchTo::update(float) {
    Node* node = target();
    const Node* other = to_.get();
    if (!node || !other) return;
    const Point end = other->positionAsSeenBy(*node);
    const Point d = end - from_;
    const float distance = std::sqrt(d.x * d.x + d.y * d.y);
    const float width = node->contentSize().width;
    if (width > 0) node->setScaleX(distance / width);
    node->setRotation(RotateTowards::angleTowards(from_, end));
    const float along = node->anchorPoint().x;
    // The position is where the anchor falls on the line: from (0, 0) to (100, 0) with anchor x
    // 0.5 it is (50, 0).
    node->setPosition(distance > 0 ? from_ + d * along : from_);
}

}  // namespace eng
