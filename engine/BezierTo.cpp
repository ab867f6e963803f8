/*
 * Moves a node along a cubic curve whose start is read from the node at each start.
 */
#include "engine/BezierTo.h"

#include "engine/Node.h"

namespace eng {

BezierTo* BezierTo::create(float duration, Point c1, Point c2, Point end) {
    return autoreleased(new BezierTo(duration, c1, c2, end));
}

void BezierTo::startWithTarget(Node* target) {
    TimedAction::startWithTarget(target);
    start_ = target->position();
}

void BezierTo::update(float t) {
    Node* node = target();
    if (!node) return;
    const float u = 1 - t;
    // The weights sum to 1; at t = 0.5 they are 1/8, 3/8, 3/8, 1/8.
    node->setPosition(start_ * (u * u * u) + c1_ * (3 * u * u * t) + c2_ * (3 * u * t * t) + end_ * (t * t * t));
}

}  // namespace eng
