/*
 * Moves a node by interpolating from the position it had when the action started.
 */
#include "engine/MoveTo.h"

#include "engine/Node.h"

namespace eng {

MoveBy* MoveBy::create(float duration, Point delta) { return autoreleased(new MoveBy(duration, delta)); }

void MoveBy::startWithTarget(Node* target) {
    TimedAction::startWithTarget(target);
    start_ = target->position();
}

void MoveBy::update(float t) {
    if (Node* node = target()) node->setPosition(start_ + delta_ * t);
}

MoveTo* MoveTo::create(float duration, Point end) { return autoreleased(new MoveTo(duration, end)); }

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // The offset is known only now: from (10, 0) to (30, 0) it is (20, 0), so update(0.5) gives
    // (20, 0).
    delta_ = end_ - start_;
}

}  // namespace eng
