/*
 * Measures the turn from the starting rotation at every update, so a goal that moves shifts the
 * aim without adding up errors.
 */
#include "engine/RotateTowards.h"

#include <cmath>

namespace eng {

RotateTowards* RotateTowards::create(float duration, Node* towards) { return autoreleased(new RotateTowards(duration, towards)); }

float RotateTowards::angleTowards(Point from, Point to) {
    // atan2 grows counterclockwise, so the sign is flipped: a point at offset (0, 1) gives -90.
    return -std::atan2(to.y - from.y, to.x - from.x) * 180.0f / 3.14159265358979f;
}

void RotateTowards::startWithTarget(Node* target) {
    TimedAction::startWithTarget(target);
    start_ = target->rotation();
    aim_ = start_;
}

void RotateTowards::update(float t) {
    Node* node = target();
    if (!node) return;
    if (const Node* other = towards_.get()) aim_ = angleTowards(node->position(), other->positionAsSeenBy(*node));
    // remainder picks the short way, within -180 to 180: from 350 to 10 the difference of -340
    // becomes 20.
    const float turn = std::remainder(aim_ - start_, 360.0f);
    node->setRotation(start_ + turn * t);
}

}  // namespace eng
